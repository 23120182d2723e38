#pragma once

#include "platform/gdi/Surface.h"
#include "tabstrip/ClientArea.h"
#include "tabstrip/Tab.h"
#include "tabstrip/TabColors.h"
#include "tabstrip/TabStripSettings.h"

namespace tolvan {

namespace figures {
struct Area;
struct Coordinate;
struct Corner;
struct Figure;
}  // namespace figures

// Paints the parts of a strip, whose placement must be a known one. Captions take the surface's font.
class TabPainter {
public:
    TabPainter(Surface& surface, TabStripSettings settings, const ColorTable& colors)
        : m_Surface(surface), m_Settings(std::move(settings)), m_Colors(colors) {}

    ClientArea ClientBeside(const Tab& innermost) const;

    void DrawTab(const Tab& tab, TabState state, bool selected) const;
    // The gradient and its frame, which may open into the selected tab.
    void DrawClient(const ClientArea& client, const Tab& selected, bool open) const;
    // The band along a tab's outer edge.
    void DrawTracking(const Tab& tab, bool selected) const;
    void DrawShadow(const RECT& client) const;

private:
    // What a figure is drawn around.
    struct Subject {
        RECT Tab{};
        RECT Client{};
        bool Open = false;
    };

    Surface UprightTab(const Tab& tab, TabState state, bool selected, SIZE size) const;
    void Draw(const figures::Figure& figure, const Subject& subject) const;
    void Draw(const figures::Corner& corner, const Subject& subject) const;
    RECT Resolve(const figures::Area& area, const Subject& subject) const;
    long Resolve(const figures::Coordinate& coordinate, const Subject& subject) const;
    Color ColorOf(Ink ink) const;

    Surface& m_Surface;
    TabStripSettings m_Settings;  // A copy: they may change while a failure is being reported.
    ColorTable m_Colors;
};

}  // namespace tolvan
