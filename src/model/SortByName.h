#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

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

// The same steps for names that are texts. Each name's first characters after those that all names share are
// packed into numbers, which decide most comparisons without reading the name: a sort of thousands of names
// spends its time waiting for the memory that they are in.
template <class Entry>
void SortByTextName(std::span<Entry> entries) {
    if (entries.empty()) return;
    const std::wstring_view first = entries[0].Name;
    size_t shared = first.size();
    for (const Entry& entry : entries) {
        const std::wstring_view name = entry.Name;
        size_t same = 0;
        while (same < shared && same < name.size() && name[same] == first[same]) ++same;
        shared = same;
    }
    // Eight characters, the first one highest; a name that ends early reads as followed by zeros, and only
    // equal numbers are decided by the names.
    struct Packed {
        std::uint64_t Head;
        std::uint64_t Tail;
        size_t Offset;
    };
    const auto pack = [](std::wstring_view name, size_t from) {
        std::uint64_t number = 0;
        for (size_t at = from; at < from + 4; ++at) number = number << 16 | (at < name.size() ? name[at] : 0);
        return number;
    };
    std::vector<Packed> packed(entries.size());
    for (size_t offset = 0; offset < entries.size(); ++offset) {
        const std::wstring_view name = entries[offset].Name;
        packed[offset] = {pack(name, shared), pack(name, shared + 4), offset};
    }
    SortByName(std::span(packed), [&](const Packed& a, const Packed& b) {
        if (a.Head != b.Head) return a.Head < b.Head;
        return a.Tail != b.Tail ? a.Tail < b.Tail : entries[a.Offset].Name < entries[b.Offset].Name;
    });
    std::vector<Entry> sorted;
    sorted.reserve(entries.size());
    for (const Packed& each : packed) sorted.push_back(entries[each.Offset]);
    std::ranges::copy(sorted, entries.begin());
}

}  // namespace tolvan
