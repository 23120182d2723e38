/*
 * Holds the colours and pixel patterns of the scroll bar's parts and paints them onto a surface
 * that the caller supplies. Each painter first gets its colours through ArtworkOf, by style and
 * then by look, so an unknown style fails before a pixel is touched. An arrow button is drawn
 * pixel by pixel from a character map, with the chevron on top. A thumb is computed from the
 * surface's size, since its height varies, and its grip is a separate call to be made after the
 * body.
 */
#include "widgets/ScrollArtwork.h"

#include <array>
#include <string_view>

#include "platform/gdi/Gradient.h"
#include "widgets/ScrollGeometry.h"

namespace tolvan {
namespace {

struct ArrowColors {
    Color Rim, Border, FaceFrom, FaceTo, Shadow, Chevron;
};

struct ThumbColors {
    Color Border, FaceFrom, FaceTo, RidgeLight, RidgeDark;
};

// Both by PartLook. A disabled thumb is hidden.
struct Scheme {
    std::array<ArrowColors, 4> Arrow;
    std::array<ThumbColors, 3> Thumb;
};

// The position in the array is the colour style itself, and within a scheme the rows follow the
// order of PartLook, so neither can be reordered alone.
constexpr std::array<Scheme, 3> kSchemes{{
    // Blue
    {{{{kWhite, 0xF5CAB7, 0xFEEAE1, 0xF7C8AE, 0xD39F7C, 0x85614D},
       {kWhite, 0xE0AE97, 0xFFFFFD, 0xFBDAB9, 0xD39F7C, 0x85614D},
       {kWhite, 0xD88F83, 0xF18E6E, 0xEBDED2, 0xD39F7C, 0x85614D},
       {kWhite, 0xDFE8E8, 0xF7F7F7, 0xDEE6E6, 0xC6D2D4, 0xC2C9C9}}},
     {{{0xF6C8B4, 0xFCD8C9, 0xF9CBB6, 0xFEF4EE, 0xF8B08C},
       {0xFFCEAC, 0xFFE9DA, 0xFFE0CA, 0xFFFDFC, 0xFFC59C},
       {0xD99E89, 0xF5BEA8, 0xF3AE93, 0xFDDDCF, 0xD89E83}}}},
    // Silver
    {{{{0xA29594, kWhite, 0xFDFAFA, 0xDACCCB, 0xD6CBCA, 0x3D3D3F},
       {0x65665B, kWhite, 0xFFFFFF, 0xEBE0DE, 0xD6CBCA, 0x202020},
       {0x484843, kWhite, 0xD3B9B8, 0xFDF8F6, 0xD6CBCA, 0x202020},
       {0xD3CDCC, kWhite, 0xFAF9F9, 0xECE7E6, 0xEEEAEA, 0xC9C2C2}}},
     {{{kWhite, 0xFBF7F6, 0xD7C7C6, kWhite, 0xA2958E},
       {kWhite, 0xFFFFFF, 0xE7D9D7, kWhite, 0xA2958E},
       {kWhite, 0xD3BDBC, 0xF7F1EF, kWhite, 0x8C7F78}}}},
    // Olive
    {{{{kWhite, 0x7D998E, 0xA8C9BB, 0x75A795, 0x619082, kWhite},
       {kWhite, 0x77AB9D, 0xB9E8DA, 0x96D0BD, 0x619082, kWhite},
       {kWhite, 0x648A76, 0x6A9784, 0x8EB8A6, 0x619082, kWhite},
       {kWhite, 0xDFE8E8, 0xF7F7F7, 0xDEE6E6, 0xC6D2D4, 0xC2C9C9}}},
     {{{0x7D998E, 0x94BCAB, 0x75A795, 0xACDFD0, 0x739D8C},
       {0x8BC3B0, 0xAAD9C9, 0x96D0BD, 0xD4F5EB, 0x7FB6A3},
       {0x678C7A, 0x80AA98, 0x6A9784, 0x96CDBA, 0x5A806F}}}},
}};

// o rim, b border, r between the two, f face, s shadow, h half a shadow
constexpr std::array<std::string_view, kArrowSize> kArrowButton{
    "..ooooooooooooo..",  //
    ".orbbbbbbbbbbbroh",  //
    ".obfffffffffffbos",  //
    ".obfffffffffffbos",  //
    ".obfffffffffffbos",  //
    ".obfffffffffffbos",  //
    ".obfffffffffffbos",  //
    ".obfffffffffffbos",  //
    ".obfffffffffffbos",  //
    ".obfffffffffffbos",  //
    ".obfffffffffffbos",  //
    ".obfffffffffffbos",  //
    ".obfffffffffffbos",  //
    ".obfffffffffffbos",  //
    ".orbbbbbbbbbbbros",  //
    ".hooooooooooooosh",  //
    "..hssssssssssssh.",
};

// The chevron is 9 by 6, so from here it covers columns 4 to 12 and rows 5 to 10, centred across
// the 17 columns.
constexpr POINT kChevronOrigin{4, 5};
constexpr std::array<std::string_view, 6> kChevronUp{
    "    #    ",  //
    "   ###   ",  //
    "  #####  ",  //
    " ### ### ",  //
    "###   ###",  //
    " #     # ",
};

constexpr SIZE kGrip{7, 8};

// Checks the style but not the look, which callers use as an index themselves.
const Scheme& ArtworkOf(long colorStyle) {
    if (colorStyle < 0 || colorStyle >= std::ssize(kSchemes)) throw Failure(kSubscriptOutOfRange);
    return kSchemes[colorStyle];
}

Color ArrowPixel(const ArrowColors& colors, int x, int y) {
    // The map is an array of rows, so y comes first.
    switch (kArrowButton[y][x]) {
        case 'o': return colors.Rim;
        case 'b': return colors.Border;
        case 'r': return Blend(colors.Rim, colors.Border);
        case 's': return colors.Shadow;
        case 'h': return Blend(colors.Shadow, kTrackCorner);
        case 'f': {
            // The light falls from the top left, and most of the shading is done near it.
            constexpr int kDiagonal = 21;
            // Face pixels span x 3 to 13 and y 2 to 13, so this runs from 21 at the top left to 21
            // - 10 - 11 = 0 at the bottom right. Squaring it makes the light fade early: at (8, 8)
            // it is 10, and 100 of 441 parts, about 23%, are left of FaceFrom. A change to the
            // map's face area needs a new kDiagonal.
            const int remaining = kDiagonal - (x - 3) - (y - 2);
            return Blend(colors.FaceTo, colors.FaceFrom, remaining * remaining, kDiagonal * kDiagonal);
        }
        default: return kTrackCorner;
    }
}

}  // namespace

void PaintArrow(Surface& surface, ArrowDirection direction, long colorStyle, PartLook look) {
    const ArrowColors& colors = ArtworkOf(colorStyle).Arrow[static_cast<size_t>(look)];
    for (int y = 0; y < kArrowSize; ++y) {
        for (int x = 0; x < kArrowSize; ++x) surface.Pixel(x, y, ArrowPixel(colors, x, y));
    }
    for (int y = 0; y < std::ssize(kChevronUp); ++y) {
        // Down is the same chevron with its rows read from the last to the first.
        const auto row = kChevronUp[direction == ArrowDirection::Up ? y : kChevronUp.size() - 1 - y];
        for (int x = 0; x < std::ssize(row); ++x) {
            if (row[x] == '#') surface.Pixel(kChevronOrigin.x + x, kChevronOrigin.y + y, colors.Chevron);
        }
    }
}

// The look must not be Disabled, for which Thumb has no entry; the same holds for PaintThumbGrip.
void PaintThumbBody(Surface& surface, long colorStyle, PartLook look) {
    const ThumbColors& colors = ArtworkOf(colorStyle).Thumb[static_cast<size_t>(look)];
    // Box edges are inclusive. A thumb of 17 by 40 has its body in columns 1 to 15 and rows 1 to
    // 37, which leaves a margin for the caller's outline.
    const Box body{1, 1, surface.Width() - 2, surface.Height() - 3};
    // The last column is left to Frame. At a width of 17 the blend goes from 0/14 to 13/14, and at
    // a width of 3 the loop does not run, so nothing is divided by zero.
    for (long x = body.X1; x < body.X2; ++x) {
        surface.Fill({x, body.Y1, x, body.Y2}, Blend(colors.FaceFrom, colors.FaceTo, x - 1, body.X2 - 1));
    }
    surface.Frame(body, colors.Border);
    // Softening the border's corners towards white makes them look round, so this must follow
    // Frame.
    for (const long x : {body.X1, body.X2}) {
        for (const long y : {body.Y1, body.Y2}) surface.Pixel(x, y, Blend(colors.Border, kWhite));
    }
}

void PaintThumbGrip(Surface& surface, long colorStyle, PartLook look) {
    const ThumbColors& colors = ArtworkOf(colorStyle).Thumb[static_cast<size_t>(look)];
    // Halves go to the even number: a height of 41 gives 16.5 and top 16, a height of 43 gives
    // 17.5 and top 18.
    const int left = RoundHalfEven((surface.Width() - kGrip.cx) / 2.0);
    const int top = RoundHalfEven((surface.Height() - kGrip.cy) / 2.0);
    // Four ridges of two lines each. The dark line sits one pixel further right than the light
    // one, so six-pixel lines fill the grip's width of seven.
    for (int y = top; y < top + kGrip.cy; y += 2) {
        surface.Fill({left, y, left + kGrip.cx - 2, y}, colors.RidgeLight);
        surface.Fill({left + 1, y + 1, left + kGrip.cx - 1, y + 1}, colors.RidgeDark);
    }
}

}  // namespace tolvan
