/*
 * Times four user actions in a small and a huge grid and pairs the results, so that a cost that
 * grows with the number of rows shows as a high ratio. TimeActions builds the grids and runs the
 * actions, each of which takes a median through TimeSteps; KeepBest then keeps the best of the
 * rounds. The actions share state in the second grid, so their order matters: the order switch
 * leaves it alphabetical and must come last.
 */
#include "bench/UserActions.h"

#include <algorithm>
#include <array>
#include <string>

#include "TolvanPropertyList.h"
#include "bench/Yardsticks.h"

namespace tolvan::bench {
namespace {

constexpr int kHuge = 1'000'000;
constexpr int kSmall = 100;
// The huge grid has 10,000 times the rows of the small one, yet may take only 3 times as long.
constexpr double kBound = 3;

// The median of a few runs: a slow step of a large grid would take minutes at TimeTypical's count.
double TimeSteps(const std::function<void()>& step) {
    // The odd count has one middle value, times[20], and the checks in ArrowKey and GlyphClick
    // rest on it too. After 41 steps the selection is one row below the first, and 41 clicks leave
    // the category the other way round; 40 would bring both back to the start and look like a
    // failure.
    std::array<double, 41> times{};
    for (double& time : times) time = Time(step);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

struct ActionTimes {
    double Arrow = 1e300;
    double Toggle = 1e300;
    double Update = 1e300;
    double Order = 1e300;
};

// A grid in categorized order; its rows are filled early-bound, in no order of their names.
class ActionGrid {
public:
    ActionGrid(host::Form& form, int rows, int categories) {
        if (!m_Grid) throw Failure(kCannotCreateObject);
        m_Site = form.Embed(m_Grid.Dispatch(), kBounds, {.Listen = false});
        m_Grid.Put(L"OrderStyle", cCategorical);
        m_Grid.Put(L"ShowDescription", false);
        Fill(rows, categories);
    }
    ~ActionGrid() { m_Site->Close(); }
    ActionGrid(const ActionGrid&) = delete;
    ActionGrid& operator=(const ActionGrid&) = delete;

    // Ten steps down from the first member and ten up, again and again, all in view.
    double ArrowKey() const {
        Press(100, 21);  // The first member, below the first header.
        const std::wstring first = SelectedKey();
        int steps = 0;
        const double time = TimeSteps(
            [&] { SendMessageW(Window(), WM_KEYDOWN, steps++ / 10 % 2 == 0 ? VK_DOWN : VK_UP, 0); });
        if (first.empty() || SelectedKey() == first) throw Failure(kInternalError, L"The keys did not walk");
        return time;
    }

    // Closes and opens the first category, again and again, and leaves it as it was for what follows.
    double GlyphClick() const {
        const LateBound first(LateBound(m_Grid.Get(L"Categories")).Call(L"Item", {Variant(1)}));
        const bool opened = first.Get(L"Opened").ToBool();
        const double time = TimeSteps([&] { Press(7, 7); });
        if (first.Get(L"Opened").ToBool() == opened) throw Failure(kInternalError, L"The glyph did nothing");
        // The 42nd click, not timed, undoes the odd one.
        Press(7, 7);
        return time;
    }

    double Update() const {
        return TimeSteps([&] { m_Grid.Call(L"Update"); });
    }

    double OrderSwitch() const {
        int switches = 0;
        return TimeSteps(
            [&] { m_Grid.Put(L"OrderStyle", switches++ % 2 == 0 ? cAlphabetical : cCategorical); });
    }

private:
    void Fill(int rows, int categories) const {
        const LateBound categoryList(m_Grid.Get(L"Categories"));
        std::vector<Variant> keys;
        for (int i = 0; i < categories; ++i) {
            const Variant& key = keys.emplace_back(L"c" + std::to_wstring(i));
            categoryList.Call(L"Add", {key, key});
        }
        const ComPtr<_voDizevareVodi> grid = Query<_voDizevareVodi>(m_Grid.Dispatch());
        ComPtr<_Properties> properties;
        Check(grid->get_Properties(properties.GetAddressOf()));
        const Variant missing = Variant::Missing();
        for (int row = 0; row < rows; ++row) {
            // The factor is a long long because 999,999 * 7919 does not fit in 32 bits. It shares
            // no divisor with 1,000,003, so the names differ for all rows below that number: row
            // 126 gives 997,794 and row 127 gives 5,710. TextsOf cannot serve here, since it holds
            // only kMany rows.
            const Variant name(L"Name " + std::to_wstring(row * 7919LL % 1'000'003));
            const Variant value(L"Value " + std::to_wstring(row));
            ComPtr<_Property> added;
            Check(properties->Add(name.bstrVal, name.bstrVal, value, missing, cActionEdit,
                                  keys[row % keys.size()], nullptr, added.GetAddressOf()));
        }
        m_Grid.Call(L"Update");
    }

    HWND Window() const { return m_Site->Window(); }

    void Press(int x, int y) const {
        SendMessageW(Window(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(Window(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    }

    // Empty when no property is selected, which ArrowKey takes for a failure.
    std::wstring SelectedKey() const {
        const Variant selected = m_Grid.Get(L"SelectedProperty");
        return selected.IsObject() ? LateBound(selected).Get(L"Key").ToText() : L"";
    }

    LateBound m_Grid = LateBound::Create(L"TolvanPropertyList.voDizevareVodi");
    ComPtr<host::Site> m_Site;
};

// One grid at a time, since two of a million rows would not fit beside each other in 32 bits.
ActionTimes TimeActions(host::Form& form, int rows) {
    ActionTimes times;
    // This temporary grid is closed at the end of the statement, before the next one is built.
    times.Arrow = ActionGrid(form, rows, 1).ArrowKey();
    // A million rows give 1,000 categories of 1,000 rows each; for 100 rows the division gives 0,
    // and max keeps the one category that Fill needs.
    const ActionGrid grid(form, rows, std::max(1, rows / 1000));
    times.Toggle = grid.GlyphClick();
    times.Update = grid.Update();
    times.Order = grid.OrderSwitch();
    return times;
}

// Each action keeps its own best, so the four may come from different rounds.
void KeepBest(ActionTimes& best, const ActionTimes& round) {
    best = {std::min(best.Arrow, round.Arrow), std::min(best.Toggle, round.Toggle),
            std::min(best.Update, round.Update), std::min(best.Order, round.Order)};
}

}  // namespace

std::vector<Comparison> CompareUserActions(host::Form& form) {
    ActionTimes huge;
    ActionTimes small;
    for (int round = 0; round < kRounds; ++round) {
        KeepBest(small, TimeActions(form, kSmall));
        KeepBest(huge, TimeActions(form, kHuge));
    }
    const std::string yardstick = "our own with 100";
    return {{"arrow key, 1 category", huge.Arrow, yardstick, small.Arrow, kBound},
            {"glyph click", huge.Toggle, yardstick, small.Toggle, kBound},
            {"Update, nothing added", huge.Update, yardstick, small.Update, kBound},
            {"OrderStyle switch", huge.Order, yardstick, small.Order, kBound}};
}

}  // namespace tolvan::bench
