#pragma once

#include <windows.h>

#include <array>
#include <vector>

namespace tolvan {

// A rectangle that can be compared and printed.
using Edges = std::array<long, 4>;
using Rects = std::vector<Edges>;

inline Edges EdgesOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

inline constexpr Edges kNowhere{-1, -1, -1, -1};

}  // namespace tolvan
