#pragma once

#include <optional>
#include <string>

#include "platform/ole/Container.h"

namespace tolvan {

// The host's MonthView control, used as the drop-down calendar of date properties.
class DatePicker {
public:
    // Once the user has clicked the calendar it has the keyboard, which `grid` takes back when it hides.
    DatePicker(Container& container, Control& grid) : m_Container(container), m_Grid(grid) {}

    // A blank name unbinds; a name that the form does not hold leaves the binding as it is.
    void SetMonthView(const std::wstring& name);

    // `button` is in screen pixels.
    void ShowBelow(const RECT& button);
    bool Shown() const;
    // Hides a calendar that is shown, and gives its date if the user has changed it since it was shown.
    std::optional<Variant> Close();
    void Hide();

private:
    Container& m_Container;
    Control& m_Grid;
    LateBound m_MonthView;
    Variant m_ShownDate;  // What the calendar showed when it opened.
};

}  // namespace tolvan
