#pragma once

#include <algorithm>
#include <bit>
#include <span>

namespace tolvan {

// A quicksort around the middle entry, by character code. The very steps matter, since they decide the order
// of equal names. Input that would make it slow and deep is finished by the standard sort instead.
template <class Entry, class Less>
void SortByName(std::span<Entry> entries, const Less& less, ptrdiff_t low, ptrdiff_t high, int levelsLeft) {
    if (low >= high) return;
    if (levelsLeft == 0) {
        std::ranges::sort(entries.subspan(low, high - low + 1), less);
        return;
    }

    const ptrdiff_t sum = low + high;
    const Entry pivot = entries[sum / 2 + (sum % 4 == 3 ? 1 : 0)];  // A half goes to the even neighbour.
    ptrdiff_t i = low;
    ptrdiff_t j = high;
    while (i <= j) {
        while (less(entries[i], pivot)) ++i;
        while (less(pivot, entries[j])) --j;
        if (i <= j) std::swap(entries[i++], entries[j--]);
    }
    SortByName(entries, less, low, j, levelsLeft - 1);
    SortByName(entries, less, i, high, levelsLeft - 1);
}

template <class Entry, class Less>
void SortByName(std::span<Entry> entries, const Less& less) {
    SortByName(entries, less, 0, std::ssize(entries) - 1,
               16 + 3 * static_cast<int>(std::bit_width(entries.size())));
}

template <class Entry>
void SortByName(std::span<Entry> entries) {
    SortByName(entries, [](const Entry& a, const Entry& b) { return a.Name < b.Name; });
}

}  // namespace tolvan
