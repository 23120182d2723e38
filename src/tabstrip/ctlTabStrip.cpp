// The tab strip's life, and when it lays out and paints what.
#include "tabstrip/ctlTabStrip.h"

#include <algorithm>

#include "dialogs/TolvanAbout.h"
#include "platform/base/Numbers.h"
#include "tabstrip/TabMeasure.h"
#include "tabstrip/TabPainter.h"
#include "tabstrip/basControl.h"

namespace tolvan {
namespace {

constexpr int kArrowsDepthWithoutTabs = 17;
constexpr int kPlaceholderInset = 8;

}  // namespace

ctlTabStrip::ctlTabStrip(Control& parent, std::wstring name)
    : Control(parent, kSource, std::move(name), {.Focusable = true}) {
    m_Arrows.Change = [this] {
        if (!MultiRow()) Refresh();
    };
    MemoryBag defaults;
    ReadProperties(defaults);
}

ctlTabStrip::~ctlTabStrip() { TagControl(hwnd(), *this, false); }

void ctlTabStrip::About() { Guarded(kSource, L"About", ShowAbout); }

void ctlTabStrip::Refresh() {
    const auto alive = KeepAlive();
    CheckRows();
    Redraw();
}

void ctlTabStrip::AmbientChanged(std::wstring_view name) {
    if (name == L"DisplayName") Redraw();
}

TabPtr ctlTabStrip::TabAt(long position) const {
    return position >= 1 && position <= TabCount() ? m_Tabs.Items()[position - 1] : nullptr;
}

TabState ctlTabStrip::StateOf(long position) const {
    if (!Enabled()) return TabState::Disabled;
    if (position != m_HotTab) return TabState::Normal;
    return m_Pressed ? TabState::Pressed : TabState::Hot;
}

void ctlTabStrip::OnResize() {
    Guard(
        L"UserControl_Resize", [&] { PlaceArrows(); }, [&] { Refresh(); }, [&] { m_Pages.PlaceCurrent(); });
}

void ctlTabStrip::PlaceArrows() {
    Canvas().SetFont(Font());
    const TabPtr first = TabAt(1);
    const int depth = first ? Narrow<short>(MeasureHeight(*first)) : kArrowsDepthWithoutTabs;
    const int length = m_ArrowsLength;
    switch (Placement()) {
        case kTabsOnTop: return m_Arrows.Move(Width() - length, 0, length, depth);
        case kTabsAtBottom: return m_Arrows.Move(Width() - length, Height() - depth, length, depth);
        case kTabsOnLeft: return m_Arrows.Move(0, 0, depth, length);
        case kTabsOnRight: return m_Arrows.Move(Width() - depth, Height() - length, depth, length);
        default: return;
    }
}

void ctlTabStrip::CheckRows() {
    if (TabCount() == 0) return;
    Guard(L"CheckRows", [&] {
        m_Arrows.SetMax(Narrow<short>(TabCount()));
        Canvas().SetFont(Font());
        std::vector<TabSize> sizes;
        for (long position = 1; position <= TabCount(); ++position) sizes.push_back(Measure(position));
        m_Layout = LayOutTabs(m_Settings, {Width(), Height()}, sizes, m_Arrows.Value());
        ApplyLayout();
        m_Arrows.SetVisible(m_Layout.NeedsArrows);
    });
}

TabSize ctlTabStrip::Measure(long position) {
    const TabPtr tab = TabAt(position);
    if (!tab->Visible) return std::nullopt;
    long width = 0;
    Guard(L"GetTabWidth", [&] { width = GetTabWidth(*tab, StateOf(position), m_Settings, Canvas()); });
    return SIZE{width, MeasureHeight(*tab)};
}

long ctlTabStrip::MeasureHeight(const Tab& tab) {
    long height = 0;
    Guard(L"GetTabHeight", [&] { height = GetTabHeight(tab, m_Settings, Canvas()); });
    return height;
}

void ctlTabStrip::ApplyLayout() {
    long position = 0;
    for (const TabGeometry& geometry : m_Layout.Tabs) {
        if (const TabPtr tab = TabAt(++position)) static_cast<TabGeometry&>(*tab) = geometry;
    }
}

// When the pointer has only moved on from a former hot tab, the tabs that it did not touch stay as they are.
void ctlTabStrip::Repaint(std::optional<long> formerHotTab) {
    if (!m_Loaded) return;
    const auto alive = KeepAlive();
    Guard(L"Redraw", [&] {
        Canvas().SetFont(Font());
        if (Visible() && !formerHotTab) Canvas().Clear(BackColor());
        if (!ParentAmbient().UserMode) {
            DrawPlaceholder();
        } else if (TabCount() > 0 && m_Settings.HasKnownPlacement()) {
            DrawStrip(formerHotTab);
        }
    });
    Present();
}

void ctlTabStrip::DrawPlaceholder() {
    Canvas().Frame({0, 0, Width() - 1, Height() - 1}, SystemColor(COLOR_BTNSHADOW));
    Canvas().Text(Name(), {kPlaceholderInset, kPlaceholderInset, Width(), Height()},
                  DT_SINGLELINE | DT_NOPREFIX, SystemColor(COLOR_BTNTEXT));
}

void ctlTabStrip::DrawStrip(std::optional<long> formerHotTab) {
    const TabPainter painter(Canvas(), m_Settings, m_ColorTable);
    m_Client = painter.ClientBeside(*InnermostTab());
    if (!Visible()) return;

    const long front = FrontPosition();
    const TabPtr frontTab = TabAt(front);
    if (formerHotTab) {
        DrawTab(painter, *formerHotTab);
        DrawTab(painter, m_HotTab);
    } else {
        for (long position = 1; position <= TabCount(); ++position) {
            if (position != front) DrawTab(painter, position);
        }
    }
    DrawTab(painter, front);
    painter.DrawClient(m_Client, *frontTab, LooksSelected(front));

    const TabPtr hotTab = TabAt(m_HotTab);
    if (HotTracking() && hotTab && (m_HotTab != front || !m_SelectedTab))
        painter.DrawTracking(*hotTab, false);
    if (m_SelectedTab) painter.DrawTracking(*frontTab, true);
    if (Shadow()) painter.DrawShadow(m_Client.Rect);
}

void ctlTabStrip::DrawTab(const TabPainter& painter, long position) {
    const TabPtr tab = TabAt(position);
    if (!tab || !tab->Visible) return;
    Guard(L"DrawTab", [&] {
        painter.DrawTab(*tab, tab->Enabled ? StateOf(position) : TabState::Disabled, LooksSelected(position));
    });
}

// The tab painted over its neighbours: the selected one, or what stands nearest to it.
long ctlTabStrip::FrontPosition() const {
    return std::max(std::min(m_SelectedTab ? m_SelectedTab->Index : 1, TabCount()), 1L);
}

bool ctlTabStrip::LooksSelected(long position) const {
    const TabPtr tab = TabAt(position);
    return m_SelectedTab && position == FrontPosition() && tab && tab->Enabled && Enabled();
}

// A tab of the row next to the client area. A single row may start with a hidden tab, which lies nowhere.
TabPtr ctlTabStrip::InnermostTab() const {
    if (m_Layout.Rows.empty()) throw Failure(kSubscriptOutOfRange);
    TabPtr first = Tabs().Item(m_Layout.Rows.front().FirstTab);
    if (!first) throw Failure(kObjectNotSet);
    if (first->Row != 0) return first;
    for (const TabPtr& tab : m_Tabs.Items()) {
        if (tab->Row != 0) return tab;
    }
    return first;
}

}  // namespace tolvan
