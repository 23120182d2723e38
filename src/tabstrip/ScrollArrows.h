#pragma once

#include "platform/ui/Control.h"

namespace tolvan {

// A horizontal scroll bar of the system, too short to show more than its arrows. It counts from 1.
class ScrollArrows final : public Control {
public:
    ScrollArrows(Control& parent, std::wstring name);

    // Pulls the value along, without raising Change.
    void SetMax(short max);
    short Value() const { return m_Value; }
    // Fails with error 380 outside the range.
    void SetValue(short value);

    Event<> Change;

private:
    std::optional<LRESULT> OnReflected(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnShow() override { ShowPosition(); }
    void ShowPosition();
    int ValueAskedFor(WPARAM request) const;

    short m_Max = 1;
    short m_Value = 1;
};

}  // namespace tolvan
