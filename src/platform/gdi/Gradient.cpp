#include "platform/gdi/Gradient.h"

#include <algorithm>
#include <vector>

#include "platform/base/Guarded.h"
#include "platform/base/Numbers.h"

namespace tolvan {
namespace {

// `steps` times `parts` pixels as blue, green and red bytes. The running sums are single-precision on
// purpose: they decide which way a half rounds.
std::vector<BYTE> Ramp(Color first, Color second, int steps, int parts) {
    std::vector<BYTE> bytes(size_t{3} * steps * parts);
    for (size_t channel = 0; channel < 3; ++channel) {
        const size_t shift = 16 - 8 * channel;
        auto value = static_cast<float>(first >> shift & 0xFF);
        const float step = (static_cast<float>(second >> shift & 0xFF) - value) / static_cast<float>(steps) /
                           static_cast<float>(parts);
        for (size_t at = channel; at < bytes.size(); at += 3) {
            bytes[at] = RoundHalfEven<BYTE>(std::clamp(value, 0.0F, 255.0F));
            value += step;
        }
    }
    return bytes;
}

}  // namespace

void DrawGradient(Surface& surface, const RECT& rect, Color first, Color second,
                  GradientDirection direction) {
    if (direction != kLeftToRight && direction != kBottomToTop) return;
    Guarded(kBasPropertyList, L"DrawGradient", [&] {
        const int width = Narrow<int>(INT64{rect.right} - rect.left);
        const int height = Narrow<int>(INT64{rect.bottom} - rect.top);
        if (width < 1 || height < 1) return;

        // Four pixels of three bytes make a bitmap row that needs no padding.
        const bool across = direction == kLeftToRight;
        const SIZE size = across ? SIZE{width, 1} : SIZE{4, height};
        std::vector<BYTE> bytes = across ? Ramp(first, second, width, 1) : Ramp(first, second, height, 4);
        bytes.resize((bytes.size() + 3) / 4 * 4);
        const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), size.cx, size.cy, 1, 24, BI_RGB}};
        StretchDIBits(surface.Dc(), rect.left, rect.top, width, height, 0, 0, size.cx, size.cy, bytes.data(),
                      &format, DIB_RGB_COLORS, SRCCOPY);
    });
}

}  // namespace tolvan
