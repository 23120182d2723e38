/*
 * Compares what a window shows with text drawn into a surface in memory. Both the single pixel and
 * the text check copy from the screen through the same capture, and a mismatch is reported with a
 * sketch of what was seen.
 */
#include "support/ScreenText.h"

#include "platform/gdi/Surface.h"
#include "support/UserInput.h"

namespace tolvan {
namespace {

void Capture(HWND window, long left, long top, Surface& image) {
    // Pending paint messages come first, or the copy would show an outdated window.
    DrainMessages();
    // Without DCX_CLIPCHILDREN the pixels of child windows are copied too.
    HDC screen = GetDCEx(window, nullptr, DCX_CACHE);
    BitBlt(image.Dc(), 0, 0, image.Width(), image.Height(), screen, left, top, SRCCOPY);
    ReleaseDC(window, screen);
}

std::string Sketch(const Surface& image, Color back) {
    std::string sketch;
    for (int y = 0; y < image.Height(); ++y) {
        sketch += '\n';
        for (int x = 0; x < image.Width(); ++x) sketch += image.PixelAt(x, y) == back ? '.' : '#';
    }
    return sketch;
}

}  // namespace

COLORREF ScreenPixel(HWND window, int x, int y) {
    Surface pixel(1, 1);
    Capture(window, x, y, pixel);
    return pixel.PixelAt(0, 0);
}

testing::AssertionResult ScreenShowsText(HWND window, const Place& place, const std::wstring& text,
                                         const TextLook& look) {
    Surface expected(place.Width, place.Height);
    expected.Clear(look.Back);
    expected.SetFont(Font(L"Tahoma", 8.25, look.Bold));
    expected.Text(text, {0, 0, place.Width, place.Height}, look.Format | DT_SINGLELINE, look.Fore);

    // The text above is laid out in the full width, so centred or right-aligned text keeps its
    // position; only the comparison leaves out the covered columns.
    Surface seen(place.Width - look.CoveredColumns, place.Height);
    Capture(window, place.Left, place.Top, seen);
    for (int y = 0; y < seen.Height(); ++y) {
        for (int x = 0; x < seen.Width(); ++x) {
            if (seen.PixelAt(x, y) == expected.PixelAt(x, y)) continue;
            return testing::AssertionFailure() << place << " differs at " << x << ',' << y << " from \""
                                               << text << "\":" << Sketch(seen, look.Back);
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace tolvan
