#pragma once

#include "platform/com/LateBound.h"
#include "platform/ui/Control.h"

namespace tolvan::host {

// A hidden calendar on a form, over the system's month-calendar control.
class MonthView final : public Control {
public:
    MonthView(Control& form, std::wstring name, const Font& font);

    // The calendar as the grid uses it: hwnd, Width, Height, ZOrder, Visible and Value.
    LateBound Members();
    DATE Value() const;
    void SetValue(DATE date);

    Event<> DateClick;

private:
    OwnedFont m_Font;
};

}  // namespace tolvan::host
