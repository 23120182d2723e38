#pragma once

#include <optional>
#include <string>

#include "platform/ole/Container.h"

namespace tolvan {

// The host's MonthView control, used as the drop-down calendar of date properties.
class DatePicker {
public:
    explicit DatePicker(Container& container) : m_Container(container) {}

    // A blank name unbinds; a name that the form does not hold leaves the binding as it is.
    void SetMonthView(const std::wstring& name);

    // `button` is in screen pixels.
    void ShowBelow(const RECT& button);
    // The date of a calendar that is shown; nothing otherwise.
    std::optional<Variant> PickedDate() const;
    void Hide();

private:
    Container& m_Container;
    LateBound m_MonthView;
};

}  // namespace tolvan
