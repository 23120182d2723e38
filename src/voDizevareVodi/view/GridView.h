#pragma once

#include <span>
#include <vector>

#include "platform/ole/Container.h"
#include "platform/ui/MessageStamp.h"
#include "platform/ui/Timer.h"
#include "tabstrip/ctlTabStrip.h"
#include "voDizevareVodi/view/BorderLine.h"
#include "voDizevareVodi/view/DescriptionPane.h"
#include "voDizevareVodi/view/Editors.h"
#include "widgets/Wheel.h"

namespace tolvan {

// The grid's window: it lays out, scrolls and paints, and tells of the input that it gets.
class GridView final : public Control {
public:
    enum class Timing { AtNextPaint, AtOnce };  // When the screen follows a drawing.

    GridView(Object* life, Container& container, const Settings& settings, Items& items);

    // Nothing is painted while the stored settings are being read.
    void SetLoaded(bool loaded) { m_bLoaded = loaded; }
    void HookWheel();
    void AddOrderTabs();

    // These hand a changed setting on to the constituents that keep it.
    void ApplyFont();
    void ApplyColorStyle();
    void ApplyDescriptionColors();
    void ApplyEditColors();

    // Lays the grid out and paints it.
    void Arrange();
    // Sorts, sets the scroll range and paints.
    void Update();
    // The same after another order was set.
    void Reorder();
    // Sets the scroll range of categorized order.
    void CheckForCategories();
    void Draw(Timing timing = Timing::AtNextPaint);
    // Paints at design time only.
    void Redraw();

    const Row& Selected() const { return m_Selected; }
    // Paints nothing.
    void Select(Row row);
    // Lets go of the items that have left the grid.
    void ForgetRemovedItems();

    Rows& AllRows() { return m_Rows; }
    const Layout& CurrentLayout() const { return m_Layout; }
    long TopRow() const { return m_VS.Value(); }
    // Scrolls just enough to show the row whole, and paints; nothing when this order shows no such row.
    void ScrollIntoView(const Row& row);
    std::span<const PaintedRow> PaintedRows() const { return m_Painted; }
    // Lights the Office glyph of this header, or of none, until the pointer leaves.
    void SetHotGlyph(const Row& header);
    Editors& InPlace() { return m_Editors; }
    // Of the last press of the left button, taken before anything handled it.
    const MessageStamp& LeftPress() const { return m_LeftPress; }

    Event<MouseEvent> MouseDown;
    Event<MouseEvent> MouseMove;
    Event<MouseEvent> MouseUp;
    Event<> Click;
    Event<> DblClick;
    Event<KeyEvent&> KeyDown;  // The key events come for the constituents' keys too.
    Event<short&> KeyPress;
    Event<KeyEvent&> KeyUp;
    Event<> Scroll;
    Event<cOrderStyle> OrderTabClick;
    // The user is about to scroll or resize the list, which moves the editors away from what they hold.
    Event<> Moving;
    // Another order is about to move the editors. The text box goes along with its row, the calendar does
    // not.
    Event<> Reordering;
    // A paint has taken the editors off the selected row, which is no longer shown.
    Event<> EditorsLeft;

private:
    Ambient ChildAmbient() const override;
    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override;
    void OnResize() override {
        Moving();
        Arrange();
    }
    void OnMouseDown(MouseEvent mouse) override { MouseDown(mouse); }
    void OnMouseMove(MouseEvent mouse) override { MouseMove(mouse); }
    void OnMouseUp(MouseEvent mouse) override { MouseUp(mouse); }
    void OnClick(short) override { Click(); }
    void OnDblClick() override { DblClick(); }
    void OnKeyDown(KeyEvent& key) override { KeyDown(key); }
    void OnKeyPress(short& keyAscii) override { KeyPress(keyAscii); }
    void OnKeyUp(KeyEvent& key) override { KeyUp(key); }

    void PlaceConstituents();
    void SetScrollRange(bool needed);
    void ScrollByWheel(short action);
    ListContent Content();
    void PaintList(PaintFailures& failures);

    Container& m_Container;
    const Settings& m_Settings;
    Items& m_Items;
    Rows m_Rows;
    Layout m_Layout;
    Row m_Selected;
    Row m_HotGlyph;
    MessageStamp m_LeftPress{};
    std::vector<PaintedRow> m_Painted;
    bool m_bLoaded = false;
    bool m_Painting = false;
    bool m_Reporting = false;

    // From front to back.
    BorderLine m_BottomBorder;
    DescriptionPane m_Description;
    vnVScroll m_VS;
    Editors m_Editors;
    ctlTabStrip m_Tabs;
    Wheel m_Wheel;
    Timer m_MouseIn;
};

}  // namespace tolvan
