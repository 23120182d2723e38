#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/base/Numbers.h"

namespace tolvan {

// A scroll bar is this wide, and each of its arrow buttons this wide and high.
inline constexpr int kArrowSize = 17;

// Where a scroll bar's thumb lies for a value, and the reverse. Positions are unrounded pixels from the top.
struct ScrollGeometry {
    static constexpr int kLeastThumb = 8;
    static constexpr int kLeastTrackForThumb = 12;

    int BarHeight;
    int ThumbHeight;
    long Min;
    long Max;

    int Track() const { return BarHeight - 2 * kArrowSize; }
    int FreeTrack() const { return Track() - ThumbHeight; }

    // One pixel of free track for each value, for as long as the thumb can spare it.
    int FittingThumbHeight() const {
        return Track() - std::min<long>(std::max(Max, 0L), Track() - kLeastThumb);
    }

    // Fails with an overflow when the range is wider than 32 bits.
    double PixelsPerValue() const {
        return static_cast<double>(FreeTrack()) / std::max(Narrow<long>(std::int64_t{Max} - Min), 1L);
    }

    // A value outside the range lies beyond the track.
    double TopFor(long value, double pixelsPerValue) const {
        if (value == Min) return kArrowSize;
        if (value == Max) return kArrowSize + FreeTrack();
        return kArrowSize + (static_cast<double>(value) - Min) * pixelsPerValue;
    }

    long ValueAt(double top, double pixelsPerValue) const {
        return RoundHalfEven<long>(std::clamp<double>((top - kArrowSize) / pixelsPerValue + Min, Min, Max));
    }

    // A dragged thumb stops at the arrow button that it moves towards.
    double Dragged(double top, double distance) const {
        return distance >= 0 ? std::min<double>(top + distance, kArrowSize + FreeTrack())
                             : std::max<double>(top + distance, kArrowSize);
    }
};

}  // namespace tolvan
