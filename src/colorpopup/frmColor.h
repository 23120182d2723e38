#pragma once

#include <string>

#include "colorpopup/ColorPopup.h"
#include "colorpopup/ctlTabContainer.h"
#include "tabstrip/ctlTabStrip.h"
#include "widgets/ctlList.h"

namespace tolvan {

// The pop-up's window, good for one opening. It lives until it is unloaded and its last handler has returned.
class frmColor final : public Object, public Control {
public:
    explicit frmColor(ColorTarget& target);

    bool IsOpenFor(const ColorTarget& target) const { return m_Target == &target; }
    // Yields to the message loop, so the window may be unloaded by the time this returns.
    void Open(const ColorPopupRequest& request);
    // Saves the custom colours and lets go of the target for good.
    void Unload();

    Event<> Unloaded;

private:
    void Load();
    void SetColorSetting(short setting);
    void SetColorPaletteFile(const std::wstring& file);
    void SaveCustomColors() const;
    void FillSystemColors(short colorStyle);
    void Pick(long color);
    void CheckActivation();

    Ambient ChildAmbient() const override { return {.Font = m_Font}; }
    void OnResize() override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM) override;

    ColorTarget* m_Target;       // Null once unloaded.
    std::wstring m_PaletteFile;  // Empty until it has been read.
    HWND m_FormerlyActive = nullptr;
    bool m_Interrupted = false;  // By the colour dialog or a report.
    Font m_Font{L"MS Sans Serif", 8.25};

    ctlTabStrip m_tbColors{*this, L"tbColors"};
    ctlTabContainer m_PalettePage{m_tbColors, L"tbContainer", L"palette"};
    ctlTabContainer m_SystemPage{m_tbColors, L"tbContainer", L"system"};
    ctlList m_lstSysColor{m_SystemPage, L"lstSysColor"};
    Timer m_tmrClose{*this, L"tmrClose_Timer", [this] { CheckActivation(); }};
};

}  // namespace tolvan
