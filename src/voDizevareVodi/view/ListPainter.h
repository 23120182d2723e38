#pragma once

#include <optional>
#include <vector>

#include "platform/gdi/Surface.h"
#include "voDizevareVodi/Rows.h"
#include "voDizevareVodi/ValueCell.h"
#include "voDizevareVodi/view/Layout.h"
#include "voDizevareVodi/view/PaintFailures.h"

namespace tolvan {

// Where a row was painted, for the mouse to find it.
struct PaintedRow {
    Row Item;
    Box Bounds;
    POINT Glyph;  // Of a header.
};

// The selected property's value cell, which is left to the editors.
struct EditorSite {
    ComPtr<Property> Item;
    ValueCell Cell;
    RECT Bounds;
};

struct PaintedList {
    std::vector<PaintedRow> Rows;
    std::optional<EditorSite> Editor;
};

// What is shown this time.
struct ListContent {
    bool HasProperties;
    std::vector<Row> Rows;
    Row Selected;
    Row HotGlyph;
    int ScrollBarWidth;
};

Color BorderColorOf(const Settings& settings);

// One paint of the list.
class ListPainter {
public:
    ListPainter(Surface& surface, const Settings& settings, const Layout& layout, ListContent content,
                PaintFailures& failures);

    PaintedList Paint();

private:
    struct RowColors {
        Color Back;
        Color Fore;
    };

    void DrawBackground();
    void DrawRows();
    void DrawItem(const Row& row, int y);
    void DrawName(const Row& row, int y);
    void DrawValue(const Row& row, ValueCell cell, int y);
    POINT DrawGlyphOf(const Row& row, int y);
    void DrawGridLines(int y);
    void FillCell(const Box& cell, Color color, bool onBackground);
    bool IsSelected(const Row& row) const;
    RowColors ColorsOf(const Row& row) const;

    Surface& m_Surface;
    const Settings& m_Settings;
    const Layout m_Layout;
    const ListContent m_Content;
    PaintFailures& m_Failures;
    const int m_Indent;
    const int m_RowRight;
    const int m_LineRight;
    const bool m_PlainBackground;  // Only the list's colour lies within its frame before the rows.
    int m_Split = 0;
    PaintedList m_Painted;
};

}  // namespace tolvan
