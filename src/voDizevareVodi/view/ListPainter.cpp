/*
 * Paints the list once: the background, then where the value column begins, then row after row
 * from the top. A row's name and value are drawn in small guarded steps, so a failing cell leaves
 * the rows after it to be painted. Along the way it records where the rows landed and which cell
 * the editors are to cover, and Paint hands that record to the caller. The order matters, because
 * later fills cover the edges of earlier ones.
 */
#include "voDizevareVodi/view/ListPainter.h"

#include <utility>

#include "platform/base/Numbers.h"
#include "voDizevareVodi/view/Glyph.h"
#include "widgets/ColorScheme.h"

namespace tolvan {
namespace {

constexpr int kSwatchRoom = 20;

UINT LineFormat(long alignment) {
    return DT_SINGLELINE | (alignment == cTextCenter  ? DT_CENTER
                            : alignment == cTextRight ? DT_RIGHT
                                                      : DT_LEFT);
}

}  // namespace

Color BorderColorOf(const Settings& settings) {
    return settings.UseCustomColors ? settings.BorderColor : SchemeOf(settings.ColorStyle).Frame;
}

// m_LineRight reads m_Content, since the parameter has been moved from by then, so m_Content must
// stay declared before it. At width 200 with a border and a scroll bar of 17 pixels, m_RowRight is
// 198 and m_LineRight 181.
ListPainter::ListPainter(Surface& surface, const Settings& settings, const Layout& layout,
                         ListContent content, PaintFailures& failures)
    : m_Surface(surface),
      m_Settings(settings),
      m_Layout(layout),
      m_Content(std::move(content)),
      m_Failures(failures),
      m_Indent(settings.Categorized() ? kLeftMargin : 0),
      m_RowRight(layout.Width - 1 - BorderWidth(settings)),
      m_LineRight(layout.Width - 2 - m_Content.ScrollBarWidth),
      m_PlainBackground(!settings.Picture && TryTranslate(settings.BackColor)) {}

// Good for one call, as the record is moved out at the end. Without a split the rows are not
// tried, unless bSilentError lets the steps go on after a failure.
PaintedList ListPainter::Paint() {
    m_Failures.Guard(
        L"Draw", [&] { DrawBackground(); },
        [&] {
            if (m_Content.HasProperties) m_Split = ColumnBoundary(m_Settings.ColumnSplit, m_LineRight);
        },
        [&] {
            if (m_Content.HasProperties) DrawRows();
        });
    return std::move(m_Painted);
}

// The list's fill comes second because both boxes take in the line at ListBottom, and the frame
// comes last so that neither fill nor picture covers it.
void ListPainter::DrawBackground() {
    const Box list{0, 0, m_Layout.Width - 1, m_Layout.ListBottom};
    m_Surface.Fill({0, m_Layout.ListBottom, m_Layout.Width, m_Layout.Height}, SystemColor(COLOR_BTNFACE));
    m_Surface.Fill(list, m_Settings.BackColor);
    if (m_Settings.Picture) m_Surface.Draw(m_Settings.Picture, 1, 1);
    if (m_Settings.Border) m_Surface.Frame(list, BorderColorOf(m_Settings));
}

// Rows start below the frame: with lines of 13 pixels at 1, 15 and 29. Nothing here stops at
// ListBottom, so the content decides how many are painted.
void ListPainter::DrawRows() {
    // Half the glyph column is added, so a split of 100 becomes 107.5 and rounds to the even 108.
    if (m_Settings.Categorized()) m_Split = RoundHalfEven(m_Split + kLeftMargin / 2.0);
    int y = 1;
    for (const Row& row : m_Content.Rows) {
        const POINT glyph = row.Category ? DrawGlyphOf(row, y) : POINT{};
        // Recorded before it is drawn, so that the mouse can still find a row whose drawing fails.
        m_Painted.Rows.push_back({row, {m_Indent + 2, y, m_RowRight, y + m_Layout.LineHeight}, glyph});
        DrawItem(row, y);
        DrawGridLines(y + m_Layout.LineHeight);
        y += m_Layout.ItemHeight();
    }
}

POINT ListPainter::DrawGlyphOf(const Row& row, int y) {
    const POINT corner{3, RoundHalfEven(y + (m_Layout.LineHeight - kGlyphSize) / 2.0)};
    const GlyphLook office = row == m_Content.HotGlyph ? GlyphLook::OfficeHover : GlyphLook::Office;
    DrawGlyph(m_Surface, corner, m_Settings.OfficeButtons ? office : GlyphLook::Plain,
              row.Category->Opened());
    return corner;
}

void ListPainter::DrawItem(const Row& row, int y) {
    if (row.Category) return m_Failures.Guard(L"DrawItem", [&] { DrawName(row, y); });

    // The text is fetched in a step of its own before it is described: when errors are silent and
    // the description fails, the plain text is still drawn.
    ValueCell cell;
    m_Failures.Guard(
        L"DrawItem", [&] { DrawName(row, y); },
        [&] {
            // It also covers the name's fill and text at the split, which only a vertical line paints again.
            const bool onBackground = m_Settings.GridLinesV && ColorsOf(row).Back == m_Settings.BackColor;
            FillCell({m_Split - 1, y, m_RowRight, y + m_Layout.ItemHeight()}, m_Settings.BackColor,
                     onBackground);
        },
        [&] { cell.Text = CellText(row.Property->Value); },
        [&] { cell = DescribeValue(*row.Property.Get(), cell.Text, m_Settings.ShowValueBeforeEnumeration); },
        [&] { DrawValue(row, std::move(cell), y); });
}

bool ListPainter::IsSelected(const Row& row) const {
    return m_Settings.Enabled && row.Enabled() && row == m_Content.Selected;
}

// A disabled grid shows neither a selection nor disabled rows: they all fall through to the plain
// colours.
ListPainter::RowColors ListPainter::ColorsOf(const Row& row) const {
    const Settings& s = m_Settings;
    if (IsSelected(row))
        return {s.UseCustomColors ? s.SelectedBackColor : SchemeOf(s.ColorStyle).Selection,
                s.SelectedForeColor};
    if (s.Enabled && !row.Enabled()) return {s.DisabledBackColor, s.DisabledForeColor};
    return {s.BackColor, s.ForeColor};
}

void ListPainter::DrawName(const Row& row, int y) {
    const auto [back, fore] = ColorsOf(row);
    const RECT name{m_Indent + 2, y, m_Split, y + m_Layout.LineHeight};
    // A property's fill may run onto m_Split, since its value cell starts at m_Split - 1 and is
    // painted over it; a header has no value cell and must stop short.
    FillCell({name.left - 1, name.top, row.Category ? name.right - 1 : name.right, name.bottom}, back, true);
    m_Surface.Text(row.Category ? row.Category->Name() : row.Property->Name(), name,
                   LineFormat(m_Settings.ColumnAlignment1), fore);
}

void ListPainter::DrawValue(const Row& row, ValueCell cell, int y) {
    RECT rect{m_Split, y, m_RowRight, y + m_Layout.ItemHeight()};
    if (cell.Sample) {
        const Box swatch{rect.left + 2, rect.top + 1, rect.left + 18, rect.bottom - 3};
        const tColorOptions& options = cell.Sample->Options;
        m_Surface.Fill(swatch, cell.Sample->Fill);
        if (options.Border > 0) m_Surface.Frame(swatch, options.BorderColor, options.Border);
        rect.left += kSwatchRoom;
    }
    ++rect.left;

    // The editors cover the selected cell's text, but a press that selects nothing hides the text box
    // without a paint.
    const bool selected = IsSelected(row);
    const RECT covered{rect.left, y, rect.right - m_Content.ScrollBarWidth, y + m_Layout.LineHeight};
    m_Surface.Text(cell.Text, selected ? covered : rect,
                   LineFormat(m_Settings.ColumnAlignment2) | DT_NOPREFIX, m_Settings.ForeColor);
    if (selected) m_Painted.Editor = {row.Property, std::move(cell), covered};
}

// A wheel step paints every row again, and most cells need no fill: one inside the frame that would paint the
// list's own colour where nothing but the background lies.
void ListPainter::FillCell(const Box& cell, Color color, bool onBackground) {
    const bool unchanged = m_PlainBackground && onBackground && color == m_Settings.BackColor;
    // A cell that reaches ListBottom touches the frame's lower line, where the background is not
    // plain, so it is filled all the same.
    if (unchanged && cell.Y2 < m_Layout.ListBottom) return;
    m_Surface.Fill(cell, color);
}

// `y` is the row's last line of pixels.
void ListPainter::DrawGridLines(int y) {
    const Color color = m_Settings.GridLineColor;
    if (m_Settings.GridLinesH) m_Surface.Fill({m_Indent + 1, y, m_LineRight, y}, color);
    if (!m_Settings.GridLinesV) return;
    // The vertical lines reach up to the line above the row and so join those of the row before.
    // They must follow DrawItem, whose value fill can cover both m_Split - 1 and the row's last
    // line.
    const int top = y - m_Layout.ItemHeight();
    m_Surface.Fill({m_Split - 1, top, m_Split - 1, y}, color);
    if (m_Settings.Categorized()) m_Surface.Fill({m_Indent, top, m_Indent, y}, color);
}

}  // namespace tolvan
