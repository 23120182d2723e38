/*
 * Runs the grid's window: it lays out the list, scroll bar, tabs, description and editors, and
 * paints the rows from the bar's position on. Changed items come in through Update, which sorts
 * them, fits the scroll range and draws. Draw is the way to a paint: PaintList fills the canvas
 * and places or removes the editors, then the result is presented, the container is told, and
 * failures are reported last. Events and values can run the host's code in between, so flags hold
 * off nested paints and positions are worked out again after such calls.
 */
#include "voDizevareVodi/view/GridView.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/ScopedValue.h"

namespace tolvan {

GridView::GridView(Object* life, Container& container, const Settings& settings, Items& items)
    : Control(life, kGrid, L"voDizevareVodi", {.Focusable = true, .DoubleClicks = true, .KeyPreview = true}),
      m_Container(container),
      m_Settings(settings),
      m_Items(items),
      m_Rows(items, settings),
      m_BottomBorder(*this, L"pBottomBorder"),
      m_Description(*this),
      m_VS(*this, L"VS"),
      m_Editors(*this),
      m_Tabs(*this, L"tbTabs"),
      m_Wheel(*this, L"Wheel1"),
      m_MouseIn(*this, L"tmrMouseIn_Timer", [this] {
          // Runs while a glyph is hot, to notice that the cursor has left the grid.
          if (!CursorIsOver()) SetHotGlyph({});
      }) {
    m_VS.SetVisible(false);
    m_Tabs.SetVisible(false);
    m_VS.Change = [this] {
        Moving();
        Draw();
    };
    // While the bar is being dragged the rows are shown at once, and Scroll follows when they are
    // on the screen.
    m_VS.Scroll = [this] {
        Moving();
        Draw(Timing::AtOnce);
        Scroll();
    };
    m_Wheel.WheelScroll = [this](short action, short, float, float) { ScrollByWheel(action); };
    m_Tabs.Click = [this](short&, short& tab) {
        // Tabs count from 1, in the order in which AddOrderTabs adds them.
        if (tab == 1 || tab == 2) OrderTabClick(tab == 1 ? cAlphabetical : cCategorical);
    };
}

// Taking the focus on a press can let other messages in, and those would give their own time.
std::optional<LRESULT> GridView::OnMessage(UINT message, WPARAM, LPARAM) {
    if (message == WM_LBUTTONDOWN) m_LeftPress = MessageStamp::OfCurrent();
    return std::nullopt;
}

Ambient GridView::ChildAmbient() const {
    return {m_Container.CurrentAmbient().UserMode, m_Settings.Font, m_Settings.BackColor};
}

void GridView::HookWheel() {
    m_Wheel.SethWndCapture(hwnd());
    m_Wheel.EnableWheel();
}

void GridView::AddOrderTabs() {
    m_Tabs.Tabs().Clear();
    m_Tabs.Tabs().Add({}, L"kA", m_Settings.CaptionAlphabetic);
    m_Tabs.Tabs().Add({}, L"kC", m_Settings.CaptionCategorized);
}

void GridView::ApplyFont() {
    Canvas().SetFont(m_Settings.Font);
    m_Editors.SetFont(m_Settings.Font);
    m_Description.SetFont(m_Settings.Font);
    m_Tabs.SetFont(m_Settings.Font);
    // Last, since the layout is worked out from the line height of the new font.
    Arrange();
}

void GridView::ApplyColorStyle() {
    const long style = m_Settings.ColorStyle;
    m_Editors.SetColorStyle(Narrow<short>(style));
    const long barStyle =
        style == cXPSilver || style == cXPOlive ? style : long{cXPBlue};  // The bars have no others.
    m_VS.SetColorStyle(barStyle);
    m_Description.SetColorStyle(barStyle);
}

void GridView::ApplyDescriptionColors() {
    m_Description.SetColors(m_Settings.DescriptionForeColor, m_Settings.DescriptionBackColor);
}

void GridView::ApplyEditColors() { m_Editors.SetColors(m_Settings.EditForeColor, m_Settings.EditBackColor); }

void GridView::Arrange() {
    // The order matters: placing reads the new layout, and drawing needs both.
    Guarded(
        kGrid, L"UserControl_Resize",
        [&] { m_Layout = Layout(Width(), Height(), Image().LineHeight(), m_Settings); },
        [&] { PlaceConstituents(); }, [&] { Draw(); });
}

void GridView::PlaceConstituents() {
    const int border = BorderWidth(m_Settings);
    m_Tabs.Move(0, 0, Width(), m_Layout.LineHeight + 10);
    m_BottomBorder.Move(0, m_Layout.ListBottom, Width(), 1);
    // With a height of 200 and ListBottom at 150, the pane starts at 151 and is 49 high, so it
    // ends with the window.
    m_Description.Move(1, m_Layout.ListBottom + 1, Width() - 2, Height() - 1 - m_Layout.ListBottom);
    m_VS.Move(Width() - border - m_VS.Width(), border, m_VS.Width(), m_Layout.ListBottom - 1);
}

void GridView::Update() {
    Guarded(
        kGrid, L"Update", [&] { m_Items.Sort(); },
        [&] {
            if (Canvas().SetFont(m_Settings.Font))
                ApplyFont();  // The host has changed the font object itself.
        },
        [&] {
            const auto rows = Narrow<long>(m_Rows.Count());
            if (rows == 0) return;
            m_Settings.Categorized() ? CheckForCategories()
                                     : SetScrollRange(rows > m_Layout.VisibleProperties());
        },
        [&] { Draw(); });
}

void GridView::Reorder() {
    Reordering();
    Update();
}

// Unlike alphabetical order, this one shows no bar while the rows fit exactly.
void GridView::CheckForCategories() {
    // With VisibleProperties() at 9, ten rows fit exactly and get no bar here, while the test in
    // Update gives them one with a range of 0.
    SetScrollRange(Narrow<long>(m_Rows.Count()) > m_Layout.VisibleProperties() + 1);
}

void GridView::SetScrollRange(bool needed) {
    // The highest row that may stand at the top: 20 rows with VisibleProperties() at 9 give 10, so
    // that rows 10 to 19 fill the list. VisibleProperties() is thus one less than the number of
    // whole rows.
    const long last = needed ? Narrow<long>(m_Rows.Count()) - m_Layout.VisibleProperties() - 1 : 0;
    m_VS.SetVisible(needed);
    // The value comes down before the maximum does, so that the bar does not stand beyond its end
    // meanwhile.
    if (m_VS.Value() > last) m_VS.SetValue(last);
    if (needed) m_VS.SetMax(last);
}

void GridView::ScrollByWheel(short action) {
    constexpr long kRowsPerNotch = 3;
    // Worked out anew at each call: first to leave without an event when nothing would move, then
    // again after Moving. A positive action goes up, and from row 2 it stops at 0 rather than -1.
    const auto target = [&] {
        return std::clamp(m_VS.Value() + (action > 0 ? -kRowsPerNotch : kRowsPerNotch), 0L, m_VS.Max());
    };
    if (action == 0 || !m_VS.Visible() || target() == m_VS.Value()) return;
    Moving();
    // The host has had its say, and may have changed the rows.
    if (m_VS.Visible()) m_VS.SetValue(target());
    Draw(Timing::AtOnce);
    Scroll();
}

void GridView::ScrollIntoView(const Row& row) {
    const std::optional<size_t> position = m_Rows.PositionOf(row);
    if (!position) return;
    const auto wanted = Narrow<long>(*position);
    const long top = m_VS.Value();
    const long lastWhole = top + m_Layout.VisibleProperties();
    if (m_VS.Visible() && (wanted < top || wanted > lastWhole)) {
        // A row above the view becomes the top one, a row below it the last whole one: for row 12
        // with VisibleProperties() at 9, the new top is 3.
        const long newTop = wanted < top ? wanted : wanted - m_Layout.VisibleProperties();
        m_VS.SetValue(std::clamp(newTop, 0L, m_VS.Max()));
    }
    Draw();
}

void GridView::Redraw() {
    // Outside user mode means that the grid is being designed; in a running program this does
    // nothing.
    if (!m_Container.CurrentAmbient().UserMode) Draw();
}

void GridView::Draw(Timing timing) {
    if (!m_bLoaded || m_Painting) return;
    // Kept from before the paint, so that EditorsLeft is called only for a paint that took the
    // editors away.
    const bool placed = m_Editors.Subject() != nullptr;
    // Collects what goes wrong, so that the picture is finished and presented before the host
    // hears of it.
    PaintFailures failures;
    failures.Guard(L"Draw", [&] { PaintList(failures); });
    timing == Timing::AtOnce ? PresentNow() : Present();
    m_Description.Show(m_Settings.ShowDescription ? m_Selected.Property.Get() : nullptr);
    m_Container.ViewChanged();
    if (placed && !m_Editors.Subject()) EditorsLeft();

    // A paint that happens while a report is up would only report the same again.
    if (m_Reporting) return;
    const ScopedValue reporting(m_Reporting, true);
    failures.Report();
}

ListContent GridView::Content() {
    ListContent content{m_Items.PropertyCollection().Count() != 0,
                        {},
                        m_Selected,
                        m_HotGlyph,
                        m_VS.Visible() ? m_VS.Width() : 0};
    // The last of them may be cut off, but not down to the list's bottom line alone.
    const int room = m_Layout.VisibleProperties() + 2;
    // With VisibleProperties() at 9, ten rows fit whole and an eleventh may be cut off. An empty
    // row means that the rows have run out.
    for (int shown = 0; shown < room; ++shown) {
        Row row = m_Rows.At(static_cast<size_t>(m_VS.Value()) + shown);
        if (!row) break;
        content.Rows.push_back(std::move(row));
    }
    return content;
}

// Reading an object's value runs the host's code, which may ask for another paint.
void GridView::PaintList(PaintFailures& failures) {
    // Until this method is left, a call of Draw returns at once.
    const ScopedValue painting(m_Painting, true);
    PaintedList painted = ListPainter(Canvas(), m_Settings, m_Layout, Content(), failures).Paint();
    // Swapped in only when the painter is through, so a failed paint leaves the rows of the one
    // before.
    m_Painted.swap(painted.Rows);

    // A colour that cannot be translated gives a black line instead of ending the paint.
    m_BottomBorder.SetColor(TryTranslate(BorderColorOf(m_Settings)).value_or(kBlack));
    m_BottomBorder.SetVisible(m_Settings.Border);

    // Stays false when the selected cell is not in view and also when placing fails, so editors
    // placed halfway are removed too.
    bool placed = false;
    failures.Guard(L"DrawItem", [&] {
        if (!painted.Editor) return;
        m_Editors.Place(*painted.Editor, m_Settings.ShowValueBeforeEnumeration);
        placed = true;
    });
    if (!placed) m_Editors.Remove();
}

// Text typed into the former selection's box stays behind only while the selection does.
void GridView::Select(Row row) {
    if (row.Property != m_Selected.Property) m_Editors.ForgetWaitingText();
    m_Selected = std::move(row);
}

void GridView::ForgetRemovedItems() {
    if (!m_Selected.IsListed()) m_Selected = {};
    // Looked at apart from the selection, since the editors stay on their property until a paint
    // moves them.
    if (m_Editors.Subject() && !m_Editors.Subject()->IsListed()) m_Editors.Remove();
}

void GridView::SetHotGlyph(const Row& header) {
    // Without this, moving the mouse within one glyph would restart the timer and repaint each
    // time.
    if (header == m_HotGlyph) return;
    m_HotGlyph = header;
    header ? m_MouseIn.Start(1) : m_MouseIn.Stop();
    Draw();
}

}  // namespace tolvan
