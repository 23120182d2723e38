#include "bench/Removal.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>

#include "TolvanPropertyList.h"
#include "bench/Yardsticks.h"

namespace tolvan::bench {
namespace {

constexpr int kRemovalRounds = 3;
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
    InitCommonControls();
    const Owned<HWND, DestroyWindow> owner(
        CreateWindowW(WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT, 0, 0, kBounds.right,
                      kBounds.bottom, form.hwnd(), nullptr, nullptr, nullptr));
    HWND list = owner.get();
    const LVCOLUMNW column{.mask = LVCF_WIDTH, .cx = kBounds.right / 2 - 10};
    for (const int index : {0, 1}) ListView_InsertColumn(list, index, &column);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    for (int row = 0; row < kMany; ++row) {
        const auto& [name, value] = TextsOf(row);
        const LVITEMW item{.mask = LVIF_TEXT, .iItem = row, .pszText = name.bstrVal};
        ListView_InsertItem(list, &item);
        ListView_SetItemText(list, row, 1, value.bstrVal);
    }
    const double time = Time([&] {
        for (int row = 0, gone = 0; row < kMany; row += kEvery, ++gone) ListView_DeleteItem(list, row - gone);
    });
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    return time;
}

}  // namespace

bool PrintRemovals(host::Form& form) {
    double list = 1e300;
    for (int round = 0; round < kRemovalRounds; ++round) list = std::min(list, TimeListViewRemoval(form));
    std::printf(
        "removing every tenth of 100,000 properties one by one by key, late-bound with each name looked "
        "up once, per removal against one addition, best of %d:\n",
        kRemovalRounds);
    bool held = true;
    for (const bool oneCategory : {false, true}) {
        RemovalTimes best{1e300, 1e300};
        for (int round = 0; round < kRemovalRounds; ++round) {
            const RemovalTimes times = TimeGridRemoval(form, oneCategory);
            best = {std::min(best.Add, times.Add), std::min(best.Remove, times.Remove)};
        }
        const double remove = best.Remove * 1000 / kRemoved;
        const double add = best.Add * 1000 / kMany;
        const bool ok = remove <= kBound * add;
        held = held && ok;
        std::printf("  %-22s %8.2f us = %5.2f x %-24s (%8.2f us)  at most %4.2f  %s\n",
                    oneCategory ? "removal, one category" : "removal, alphabetical", remove, remove / add,
                    "one Properties.Add", add, kBound, ok ? "ok" : "MISSED");
    }
    std::printf("  the list view deletes each of the same rows in %.2f us\n", list * 1000 / kRemoved);
    return held;
}

}  // namespace tolvan::bench
