#include "voDizevareVodi/editing/DatePicker.h"

#include <array>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"
#include "platform/gdi/Units.h"
#include "platform/ui/FormOnTop.h"

namespace tolvan {
namespace {

constexpr long kTwips = 1;

struct UnitsPerInch {
    double X;
    double Y;
};

// A form measures in the unit that its ScaleMode names.
UnitsPerInch UnitsOf(long scaleMode) {
    const auto pixels = static_cast<double>(PixelsPerInch());
    const std::array<UnitsPerInch, 7> units{
        {{1440, 1440}, {72, 72}, {pixels, pixels}, {12, 6}, {1, 1}, {25.4, 25.4}, {2.54, 2.54}}};
    if (scaleMode < kTwips || scaleMode > std::ssize(units)) throw Failure(kInvalidArgument);
    return units[scaleMode - kTwips];
}

double Pixels(const Variant& length, double unitsPerInch) {
    return length.ToDouble() * PixelsPerInch() / unitsPerInch;
}

// Only the low 32 bits of a window handle count, and hosts pass it with a sign or without.
HWND WindowOf(const LateBound& control) {
    return static_cast<HWND>(LongToHandle(static_cast<long>(control.Get(L"hwnd").ConvertedTo(VT_I8).llVal)));
}

}  // namespace

void DatePicker::SetMonthView(const std::wstring& name) {
    if (IsBlank(name)) {
        m_MonthView = {};
        return;
    }
    Attempt([&] {
        const LateBound controls(m_Container.Parent().Get(L"Controls"));
        if (const LateBound found{controls.Call(DISPID{DISPID_VALUE}, {Variant(name)})}) m_MonthView = found;
    });
}

void DatePicker::ShowBelow(const RECT& button) {
    const LateBound calendar = m_MonthView;
    if (!calendar) return;
    const LateBound form = m_Container.Parent();
    RECT formRect{};
    GetWindowRect(WindowOf(form), &formRect);

    const UnitsPerInch units = UnitsOf(form.Get(L"ScaleMode").ToInt32());
    const double width = Pixels(calendar.Get(L"Width"), units.X);
    const double height = Pixels(calendar.Get(L"Height"), units.Y);
    const double frame =
        Pixels(form.Get(L"Height"), UnitsOf(kTwips).Y) - Pixels(form.Get(L"ScaleHeight"), units.Y);

    // Opening it again keeps the date that it first showed, so that a change made meanwhile still counts.
    if (!calendar.Get(L"Visible").ToBool()) m_ShownDate = calendar.Get(L"Value").Plain();
    HWND window = WindowOf(calendar);
    MoveWindow(window, RoundHalfEven(button.right - formRect.left - 1 - width),
               RoundHalfEven(button.bottom - formRect.top + 5 - frame), RoundHalfEven(width),
               RoundHalfEven(height), TRUE);
    FormOnTop(window, true);
    calendar.Call(L"ZOrder", {Variant(short{0})});
    calendar.Put(L"Visible", true);
}

bool DatePicker::Shown() const {
    const LateBound calendar = m_MonthView;
    return calendar && calendar.Get(L"Visible").ToBool();
}

std::optional<Variant> DatePicker::Close() {
    if (!Shown()) return std::nullopt;
    Variant date = LateBound(m_MonthView).Get(L"Value").Plain();
    Hide();
    if (date.vt == m_ShownDate.vt && VarCmp(&date, &m_ShownDate, LOCALE_USER_DEFAULT, 0) == VARCMP_EQ)
        return std::nullopt;
    return date;
}

// Hidden with the focus, the calendar would leave it to the form.
void DatePicker::Hide() {
    const LateBound calendar = m_MonthView;
    if (!calendar) return;
    HWND window = nullptr;
    Attempt([&] { window = WindowOf(calendar); });
    const bool hadKeyboard = window && (GetFocus() == window || IsChild(window, GetFocus()));
    calendar.Put(L"Visible", false);
    if (hadKeyboard) m_Grid.TakeFocus();
}

}  // namespace tolvan
