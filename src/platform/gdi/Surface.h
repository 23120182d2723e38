#pragma once

#include <windows.h>

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Handles.h"
#include "platform/gdi/Picture.h"

namespace tolvan {

// Two corner pixels, both included, in any order.
struct Box {
    long X1, Y1, X2, Y2;
};

// An image in memory that painters draw on. Whatever falls outside it is cut off; a number that is no colour
// fails with error 380.
class Surface {
public:
    explicit Surface(int width = 0, int height = 0);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    // A surface of another size starts out black.
    void Resize(int width, int height);

    void Clear(Color color);
    void Fill(const Box& box, Color color);
    // A thick frame is centred on the box's outline.
    void Frame(const Box& box, Color color, int thickness = 1);
    // Leaves out its end point.
    void Line(POINT from, POINT to, Color color);
    // The outline of a rectangle whose right and bottom are excluded, with corners of the given diameter.
    void RoundFrame(const RECT& rect, int corner, Color color);
    void Pixel(int x, int y, Color color) { Fill({x, y, x, y}, color); }
    COLORREF PixelAt(int x, int y) const;  // CLR_INVALID outside.
    // Row after row from the top, for copying between surfaces; valid until the next drawing call.
    std::span<const std::uint32_t> Pixels() const { return FlushedPixels(); }
    std::span<std::uint32_t> Pixels() { return FlushedPixels(); }

    void Draw(const Picture& picture, int x, int y) { picture.Render(Dc(), x, y, picture.Size()); }
    void Draw(const Surface& image, int x, int y) { image.CopyTo(Dc(), x, y); }
    void CopyTo(HDC target, int x, int y) const;

    // Takes the font as it is now, and tells whether that changed anything. No font changes nothing.
    bool SetFont(const Font& font);
    bool SetFont(const LOGFONTW& font);
    const LOGFONTW& CurrentFont() const { return m_FontDescription; }
    int LineHeight() const { return m_LineHeight; }
    // `format` holds the DT_ flags of DrawText.
    void Text(std::wstring_view text, RECT rect, UINT format, Color color);
    // The size of the text when laid out in `width` pixels.
    SIZE Measure(std::wstring_view text, UINT format = DT_SINGLELINE, int width = 0) const;

    // For the few figures that only the system can draw.
    HDC Dc() const { return m_Dc.get(); }

private:
    void MeasureLine();
    std::span<std::uint32_t> FlushedPixels() const;

    // The device context is declared last so that it goes first and lets go of the others.
    OwnedBitmap m_Bitmap;
    OwnedFont m_Font;
    OwnedMemoryDc m_Dc;
    std::uint32_t* m_Pixels = nullptr;
    int m_Width = 0;
    int m_Height = 0;
    LOGFONTW m_FontDescription{};
    int m_LineHeight = 0;
};

}  // namespace tolvan
