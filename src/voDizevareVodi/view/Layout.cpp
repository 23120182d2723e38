/*
 * Turns the window's size and the settings into the pixel positions that the painter works from,
 * and clamps them so that extreme settings cannot overflow an int.
 */
#include "voDizevareVodi/view/Layout.h"

#include <algorithm>

#include "platform/base/Numbers.h"

namespace tolvan {
namespace {

// Far outside any window, and far from overflowing in what is calculated from it.
int Bounded(INT64 pixels) { return static_cast<int>(std::clamp<INT64>(pixels, -1'000'000, 1'000'000)); }

}  // namespace

Layout::Layout(int width, int height, int lineHeight, const Settings& settings)
    : Width(width), Height(height), LineHeight(lineHeight) {
    const INT64 lines = settings.ShowDescription ? RoundHalfEven(settings.DescriptionHeight) : 0;
    if (lines < 0) throw Failure(kInvalidArgument);
    ListBottom = Bounded(height - 1 - lines * lineHeight);
}

// With ListBottom 160 and lines of 13 pixels this is 158 / 14 - 1 = 10; a list too low for one row
// gives -1.
int Layout::VisibleProperties() const { return std::max(ListBottom - 2, 0) / ItemHeight() - 1; }

int ColumnBoundary(const Variant& setting, int width) {
    std::wstring text = setting.ToText();
    if (!text.ends_with(L'%')) return Bounded(setting.ToInt32());
    text.pop_back();
    const auto hundredth = static_cast<float>(width / 100.0);
    return Bounded(RoundHalfEven(double{Variant(text).ToSingle()} * hundredth + 0.5));
}

}  // namespace tolvan
