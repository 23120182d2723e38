/*
 * Computes the width and height of a tab from its own size, its caption, the strip's minimum and
 * the fixed sizes, in that order of detail only when the style is not fixed.
 */
#include "tabstrip/TabMeasure.h"

#include "platform/base/Numbers.h"

namespace tolvan {
namespace {

constexpr SIZE kCaptionMargin{8, 4};
constexpr long kPictureMargin = 4;

// The minimum stands in for the text together with its margin.
float Extent(float own, long text, long margin, float minimum) {
    if (own != 0) return own;
    return static_cast<float>(text) > minimum ? static_cast<float>(text + margin) : minimum;
}

}  // namespace

long GetTabWidth(const Tab& tab, TabState state, const TabStripSettings& settings, const Surface& ruler) {
    // An empty caption is measured as if it held three letters, so that the tab keeps some width.
    const long text = ruler.Measure(tab.Caption.empty() ? L"AAA" : tab.Caption).cx;
    const long width = RoundHalfEven(settings.TabWidthStyle == kFixedTabs
                                         ? settings.TabFixedWidth
                                         : Extent(tab.Width, text, kCaptionMargin.cx, settings.TabMinWidth));
    const Picture picture = tab.LookIn(state).Image;
    return picture ? Narrow<long>(INT64{width} + picture.Size().cx + kPictureMargin) : width;
}

long GetTabHeight(const Tab& tab, const TabStripSettings& settings, const Surface& ruler) {
    if (settings.TabWidthStyle == kFixedTabs) return RoundHalfEven(settings.TabFixedHeight);
    return RoundHalfEven(Extent(tab.Height, ruler.LineHeight(), kCaptionMargin.cy, settings.TabMinHeight));
}

}  // namespace tolvan
