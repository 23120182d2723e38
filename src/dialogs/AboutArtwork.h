#pragma once

#include <string>
#include <vector>

#include "platform/gdi/Surface.h"

namespace tolvan {

struct AboutLink {
    const wchar_t* Caption;
    const wchar_t* Target;
};

inline constexpr AboutLink kWebLink{L"www.example.com", L"https://www.example.com/"};
inline constexpr AboutLink kMailLink{L"info@example.com", L"mailto:info@example.com"};

inline constexpr SIZE kAboutSize{400, 230};

// What a click meets. The title counts as background; the version line and the small pictures are inert.
enum class AboutElement { Background, Inert, WebLink, MailLink, Help };

struct AboutArea {
    AboutElement Element;
    RECT Rect;
};

// Paints the whole About window and tells where everything but the background came to lie.
std::vector<AboutArea> PaintAbout(Surface& surface, const std::wstring& versionLine);

}  // namespace tolvan
