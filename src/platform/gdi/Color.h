#pragma once

#include <windows.h>

#include <optional>

namespace tolvan {

// 0x00BBGGRR, or 0x800000nn for the system colour nn.
using Color = unsigned long;

inline constexpr Color kBlack = 0x000000;
inline constexpr Color kWhite = 0xFFFFFF;

constexpr Color SystemColor(int index) { return 0x80000000UL | index; }

// Nothing for a number that is no colour.
std::optional<COLORREF> TryTranslate(Color color);
// Fails with error 380 for a number that is no colour.
COLORREF Translate(Color color);

}  // namespace tolvan
