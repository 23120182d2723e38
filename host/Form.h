#pragma once

#include <memory>
#include <vector>

#include "host/MonthView.h"
#include "host/Site.h"

namespace tolvan::host {

// A top-level window that embeds ActiveX controls. It and its sites refer to each other until Close.
class Form final : public Object, public Control {
public:
    // The size is that of the client area.
    Form(std::wstring title, int width, int height);

    // Initialises the control, connects the site's event sink and activates it in place.
    ComPtr<Site> Embed(IUnknown* control, const RECT& bounds, const SiteOptions& options = {});
    MonthView& AddMonthView(std::wstring name);
    // Closes all sites and hides the window.
    void Close();

    // The form as a control's extender offers it, measuring in pixels.
    LateBound Members();
    SIZE ClientSize() const;
    // Offers a key to the control that has the focus; true when it took it.
    bool TranslateKey(MSG& message);
    // Handles messages until the form is closed.
    void Run();

    Font AmbientFont{L"Tahoma", 8.25};
    Event<> Resize;
    Event<int, int> Command;  // The id and the notification code of a child window.

private:
    void OnResize() override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    std::vector<ComPtr<Site>> m_Sites;
    std::unique_ptr<MonthView> m_MonthView;
};

}  // namespace tolvan::host
