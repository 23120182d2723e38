#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/gdi/Color.h"

namespace tolvan {

struct Place {
    long Left, Top, Width, Height;

    bool operator==(const Place&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Place& place) {
        return out << place.Width << 'x' << place.Height << " at " << place.Left << ',' << place.Top;
    }
};

struct TextLook {
    Color Fore = kBlack;
    Color Back = kWhite;
    UINT Format = DT_LEFT;
    bool Bold = false;
    int CoveredColumns = 0;  // At the right; they are not compared.
};

// What the user sees at a point of the window, child windows included.
COLORREF ScreenPixel(HWND window, int x, int y);
// Whether a part of the window looks, pixel for pixel, like one line of Tahoma 8.25 drawn by the system.
testing::AssertionResult ScreenShowsText(HWND window, const Place& place, const std::wstring& text,
                                         const TextLook& look);

}  // namespace tolvan
