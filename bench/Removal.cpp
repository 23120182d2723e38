#include "bench/Removal.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "TolvanPropertyList.h"
#include "bench/Yardsticks.h"

namespace tolvan::bench {
namespace {

constexpr int kEvery = 10;  // Every tenth row goes, as a host's filter might pick them.
constexpr int kRemoved = kMany / kEvery;
constexpr double kBound = 3;

struct RemovalTimes {
    double Add;     // Milliseconds for all kMany additions.
    double Remove;  // For all kRemoved removals.
};

// Late-bound, with each member's name looked up once, as a compiled host calls. Each round takes a new grid.
RemovalTimes TimeGridRemoval(host::Form& form, bool oneCategory) {
    const LateBound grid = LateBound::Create(L"TolvanPropertyList.voDizevareVodi");
    if (!grid) throw Failure(kCannotCreateObject);
    const ComPtr<host::Site> site = form.Embed(grid.Dispatch(), kBounds, {.Listen = false});
    grid.Put(L"OrderStyle", oneCategory ? cCategorical : cAlphabetical);
    grid.Put(L"ShowDescription", false);
    const Variant category = oneCategory ? Variant(L"c") : Variant::Missing();
    if (oneCategory) LateBound(grid.Get(L"Categories")).Call(L"Add", {category, category});

    const LateBound properties(grid.Get(L"Properties"));
    const DISPID add = properties.Find(L"Add");
    const DISPID remove = properties.Find(L"Remove");
    RemovalTimes times{};
    times.Add = Time([&] {
        for (int row = 0; row < kMany; ++row) {
            const auto& [name, value] = TextsOf(row);
            properties.Call(add, {name, name, value, Variant::Missing(), Variant(cActionEdit), category});
        }
    });
    grid.Call(L"Update");
    times.Remove = Time([&] {
        for (int row = 0; row < kMany; row += kEvery) properties.Call(remove, {TextsOf(row).Name});
    });
    if (properties.Get(L"Count").ToInt32() != kMany - kRemoved) throw Failure(kInternalError, L"Not removed");
    grid.Call(L"Update");
    site->Close();
    return times;
}

// The same rows, from the system's list view: each by its position, which the list view finds at once.
double TimeListViewRemoval(host::Form& form) {
    const ListView list(form);
    list.Fill(kMany);
    HWND window = list.Window();
    SendMessageW(window, WM_SETREDRAW, FALSE, 0);  // As the grid repaints only at Update.
    const double time = Time([&] {
        for (int row = 0, gone = 0; row < kMany; row += kEvery, ++gone)
            ListView_DeleteItem(window, row - gone);
    });
    SendMessageW(window, WM_SETREDRAW, TRUE, 0);
    return time;
}

}  // namespace

void PrintRemovals(host::Form& form, Report& report) {
    double list = 1e300;
    for (int round = 0; round < kRounds; ++round) list = std::min(list, TimeListViewRemoval(form));
    report.Heading(
        "removing every tenth of 100,000 properties one by one by key, late-bound with each name "
        "looked up once, per removal against one addition, best of " +
        std::to_string(kRounds));
    for (const bool oneCategory : {false, true}) {
        RemovalTimes best{1e300, 1e300};
        for (int round = 0; round < kRounds; ++round) {
            const RemovalTimes times = TimeGridRemoval(form, oneCategory);
            best = {std::min(best.Add, times.Add), std::min(best.Remove, times.Remove)};
        }
        report.Ratio(oneCategory ? "removal, one category" : "removal, alphabetical",
                     best.Remove * 1000 / kRemoved, "one Properties.Add", best.Add * 1000 / kMany, kBound,
                     "us");
    }
    char note[80];
    std::snprintf(note, sizeof note, "the list view deletes each of the same rows in %.2f us",
                  list * 1000 / kRemoved);
    report.Note(note);
}

}  // namespace tolvan::bench
