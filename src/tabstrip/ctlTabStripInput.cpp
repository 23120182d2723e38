// The tab strip's selection, and what the mouse and the keys do to it.
#include "platform/base/Numbers.h"
#include "tabstrip/ctlTabStrip.h"

namespace tolvan {

void ctlTabStrip::SelectTab(const Variant& index) {
    Guard(L"SelectTab", [&] {
        const TabPtr keyed = index.IsText() ? Tabs().Item(index) : nullptr;
        if (index.IsText() && !keyed) return;
        const long position = keyed ? keyed->Index : index.ToInt32();
        SetNewSelected(position);
        if (!MultiRow() && position > 0) ScrollIntoView(position);
    });
}

void ctlTabStrip::ScrollIntoView(long position) {
    if (position < m_Arrows.Value()) {
        m_Arrows.SetValue(Narrow<short>(position));
    } else if (position > m_Arrows.Value() + m_Layout.FitSpan) {
        m_Arrows.SetValue(Narrow<short>(INT64{position} - m_Layout.FitSpan));
    }
}

void ctlTabStrip::SetNewSelected(long position) {
    if (position == 0) {
        MarkSelected(nullptr);
        return Redraw();
    }
    const TabPtr tab = Tabs().Item(position);
    if (!tab || !tab->Enabled || !tab->Visible) return;

    const auto turnRows = [&] {
        if (!MultiRow()) return;
        TurnRows(m_Layout, m_Settings, tab->Row);
        ApplyLayout();
    };
    const auto showPage = [&] {
        m_Pages.ForgetCurrent();
        if (ContainersUsed()) m_Pages.Show(ContainersName(), position);
    };
    MarkSelected(tab);
    Guard(
        L"SetNewSelected", turnRows, [&] { Redraw(); }, showPage);
}

void ctlTabStrip::MarkSelected(TabPtr tab) {
    if (m_SelectedTab) m_SelectedTab->m_Selected = false;
    m_SelectedTab = std::move(tab);
    if (m_SelectedTab) m_SelectedTab->m_Selected = true;
}

// A layout puts the rows back in order, so the selected tab's row must be fetched again.
void ctlTabStrip::CalcNewSize() {
    CheckRows();
    if (m_SelectedTab) SetNewSelected(m_SelectedTab->Index);
}

long ctlTabStrip::HitTest(float x, float y) const {
    const auto within = [](double value, long low, long high) { return low <= value && value <= high; };
    for (long position = 1; position <= TabCount(); ++position) {
        const RECT rect = TabAt(position)->DrawRect;
        if (within(x, rect.left, rect.right) && within(y, rect.top, rect.bottom)) return position;
    }
    return 0;
}

void ctlTabStrip::OnMouseDown(MouseEvent mouse) {
    MouseDown(mouse.Button, mouse.Shift, mouse.X, mouse.Y);
    m_Pressed = true;
    const long position = HitTest(mouse.X, mouse.Y);
    if (position == 0) return;

    auto tabIndex = Narrow<short>(position);
    bool cancel = false;
    BeforeClick(mouse.Button, tabIndex, cancel);
    if (!cancel) SetNewSelected(position);
}

void ctlTabStrip::OnMouseMove(MouseEvent mouse) {
    MouseMove(mouse.Button, mouse.Shift, mouse.X, mouse.Y);
    if (!m_HoverPoll.Running()) m_HoverPoll.Start(kHoverInterval);
    const long position = HitTest(mouse.X, mouse.Y);
    if (position != m_HotTab) Repaint(std::exchange(m_HotTab, position));
}

void ctlTabStrip::OnMouseUp(MouseEvent mouse) {
    MouseUp(mouse.Button, mouse.Shift, mouse.X, mouse.Y);
    m_Pressed = false;
    const long position = HitTest(mouse.X, mouse.Y);
    if (std::exchange(m_HotTab, position) != position) Redraw();
    if (position == 0 || !m_MouseInside) return;

    auto tabIndex = Narrow<short>(position);
    Click(mouse.Button, tabIndex);
}

void ctlTabStrip::PollMouse() {
    if (!ParentAmbient().UserMode) return m_HoverPoll.Stop();
    const bool wasInside = std::exchange(m_MouseInside, CursorIsOver());
    if (m_MouseInside) return;

    m_HoverPoll.Stop();
    if (!wasInside) return;
    m_HotTab = 0;
    Redraw();
}

void ctlTabStrip::OnKeyDown(KeyEvent& key) {
    KeyDown(key.KeyCode, key.Shift);
    if (!m_SelectedTab) return;
    const long position = m_SelectedTab->Index;
    if (key.KeyCode == VK_LEFT && position > 1) SetNewSelected(position - 1);
    if (key.KeyCode == VK_RIGHT && position < TabCount()) SetNewSelected(position + 1);
}

}  // namespace tolvan
