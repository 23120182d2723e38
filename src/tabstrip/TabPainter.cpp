/*
 * Paints tabs, client area, tracking bands and shadow from tables of figures, one entry for each
 * placement. A figure's coordinates are offsets from named anchors, which Resolve turns into
 * pixels for the tab or client rectangle at hand, while ColorOf turns inks into colors. Tab faces
 * are drawn upright on a surface of their own and turned if the placement asks for it. The
 * placement indexes the tables unchecked, so it must be a known one.
 */
#include "tabstrip/TabPainter.h"

#include "TolvanPropertyList.h"
#include "platform/base/Numbers.h"
#include "platform/gdi/Rotation.h"
#include "tabstrip/TabFigures.h"

namespace tolvan {
namespace {

constexpr int kSilverHighlight = 6;  // White rows above a silver tab's gradient.
constexpr int kContentInset = 2;
constexpr short kTurnZoom = 46;  // A shade larger than life, so that a turned tab leaves no seam.

// Places picture and caption on an upright face. On a face 60 wide with a picture of 16, a
// right-aligned picture takes 42 to 58 and the caption ends at 42. Otherwise the caption gives way
// only if both share an alignment, starting at 18 instead of 2; with different alignments the two
// may overlap, and the picture, drawn last, lies on top.
void DrawContent(Surface& face, const Tab& tab, const Tab::Look& look) {
    const SIZE picture = look.Image.Size();
    RECT caption{kContentInset, 0, face.Width() - kContentInset, face.Height()};
    int pictureX = kContentInset;
    if (tab.ImageAlign == kAlignTabRight) {
        caption.right -= picture.cx;
        pictureX = caption.right;
    } else {
        if (tab.ImageAlign == tab.CaptionAlign) caption.left += picture.cx;
        if (tab.ImageAlign == kAlignTabCenter) pictureX = RoundHalfEven((face.Width() - picture.cx) / 2.0);
    }

    const UINT alignment = tab.CaptionAlign == kAlignTabCenter  ? DT_CENTER
                           : tab.CaptionAlign == kAlignTabRight ? DT_RIGHT
                                                                : DT_LEFT;
    face.Text(tab.Caption, caption, DT_SINGLELINE | DT_VCENTER | alignment, look.ForeColor);
    face.Draw(look.Image, pictureX, (face.Height() - picture.cy) / 2);
}

}  // namespace

ClientArea TabPainter::ClientBeside(const Tab& innermost) const {
    const figures::Client& figure = figures::kClients[m_Settings.Placement];
    const RECT rect = Resolve(figure.Where, {.Tab = innermost.DrawRect});
    const bool custom = m_Settings.UseCustomColors;
    // The custom colors go in crosswise: the second one replaces the figure's first ink.
    ClientArea client{rect, custom ? m_Settings.CustomBackColor2 : ColorOf(figure.First),
                      custom ? m_Settings.CustomBackColor1 : ColorOf(figure.Second), figure.Direction, rect};
    // The page is one pixel smaller on each side than the client rectangle, which leaves that
    // border uncovered.
    InflateRect(&client.Page, -1, -1);
    return client;
}

void TabPainter::DrawTab(const Tab& tab, TabState state, bool selected) const {
    const figures::Face& face = figures::kFaces[m_Settings.Placement];
    const Subject subject{.Tab = tab.DrawRect};
    const RECT place = Resolve(selected ? face.Selected : face.Normal, subject);
    // Subtracted in 64 bits, so that the difference cannot overflow before it is narrowed.
    const auto width = Narrow<short>(INT64{place.right} - place.left);
    const auto height = Narrow<short>(INT64{place.bottom} - place.top);

    if (face.Angle == 0) {
        m_Surface.Draw(UprightTab(tab, state, selected, {width, height}), place.left, place.top + face.Drop);
    } else {
        // The upright face has its sides swapped: for a place 20 wide and 60 high it is drawn 60
        // wide and 20 high, then turned into `turned`.
        Surface turned(width, height);
        BildDrehen(UprightTab(tab, state, selected, {height, width}), turned, face.Angle, kTurnZoom, 0, 0);
        m_Surface.Draw(turned, place.left, place.top + face.Drop);
    }
    if (!selected) Draw(figures::kOutlines[m_Settings.Placement], subject);
}

Surface TabPainter::UprightTab(const Tab& tab, TabState state, bool selected, SIZE size) const {
    Surface face(size.cx, size.cy);
    // The face is a new surface, so it needs the font that captions are meant to take from the
    // strip's surface.
    face.SetFont(m_Surface.CurrentFont());
    face.Clear(selected ? ColorOf(Ink::ClientNear) : kWhite);
    if (!selected) {
        // The gradient starts below the highlight, so the rows above it keep the white from Clear.
        const int top = m_Settings.ColorStyle == cXPSilver ? kSilverHighlight : 0;
        DrawGradient(face, {0, top, size.cx, size.cy}, ColorOf(Ink::FaceBottom), ColorOf(Ink::FaceTop),
                     kBottomToTop);
    }
    DrawContent(face, tab, tab.LookIn(state));
    return face;
}

void TabPainter::DrawClient(const ClientArea& client, const Tab& selected, bool open) const {
    // The gradient comes first, because the frame is drawn over its edges.
    DrawGradient(m_Surface, client.Rect, client.First, client.Second, client.Direction);
    Draw(figures::kFrames[m_Settings.Placement], {selected.DrawRect, client.Rect, open});
}

void TabPainter::DrawTracking(const Tab& tab, bool selected) const {
    if (!tab.Enabled || !m_Settings.Enabled) return;
    const auto& bands = selected ? figures::kSelectedBands : figures::kHotBands;
    Draw(bands[m_Settings.Placement], {.Tab = tab.DrawRect});
}

void TabPainter::DrawShadow(const RECT& client) const {
    Draw(figures::kShadows[m_Settings.Placement], {.Client = client});
}

void TabPainter::Draw(const figures::Figure& figure, const Subject& subject) const {
    // Holds the condition that rules a stroke out: an open subject skips strokes marked kClosed, a
    // closed one those marked kOpen. Strokes with another condition are drawn either way.
    const figures::Condition unmet = subject.Open ? figures::kClosed : figures::kOpen;
    for (const auto& [where, ink, when] : figure.Strokes) {
        if (ink == Ink::None || when == unmet || ColorOf(ink) == kNeverPainted) continue;
        const auto [x1, y1, x2, y2] = Resolve(where, subject);
        m_Surface.Fill({x1, y1, x2, y2}, ColorOf(ink));
    }
    // Corners follow the strokes, so their pixels replace whatever the strokes left there.
    for (const figures::Corner& corner : figure.Corners) {
        if (corner.Pixels) Draw(corner, subject);
    }
}

// Starts at the corner's anchor and walks its pixel table by StepX and StepY, so a negative step
// mirrors the same table. With a StepX of -1 the three inks of a row land at X, X - 1 and X - 2.
// `x` starts afresh for each row, and Ink::None leaves the pixel below as it is.
void TabPainter::Draw(const figures::Corner& corner, const Subject& subject) const {
    figures::Coordinate y = corner.Y;
    for (const auto& row : *corner.Pixels) {
        figures::Coordinate x = corner.X;
        for (const Ink ink : row) {
            if (ink != Ink::None) m_Surface.Pixel(Resolve(x, subject), Resolve(y, subject), ColorOf(ink));
            x.Offset += corner.StepX;
        }
        y.Offset += corner.StepY;
    }
}

RECT TabPainter::Resolve(const figures::Area& area, const Subject& subject) const {
    return {Resolve(area.X1, subject), Resolve(area.Y1, subject), Resolve(area.X2, subject),
            Resolve(area.Y2, subject)};
}

long TabPainter::Resolve(const figures::Coordinate& coordinate, const Subject& subject) const {
    // Returned in 64 bits, so that adding the offset cannot overflow before Narrow. An anchor not
    // listed counts as 0, which makes the offset an absolute coordinate.
    const auto anchor = [&]() -> INT64 {
        using enum figures::Anchor;
        switch (coordinate.From) {
            case TabLeft: return subject.Tab.left;
            case TabTop: return subject.Tab.top;
            case TabRight: return subject.Tab.right;
            case TabBottom: return subject.Tab.bottom;
            case ClientLeft: return subject.Client.left;
            case ClientTop: return subject.Client.top;
            case ClientRight: return subject.Client.right;
            case ClientBottom: return subject.Client.bottom;
            case Width: return m_Surface.Width();
            case Height: return m_Surface.Height();
            case ShadowWidth: return m_Settings.ShadowWidth();
            case WidthLessShadow: return m_Surface.Width() - m_Settings.ShadowWidth();
            case HeightLessShadow: return m_Surface.Height() - m_Settings.ShadowWidth();
            default: return 0;
        }
    };
    return Narrow<long>(anchor() + coordinate.Offset);
}

Color TabPainter::ColorOf(Ink ink) const {
    if (ink == Ink::Background) return m_Settings.BackColor;
    const auto index = static_cast<size_t>(ink);
    // Inks are numbered through two tables: first m_Colors, then the shades of the color style. An
    // ink two past the end of m_Colors is thus shade 2, and a style without a table gives black
    // for it.
    if (index < m_Colors.size()) return m_Colors[index];
    const short style = m_Settings.ColorStyle;
    return HasColorTable(style) ? kShadeTables[style][index - m_Colors.size()] : kBlack;
}

}  // namespace tolvan
