/*
 * Draws a rotated, scaled and skewed copy of one surface onto another. BildDrehen works out where
 * three corners of the source land around the destination's centre, clears the destination, and
 * MapPixels then walks the destination's pixels and looks each one up in the source. Going
 * backwards like this leaves no holes when the picture grows.
 */
#include "platform/gdi/Rotation.h"

#include <cmath>

#include "platform/base/Guarded.h"
#include "platform/base/Numbers.h"

namespace tolvan {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278;

struct Point {
    double X, Y;
    Point operator-(const Point& other) const { return {X - other.X, Y - other.Y}; }
};

double Cross(const Point& a, const Point& b) { return a.X * b.Y - a.Y * b.X; }

// What PlgBlt does, which not every system implements: maps the source onto a parallelogram. Each pixel takes
// the source pixel under its centre.
void MapPixels(const Surface& source, Surface& destination, Point upperLeft, Point upperRight,
               Point lowerLeft) {
    const Point across = upperRight - upperLeft;
    const Point down = lowerLeft - upperLeft;
    // Zero when the corners lie on one line, as with a zoom of 0; the divisions below need it to
    // be nonzero.
    const double area = Cross(across, down);
    if (area == 0) return;

    const int width = source.Width();
    const int height = source.Height();
    const auto from = source.Pixels();
    auto to = destination.Pixels().begin();
    for (int y = 0; y < destination.Height(); ++y) {
        for (int x = 0; x < destination.Width(); ++x, ++to) {
            const Point centre = Point{x + 0.5, y + 0.5} - upperLeft;
            // Finds how far the centre lies along each edge, scaled to source pixels. With a 4 by
            // 2 source, edges (4, 0) and (0, 2) and the corner at the origin, pixel (1, 0) has its
            // centre at (1.5, 0.5), which gives column 1.5 and row 0.5, so source pixel (1, 0).
            const double column = Cross(centre, down) * width / area;
            const double row = Cross(across, centre) * height / area;
            // Tested before the cast, which would turn -0.3 into a valid 0. Skipped pixels keep
            // the background.
            if (column < 0 || column >= width || row < 0 || row >= height) continue;
            *to = from[static_cast<size_t>(row) * width + static_cast<size_t>(column)];
        }
    }
}

}  // namespace

void BildDrehen(const Surface& source, Surface& destination, long angle, short zoom, long skewX, long skewY) {
    Guarded(kBasPropertyList, L"BildDrehen", [&] {
        // A quarter turn on, the sine equals the cosine of the angle itself and the cosine its
        // negative sine. Angle 0 thus gives s = 1 and c = 0, apart from rounding.
        const auto quarterOn = [](long degrees) { return (degrees + 90.0) * kRadiansPerDegree; };
        const double s = std::sin(quarterOn(angle));
        const double c = std::cos(quarterOn(angle));
        // The zoom is an angle too: 45 keeps the size, since its tangent is 1. A skew of 60 halves
        // its axis.
        const double scale = std::tan(zoom * kRadiansPerDegree);
        const Point factor{std::sin(quarterOn(skewX)) * scale, std::sin(quarterOn(skewY)) * scale};
        const auto landing = [&](double x, double y) {
            return Point{
                static_cast<double>(RoundHalfEven(destination.Width() / 2.0 + (x * s + y * c) * factor.X)),
                static_cast<double>(RoundHalfEven(destination.Height() / 2.0 + (y * s - x * c) * factor.Y))};
        };

        // Halves round to even, so widths of 3 and 5 both give 2 and corners 4 pixels apart at
        // full size.
        const int x = RoundHalfEven(source.Width() / 2.0);
        const int y = RoundHalfEven(source.Height() / 2.0);
        const Point corners[] = {landing(-x, -y), landing(x, -y), landing(-x, y)};
        // Has to come before the mapping, which writes only the pixels that the picture covers.
        destination.Clear(SystemColor(COLOR_BTNFACE));
        MapPixels(source, destination, corners[0], corners[1], corners[2]);
    });
}

}  // namespace tolvan
