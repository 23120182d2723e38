/*
 * Creates a calendar child window over the system's month-calendar class, sizes it to its font,
 * and offers it to script-like callers through late binding. The constructor's order matters:
 * class registration, window, font, measurement, size. Members and Value read the live window,
 * whereas SetValue writes to it; dates cross the border as OLE DATE numbers and are turned into
 * SYSTEMTIME for the control.
 */
#include "host/MonthView.h"

#include <commctrl.h>

#include <cmath>

#include "platform/com/DynamicObject.h"

namespace tolvan::host {
namespace {

// Evaluated as an argument to the base constructor, so the window class is registered before the
// window is made from it.
ControlStyle CalendarStyle() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_DATE_CLASSES};
    InitCommonControlsEx(&classes);
    // Like the calendars of form designers, it takes the focus when it is clicked.
    return {
        .Visible = false, .Focusable = true, .Window = WS_CHILD | WS_BORDER, .SystemClass = MONTHCAL_CLASSW};
}

}  // namespace

MonthView::MonthView(Control& form, std::wstring name, const Font& font)
    : Control(form, {kUserControl, L"MonthView"}, std::move(name), CalendarStyle()) {
    const LOGFONTW description = font.Describe();
    m_Font.reset(CreateFontIndirectW(&description));
    SendMessageW(hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(m_Font.get()), FALSE);
    RECT needed{};
    MonthCal_GetMinReqRect(hwnd(), &needed);
    // The measured rectangle leaves out the WS_BORDER frame, one pixel on each side: 220 by 160
    // needs 222 by 162.
    SetSize(needed.right + 2, needed.bottom + 2);
}

LateBound MonthView::Members() {
    const auto members = Make<DynamicObject>();
    // The handlers below use this, so they carry a hold on the calendar for as long as the
    // returned object keeps them.
    const auto alive = KeepAlive();
    // The handle and the size are values taken now; a later resize shows only in a new Members
    // object. Visible and Value are asked afresh.
    members->DefineValue(L"hwnd", HandleToLong(hwnd()));
    members->DefineValue(L"Width", Width());
    members->DefineValue(L"Height", Height());
    members->Define(L"ZOrder", [this, alive](auto) {
        BringToFront();
        return Variant();
    });
    members->Define(L"Visible", [this, alive](std::span<VARIANT> value) {
        // An empty span is a read, a filled one an assignment; both return the resulting state.
        if (!value.empty()) SetVisible(Variant(value[0]).ToBool());
        return Variant(Visible());
    });
    members->Define(L"Value", [this, alive](auto) { return Variant::FromDate(Value()); });
    return LateBound(members);
}

DATE MonthView::Value() const {
    SYSTEMTIME time{};
    DATE date = 0;
    MonthCal_GetCurSel(hwnd(), &time);
    SystemTimeToVariantTime(&time, &date);
    // The whole part of a DATE is the day, so the time of day is dropped: 45000.75 becomes 45000.
    return std::floor(date);
}

void MonthView::SetValue(DATE date) {
    SYSTEMTIME time{};
    VariantTimeToSystemTime(date, &time);
    MonthCal_SetCurSel(hwnd(), &time);
}

}  // namespace tolvan::host
