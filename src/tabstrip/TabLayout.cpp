/*
 * Places a strip's visible tabs either in as many rows as they need or in one row that can be
 * scrolled, and later turns a chosen row to the inside. Each visible tab first gets a distance
 * along its row and then one across it, from which Place makes coordinates. Rows must be broken
 * before they are justified, since that needs their lengths, and stacked last, since Place reads
 * the final widths. TurnRows works on a finished layout.
 */
#include "tabstrip/TabLayout.h"

#include <algorithm>
#include <ranges>

#include "platform/base/Numbers.h"
#include "platform/com/KeyedCollection.h"

namespace tolvan {
namespace {

constexpr float kLead = 2;  // Before the first tab of a row, and outside the outer row.
constexpr float kGap = 1;
constexpr size_t kMaxRows = 256;

// Turns one-based, inclusive positions into a span: FirstTab 3 and LastTab 5 give offset 2 and
// length 3.
std::span<TabGeometry> TabsOf(TabLayout& layout, const tTabRow& row) {
    return std::span(layout.Tabs).subspan(row.FirstTab - 1, row.LastTab - row.FirstTab + 1);
}

// Works in distances along and across the rows, and turns them into coordinates last.
class Arrangement {
public:
    Arrangement(const TabStripSettings& settings, SIZE strip, std::span<const TabSize> sizes)
        : m_Settings(settings),
          m_Width(static_cast<float>(strip.cx)),
          m_Height(static_cast<float>(strip.cy)),
          m_Usable((settings.RowsRunAcross() ? m_Width : m_Height) - kLead -
                   static_cast<float>(settings.ShadowWidth())),
          m_Count(static_cast<long>(sizes.size())) {
        // Sized once and for all, because m_Visible keeps references into this vector that a
        // reallocation would leave dangling.
        m_Layout.Tabs.resize(sizes.size());
        for (long position = 1; position <= m_Count; ++position) {
            const TabSize& size = sizes[position - 1];
            if (!size) continue;
            TabGeometry& tab = m_Layout.Tabs[position - 1];
            tab.DrawWidth = static_cast<float>(size->cx);
            tab.DrawHeight = static_cast<float>(size->cy);
            m_Visible.push_back({tab, position});
        }
    }

    TabLayout InRows() && {
        BreakIntoRows();
        if (m_Settings.TabWidthStyle == kJustifiedTabs) Justify();
        StackRows();
        return std::move(m_Layout);
    }

    TabLayout InOneRow(long firstShown) && {
        // The search relies on m_Visible being in ascending position. If `firstShown` is hidden,
        // the next visible tab starts the row.
        const auto shown = std::ranges::lower_bound(m_Visible, firstShown, {}, &VisibleTab::Position);
        float run = kLead;
        // Walks back from the first tab shown, so that the nearest one scrolled out lies just
        // before the edge: with a width of 40 it runs from -43 to -3.
        for (VisibleTab& each : std::span(m_Visible.begin(), shown) | std::views::reverse) {
            run += each.Tab.DrawWidth + kGap;
            each.Along = -run - (m_Settings.Placement == kTabsOnLeft ? 1.0F : 0.0F);
        }

        std::optional<long> overflowing;
        run = kLead;
        for (VisibleTab& each : std::span(shown, m_Visible.end())) {
            each.Along = run;
            run += each.Tab.DrawWidth + kGap;
            if (run > m_Usable && !overflowing) overflowing = each.Position;
        }

        for (const VisibleTab& each : m_Visible) {
            each.Tab.Row = 1;
            Place(each, m_Settings.Placement == kTabsOnRight ? kLead + 1 : kLead);
        }
        m_Layout.Rows = {{.FirstTab = firstShown, .LastTab = m_Count, .TabCount = m_Count}};
        // If `firstShown` is 2 and tab 5 is the first to overflow, this is 5 - 1 - 2 = 2, for tabs
        // 3 and 4.
        m_Layout.FitSpan = overflowing.value_or(m_Count + 1) - 1 - firstShown;
        m_Layout.NeedsArrows = overflowing || firstShown != 1;
        return std::move(m_Layout);
    }

private:
    struct VisibleTab {
        TabGeometry& Tab;
        long Position;
        float Along = 0;
    };

    void BreakIntoRows() {
        std::vector<tTabRow>& rows = m_Layout.Rows;
        rows.emplace_back();
        float run = kLead;
        for (VisibleTab& each : m_Visible) {
            // The count lets a tab wider than the strip have a row of its own without an empty row
            // before it. With m_Usable at 96 and three tabs of 40, the second ends at 83 and the
            // third would end at 124, so it opens row 2.
            if (rows.back().TabCount > 0 && run + each.Tab.DrawWidth > m_Usable) {
                if (rows.size() == kMaxRows) throw Failure(kSubscriptOutOfRange);
                // Hidden tabs before the next visible one stay with this row.
                rows.back().LastTab = each.Position - 1;
                rows.emplace_back();
                run = kLead;
            }
            tTabRow& row = rows.back();
            if (row.TabCount++ == 0) row.FirstTab = each.Position;
            row.LastTab = m_Count;
            row.Length = run + each.Tab.DrawWidth;
            each.Tab.Row = static_cast<long>(rows.size());
            each.Along = run;
            run = row.Length + kGap;
        }
    }

    // Shares the rest of a row equally among its tabs and shifts each by the shares before it.
    // With m_Usable at 96, two tabs of 40 and a Length of 83, the share is 6.5: the second tab
    // moves from 43 to 49.5 and ends at 96. A row that is too long gets a share of 0.
    void Justify() {
        float tabsBefore = 0;
        for (VisibleTab& each : m_Visible) {
            const tTabRow& row = m_Layout.Rows[each.Tab.Row - 1];
            if (each.Position == row.FirstTab) tabsBefore = 0;
            const float share = std::max(m_Usable - row.Length, 0.0F) / static_cast<float>(row.TabCount);
            each.Tab.DrawWidth += share;
            each.Along += share * tabsBefore++;
        }
    }

    // From the outer edge inward.
    void StackRows() {
        // Walking backward meets the last row first, so that one is outermost. With tabs 20 high,
        // rows 3, 2 and 1 lie at 2, 22 and 42.
        auto row = static_cast<long>(m_Layout.Rows.size());
        float across = kLead;
        for (const VisibleTab& each : m_Visible | std::views::reverse) {
            if (each.Tab.Row != row) across += each.Tab.DrawHeight;
            row = each.Tab.Row;
            Place(each, across);
        }
    }

    void Place(const VisibleTab& each, float across) const {
        TabGeometry& tab = each.Tab;
        const auto put = [&tab](float left, float top, float width, float height) {
            tab.Left = left;
            tab.Top = top;
            tab.DrawRect = {RoundHalfEven(left), RoundHalfEven(top), RoundHalfEven(left + width),
                            RoundHalfEven(top + height)};
        };
        const float along = each.Along;
        const float width = tab.DrawWidth;
        const float height = tab.DrawHeight;
        switch (m_Settings.Placement) {
            case kTabsOnTop: return put(along, across, width, height);
            // The 1 is taken off because the bottom edge belongs to the tab: in a strip 100 high,
            // a tab 20 high at 2 covers 77 to 97.
            case kTabsAtBottom: return put(along, m_Height - across - height - 1, width, height);
            case kTabsOnLeft: return put(across, m_Height - along - width - 1, height, width);
            default: return put(m_Width - across - height, along, height, width);
        }
    }

    const TabStripSettings& m_Settings;
    float m_Width;
    float m_Height;
    float m_Usable;  // Where a row must end.
    long m_Count;
    TabLayout m_Layout;
    std::vector<VisibleTab> m_Visible;
};

}  // namespace

TabLayout LayOutTabs(const TabStripSettings& settings, SIZE strip, std::span<const TabSize> sizes,
                     long firstShown) {
    Arrangement arrangement(settings, strip, sizes);
    return settings.MultiRow ? std::move(arrangement).InRows() : std::move(arrangement).InOneRow(firstShown);
}

void TurnRows(TabLayout& layout, const TabStripSettings& settings, long row) {
    const auto chosen = layout.Rows.begin() + static_cast<ptrdiff_t>(OffsetOf(row, layout.Rows.size()));
    const auto start = settings.RowsRunAcross() ? &RECT::top : &RECT::left;
    const auto end = settings.RowsRunAcross() ? &RECT::bottom : &RECT::right;
    const float outward = settings.Placement == kTabsOnTop || settings.Placement == kTabsOnLeft ? -1 : 1;
    // Copied before the loop, which moves this row outward unless it is the chosen one.
    const RECT innermost = TabsOf(layout, layout.Rows.front()).front().DrawRect;

    // Choosing row 3 turns rows 1 and 2 into 2 and 3, each tab moving by its own height. Edges
    // along the row stay put.
    for (long passed = 1; passed < row; ++passed) {
        for (TabGeometry& tab : TabsOf(layout, layout.Rows[passed - 1])) {
            tab.Row = passed + 1;
            for (const auto edge : {start, end}) {
                tab.DrawRect.*edge = RoundHalfEven(double{outward * tab.DrawHeight} + tab.DrawRect.*edge);
            }
        }
    }
    for (TabGeometry& tab : TabsOf(layout, *chosen)) {
        tab.Row = 1;
        for (const auto edge : {start, end}) tab.DrawRect.*edge = innermost.*edge;
    }
    std::rotate(layout.Rows.begin(), chosen, chosen + 1);
}

}  // namespace tolvan
