/*
 * Paints the whole About window in code and reports where the parts other than the background lie.
 * PaintAbout runs the painters in a fixed order, the background first because it covers the whole
 * surface, then letters the version line and the two links. The pictures take their places from
 * the constants below, while the version line and the links are measured as they are painted. All
 * painters share the surface and its current font, so a font has to be set before any text is
 * measured or written.
 */
#include "dialogs/AboutArtwork.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/gdi/Gradient.h"

namespace tolvan {
namespace {

constexpr Color kDeepBlue = RGB(22, 62, 150);
constexpr Color kBlue = RGB(49, 106, 197);
constexpr Color kSkyBlue = RGB(98, 156, 232);
constexpr Color kPaleBlue = RGB(214, 228, 248);
constexpr Color kSteel = RGB(127, 157, 185);
constexpr Color kOrange = RGB(250, 168, 48);
constexpr Color kInk = RGB(32, 40, 56);
constexpr Color kLinkBlue = RGB(0, 70, 213);

constexpr long kBannerHeight = 118;
constexpr long kMargin = 24;
constexpr RECT kTitle{kMargin, 28, kMargin + 240, 68};
constexpr RECT kSubtitle{kMargin + 1, 70, kTitle.right, 90};
// 73 pixels high: six rows of 12 and one for the top edge. A change here has to go with kRows and
// kRowHeight in PaintEmblem.
constexpr Box kEmblem{280, 22, 375, 95};
constexpr POINT kVersion{kMargin, 138};
// Right and bottom lie just outside the picture, both for the loops of PaintFigure and for a hit
// test with PtInRect.
constexpr RECT kGlobe{kMargin, 167, kMargin + 16, 183};
constexpr RECT kEnvelope{kMargin, 191, kMargin + 16, 207};
constexpr RECT kHelp{352, 183, 376, 207};

// In pixels, since the window has one size at every resolution.
LOGFONTW Lettering(long height, long weight, bool underlined = false) {
    // A negative height asks for the height of the characters themselves, without the internal
    // leading. The fields not named are zero, so a face name of at most LF_FACESIZE - 1 characters
    // stays terminated.
    LOGFONTW font{.lfHeight = -height, .lfWeight = weight, .lfUnderline = underlined};
    std::wstring_view(L"Arial").copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

// Paints a figure with smooth edges; `depth` tells how far inside it a point lies, seen from the centre.
void PaintFigure(Surface& surface, const RECT& rect, Color color, const auto& depth) {
    constexpr int kShades = 255;
    for (long y = rect.top; y < rect.bottom; ++y) {
        for (long x = rect.left; x < rect.right; ++x) {
            // Offsets are taken from the middle of the rectangle. For kGlobe that is 31.5 across,
            // so x runs from -7.5 to 7.5.
            const double inside =
                depth(x - (rect.left + rect.right - 1) / 2.0, y - (rect.top + rect.bottom - 1) / 2.0);
            // The edge is a ramp one pixel wide around depth 0. In a disc of radius 7.5 the pixel
            // at (7.5, 0.5) has depth -0.017 and gets 123 of 255 parts of the colour. From depth
            // 0.5 inwards the colour covers fully, and from -0.5 outwards it adds nothing.
            const int covered = std::lround(kShades * std::clamp(inside + 0.5, 0.0, 1.0));
            surface.Pixel(x, y, Blend(surface.PixelAt(x, y), color, covered, kShades));
        }
    }
}

void PaintDisc(Surface& surface, const RECT& rect, double radius, Color color) {
    PaintFigure(surface, rect, color, [&](double x, double y) { return radius - std::hypot(x, y); });
}

void PaintBackground(Surface& surface) {
    const auto [width, height] = kAboutSize;
    DrawGradient(surface, {0, 0, width, kBannerHeight}, kDeepBlue, kSkyBlue, kLeftToRight);
    DrawGradient(surface, {0, kBannerHeight, width, height}, kPaleBlue, kWhite, kBottomToTop);
    // Lies over the top three rows of the lower gradient, so it has to come after it.
    DrawGradient(surface, {0, kBannerHeight, width, kBannerHeight + 3}, kOrange, kWhite, kLeftToRight);
    // The far corner is the last pixel, (399, 229) in a window of 400 by 230. The frame comes last
    // because the gradients reach the window's edges.
    surface.Frame({0, 0, width - 1, height - 1}, kDeepBlue);
}

// A property grid in miniature.
void PaintEmblem(Surface& surface) {
    struct Row {
        long NameLength, ValueLength;  // A category has no value.
        Color Back, Fore;
    };
    constexpr std::array<Row, 6> kRows{{{34, 0, kPaleBlue, kDeepBlue},
                                        {22, 30, kWhite, kSteel},
                                        {28, 18, kBlue, kWhite},
                                        {18, 36, kWhite, kSteel},
                                        {26, 0, kPaleBlue, kDeepBlue},
                                        {25, 24, kWhite, kSteel}}};
    constexpr long kRowHeight = 12;
    const auto [left, top, right, bottom] = kEmblem;
    const long divider = (left + right) / 2;

    // The shadow. The body painted next covers all of it but a rim at the right and below.
    surface.Fill({left + 3, top + 3, right + 3, bottom + 3}, kBlue);
    surface.Fill(kEmblem, kPaleBlue);
    long y = top + 1;
    for (const Row& row : kRows) {
        if (row.ValueLength == 0) {
            surface.Fill({left + 4, y + 4, left + 7, y + 7}, kOrange);
        } else {
            // Each cell stops short of the next row and of the divider, so the pale body shows
            // through as grid lines. The divider is at 327 here; name strokes begin at 293 and
            // value strokes at 331.
            surface.Fill({left + 10, y, divider - 1, y + kRowHeight - 2}, row.Back);
            surface.Fill({divider + 1, y, right, y + kRowHeight - 2}, kWhite);
            surface.Fill({divider + 4, y + 5, divider + 4 + row.ValueLength, y + 6}, kSteel);
        }
        surface.Fill({left + 13, y + 5, left + 13 + row.NameLength, y + 6}, row.Fore);
        y += kRowHeight;
    }
    // After the rows, because their value cells run to the right edge.
    surface.Frame(kEmblem, kDeepBlue);
}

void PaintTitle(Surface& surface) {
    surface.SetFont(Lettering(36, FW_BOLD));
    surface.Text(L"Tolvan", kTitle, DT_SINGLELINE | DT_VCENTER, kWhite);
    surface.SetFont(Lettering(13, FW_NORMAL));
    surface.Text(L"Property grid for Windows programs", kSubtitle, DT_SINGLELINE, kPaleBlue);
}

void PaintGlobe(Surface& surface) {
    PaintDisc(surface, kGlobe, 7.5, kBlue);
    PaintFigure(surface, kGlobe, kPaleBlue, [](double x, double y) {
        // Distance from an ellipse that reaches 2.7 sideways and 6.75 up and down, whose two sides
        // are the meridians.
        const double meridians = std::abs(std::hypot(x, y * 0.4) - 2.7);
        const double parallels = std::abs(std::abs(y) - 2.5);
        // The nearer line wins: depth is 0.45 on its middle and falls with the distance from it.
        // The second bound cuts the lines off at radius 6.5, which leaves a plain rim of the blue
        // disc.
        return std::min(0.45 - std::min(meridians, parallels), 6.5 - std::hypot(x, y));
    });
}

void PaintEnvelope(Surface& surface) {
    const Box paper{kEnvelope.left, kEnvelope.top + 3, kEnvelope.right - 1, kEnvelope.bottom - 3};
    surface.Fill(paper, kWhite);
    surface.Frame(paper, kBlue);
    // The folds start in the upper corners and go 8 pixels in and down, to x = 32 and x = 31, so
    // they cross in the middle.
    surface.Line({paper.X1, paper.Y1}, {paper.X1 + 8, paper.Y1 + 8}, kBlue);
    surface.Line({paper.X2, paper.Y1}, {paper.X2 - 8, paper.Y1 + 8}, kBlue);
}

void PaintHelp(Surface& surface) {
    // Each disc is one pixel smaller than the one before, which leaves a dark ring and a white
    // ring around the blue face. The order can't change.
    PaintDisc(surface, kHelp, 12, kDeepBlue);
    PaintDisc(surface, kHelp, 11, kWhite);
    PaintDisc(surface, kHelp, 10, kBlue);
    surface.SetFont(Lettering(17, FW_BOLD));
    surface.Text(L"?", kHelp, DT_SINGLELINE | DT_CENTER | DT_VCENTER, kWhite);
}

RECT PaintLabel(Surface& surface, std::wstring_view text, POINT at, Color color) {
    constexpr UINT kFormat = DT_SINGLELINE | DT_NOPREFIX;
    // Uses the font that the caller has set, and the same format as the painting, so that the
    // returned rectangle fits the text. DT_NOPREFIX shows an ampersand as it is.
    const SIZE size = surface.Measure(text, kFormat);
    const RECT rect{at.x, at.y, at.x + size.cx, at.y + size.cy};
    surface.Text(text, rect, kFormat, color);
    return rect;
}

RECT PaintLink(Surface& surface, const AboutLink& link, const RECT& picture) {
    surface.SetFont(Lettering(12, FW_NORMAL, true));
    // Beside kGlobe the caption starts at (48, 168).
    return PaintLabel(surface, link.Caption, {picture.right + 8, picture.top + 1}, kLinkBlue);
}

RECT PaintVersion(Surface& surface, std::wstring_view line) {
    surface.SetFont(Lettering(14, FW_BOLD));
    return PaintLabel(surface, line, kVersion, kInk);
}

}  // namespace

std::vector<AboutArea> PaintAbout(Surface& surface, const std::wstring& versionLine) {
    for (const auto paint :
         {PaintBackground, PaintEmblem, PaintTitle, PaintGlobe, PaintEnvelope, PaintHelp}) {
        paint(surface);
    }
    // A braced list is evaluated from left to right, so each label sets its font and is painted
    // before the next one begins.
    return {{AboutElement::Inert, PaintVersion(surface, versionLine)},
            {AboutElement::Inert, kGlobe},
            {AboutElement::Inert, kEnvelope},
            {AboutElement::WebLink, PaintLink(surface, kWebLink, kGlobe)},
            {AboutElement::MailLink, PaintLink(surface, kMailLink, kEnvelope)},
            {AboutElement::Help, kHelp}};
}

}  // namespace tolvan
