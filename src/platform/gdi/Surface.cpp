#include "platform/gdi/Surface.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Numbers.h"

namespace tolvan {
namespace {

// A COLORREF has red in its low byte, a bitmap's pixel blue.
std::uint32_t SwapRedAndBlue(std::uint32_t color) {
    return (color & 0xFF) << 16 | (color & 0xFF00) | (color >> 16 & 0xFF);
}

Box Ordered(const Box& box) {
    return {std::min(box.X1, box.X2), std::min(box.Y1, box.Y2), std::max(box.X1, box.X2),
            std::max(box.Y1, box.Y2)};
}

// DrawText measures whatever it draws, which a short plain line at the top left can do without.
bool NeedsLayout(std::wstring_view text, UINT format) {
    constexpr size_t kLongestPlainLine = 256;
    return (format & ~DT_NOPREFIX) != DT_SINGLELINE || text.size() > kLongestPlainLine ||
           std::ranges::any_of(text, [](wchar_t c) { return c < L' ' || c == L'&'; });
}

}  // namespace

Surface::Surface(int width, int height) : m_Dc(CreateCompatibleDC(nullptr)) {
    if (!m_Dc) throw Failure(kOutOfMemory);
    SetBkMode(Dc(), TRANSPARENT);
    SetStretchBltMode(Dc(), COLORONCOLOR);
    SelectObject(Dc(), GetStockObject(DC_PEN));
    SelectObject(Dc(), GetStockObject(NULL_BRUSH));
    GetObjectW(GetCurrentObject(Dc(), OBJ_FONT), sizeof m_FontDescription, &m_FontDescription);
    MeasureLine();
    Resize(width, height);
}

void Surface::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == m_Width && height == m_Height) return;

    const BITMAPINFO format{
        {sizeof(BITMAPINFOHEADER), std::max(width, 1), -std::max(height, 1), 1, 32, BI_RGB}};
    void* pixels = nullptr;
    OwnedBitmap bitmap(CreateDIBSection(Dc(), &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    if (!bitmap) throw Failure(kOutOfMemory);
    SelectObject(Dc(), bitmap.get());
    m_Bitmap = std::move(bitmap);
    m_Pixels = static_cast<std::uint32_t*>(pixels);
    m_Width = width;
    m_Height = height;
}

void Surface::Clear(Color color) { Fill({0, 0, m_Width, m_Height}, color); }

void Surface::Fill(const Box& box, Color color) {
    const std::uint32_t pixel = SwapRedAndBlue(Translate(color));
    const Box ordered = Ordered(box);
    const long left = std::max(ordered.X1, 0L);
    const long right = std::min<long>(ordered.X2, m_Width - 1);
    const long top = std::max(ordered.Y1, 0L);
    const long bottom = std::min<long>(ordered.Y2, m_Height - 1);
    if (left > right || top > bottom) return;

    GdiFlush();
    const size_t length = right - left + 1;
    std::uint32_t* const first = m_Pixels + static_cast<size_t>(top) * m_Width + left;
    std::fill_n(first, length, pixel);
    for (long row = 1; row <= bottom - top; ++row) {
        std::copy_n(first, length, first + static_cast<size_t>(row) * m_Width);
    }
}

void Surface::Frame(const Box& box, Color color, int thickness) {
    const auto [left, top, right, bottom] = Ordered(box);
    const int before = thickness / 2;
    const int after = (thickness - 1) / 2;
    for (const long y : {top, bottom}) Fill({left - before, y - before, right + after, y + after}, color);
    for (const long x : {left, right}) Fill({x - before, top, x + after, bottom}, color);
}

void Surface::Line(POINT from, POINT to, Color color) {
    SetDCPenColor(Dc(), Translate(color));
    MoveToEx(Dc(), from.x, from.y, nullptr);
    LineTo(Dc(), to.x, to.y);
}

void Surface::RoundFrame(const RECT& rect, int corner, Color color) {
    SetDCPenColor(Dc(), Translate(color));
    RoundRect(Dc(), rect.left, rect.top, rect.right, rect.bottom, corner, corner);
}

COLORREF Surface::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return CLR_INVALID;
    GdiFlush();
    return SwapRedAndBlue(m_Pixels[static_cast<size_t>(y) * m_Width + x]);
}

std::span<std::uint32_t> Surface::FlushedPixels() const {
    GdiFlush();
    return {m_Pixels, static_cast<size_t>(m_Width) * m_Height};
}

void Surface::CopyTo(HDC target, int x, int y) const {
    BitBlt(target, x, y, m_Width, m_Height, Dc(), 0, 0, SRCCOPY);
}

bool Surface::SetFont(const Font& font) { return font && SetFont(font.Describe()); }

bool Surface::SetFont(const LOGFONTW& font) {
    const bool same = std::memcmp(&font, &m_FontDescription, offsetof(LOGFONTW, lfFaceName)) == 0 &&
                      std::wcscmp(font.lfFaceName, m_FontDescription.lfFaceName) == 0;
    if (same) return false;

    OwnedFont handle(CreateFontIndirectW(&font));
    if (!handle) throw Failure(kOutOfMemory);
    SelectObject(Dc(), handle.get());
    m_Font = std::move(handle);
    m_FontDescription = font;
    MeasureLine();
    return true;
}

void Surface::MeasureLine() {
    SIZE size{};
    GetTextExtentPoint32W(Dc(), L"A", 1, &size);
    m_LineHeight = std::max<int>(size.cy, 1);
}

void Surface::Text(std::wstring_view text, RECT rect, UINT format, Color color) {
    SetTextColor(Dc(), Translate(color));
    if (text.empty()) return;
    if (NeedsLayout(text, format)) {
        DrawTextW(Dc(), text.data(), Narrow<int>(text.size()), &rect, format);
    } else if (!IsRectEmpty(&rect)) {
        ExtTextOutW(Dc(), rect.left, rect.top, ETO_CLIPPED, &rect, text.data(), Narrow<UINT>(text.size()),
                    nullptr);
    }
}

SIZE Surface::Measure(std::wstring_view text, UINT format, int width) const {
    if (text.empty()) return {0, m_LineHeight};
    RECT rect{0, 0, width, 0};
    const int height = DrawTextW(Dc(), text.data(), Narrow<int>(text.size()), &rect, format | DT_CALCRECT);
    return {rect.right, height};
}

}  // namespace tolvan
