/*
 * Keeps a scroll bar thumb's look in step with the mouse and hands the mouse events on to the bar.
 * The handlers update m_Down and m_MouseIn, raise their event and then call RedrawScroll, which
 * derives the look from those flags and repaints the whole thumb. The layers go from the
 * background through body and outline to the grip and silver's extra frame.
 */
#include "widgets/VScrollBar.h"

#include <array>

#include "TolvanPropertyList.h"
#include "widgets/ScrollArtwork.h"

namespace tolvan {
namespace {

constexpr Source kThumb{kUserControl, L"VScrollBar"};
// At this height the grip takes rows 3 to 10, just inside the body's border at rows 1 and 11.
constexpr int kLeastHeightForGrip = 14;

struct Outline {
    Color Edge, Shade;
};
constexpr std::array<Outline, 3> kOutlines{
    {{0xD39F7C, 0xDCB59A}, {0xAC9E9D, 0x9A8C8B}, {0x619082, 0x75998F}}};

void PaintOutline(Surface& surface, const Outline& outline) {
    const int right = surface.Width() - 1;
    const int bottom = surface.Height() - 1;
    // Fits around PaintThumbBody: on a thumb 40 high the body ends at row 37, this frame at 38 and
    // the edge line lies at 39.
    surface.Frame({0, 0, right, bottom - 1}, kWhite);
    surface.Line({2, bottom}, {right, bottom}, outline.Edge);
    for (const int x : {0, right}) {
        surface.Pixel(x, bottom, kTrackCorner);
        surface.Pixel(x, bottom - 1, outline.Shade);
    }
    surface.Pixel(1, bottom, outline.Shade);
}

// Must come after PaintOutline and the body, parts of which it paints over.
void PaintSilverFrame(Surface& surface, bool hovered) {
    const int right = surface.Width() - 1;
    const int bottom = surface.Height() - 1;
    const Color side = hovered ? 0x65665B : 0xA29594;
    for (const int x : {0, right}) surface.Line({x, 1}, {x, bottom - 1}, side);
    if (hovered) {
        surface.Line({2, bottom}, {right, bottom}, side);
    } else {
        surface.Pixel(right, 0, side);
        surface.Line({right - 1, 2}, {right - 1, bottom - 2}, kWhite);
    }
    surface.Line({1, 0}, {right - 1, 0}, hovered ? side : 0xBFB7B7);
    surface.Line({1, bottom - 1}, {right - 1, bottom - 1}, 0xDFD1D0);
}

}  // namespace

VScrollBar::VScrollBar(Control& parent, std::wstring name) : ScrollPart(parent, kThumb, std::move(name)) {}

void VScrollBar::SetColorStyle(long style) {
    m_ColorStyle = style;
    // Keeps the index into kOutlines in range: after olive, a style of 7 still gets the olive
    // outline.
    if (style >= cXPBlue && style <= cXPOlive) m_LastKnownStyle = style;
    RedrawScroll();
}

void VScrollBar::OnMouseDown(MouseEvent mouse) {
    m_Down = true;
    MouseDown(mouse);
    RedrawScroll();
}

void VScrollBar::OnMouseMove(MouseEvent mouse) {
    const bool wasIn = m_MouseIn;
    TrackHover(mouse);
    MouseMove(mouse);
    // While the thumb is held its look is Pressed wherever the pointer is, so crossing the edge
    // needs no repaint.
    if (!m_Down && m_MouseIn != wasIn) RedrawScroll();
}

void VScrollBar::OnMouseUp(MouseEvent mouse) {
    // Must be cleared first, because TrackHover leaves the capture alone while m_Down is set.
    m_Down = false;
    TrackHover(mouse);  // The release gave the mouse back, and a hot thumb must hold it.
    MouseUp();
    RedrawScroll();
}

void VScrollBar::OnCaptureLost() {
    // TrackHover is not called here, as it could take the mouse back from its new holder.
    m_Down = m_MouseIn = false;
    // Listeners thus see a drag end even when no button release arrives.
    MouseUp();
    RedrawScroll();
}

void VScrollBar::RedrawScroll() {
    const PartLook look = m_Down ? PartLook::Pressed : m_MouseIn ? PartLook::Hot : PartLook::Normal;
    Surface& canvas = Canvas();
    Guarded(
        kThumb, L"RedrawScroll", [&] { canvas.Clear(SystemColor(COLOR_BTNFACE)); },
        [&] { PaintThumbBody(canvas, m_ColorStyle, look); },
        [&] { PaintOutline(canvas, kOutlines[m_LastKnownStyle]); },
        [&] {
            if (Height() >= kLeastHeightForGrip) PaintThumbGrip(canvas, m_ColorStyle, look);
            if (m_ColorStyle == cXPSilver) PaintSilverFrame(canvas, m_MouseIn);
        });
    Present();
}

}  // namespace tolvan
