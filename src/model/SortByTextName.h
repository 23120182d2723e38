#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <span>
#include <string_view>
#include <vector>

#include "model/SortByName.h"

namespace tolvan {

// A name's first eight characters after those that all names share, the first one highest, as two numbers;
// a name that ends early reads as followed by zeros. Only equal numbers need the names themselves.
struct PackedName {
    std::uint64_t Head;
    std::uint64_t Tail;
    size_t Offset;  // Of the entry.
};

template <class Entry>
std::vector<PackedName> PackNames(std::span<const Entry> entries) {
    const std::wstring_view first = entries[0].Name;
    size_t shared = first.size();
    for (const Entry& entry : entries) {
        const std::wstring_view name = entry.Name;
        size_t same = 0;
        while (same < shared && same < name.size() && name[same] == first[same]) ++same;
        shared = same;
    }
    const auto pack = [](std::wstring_view name, size_t from) {
        std::uint64_t number = 0;
        for (size_t at = from; at < from + 4; ++at) number = number << 16 | (at < name.size() ? name[at] : 0);
        return number;
    };
    std::vector<PackedName> packed(entries.size());
    for (size_t offset = 0; offset < entries.size(); ++offset) {
        const std::wstring_view name = entries[offset].Name;
        packed[offset] = {pack(name, shared), pack(name, shared + 4), offset};
    }
    return packed;
}

// Stable, by Head, a byte at a time from the lowest; a byte that all names share costs one count.
inline void SortByHead(std::vector<PackedName>& names) {
    std::vector<PackedName> moved(names.size());
    for (int shift = 0; shift < 64; shift += 8) {
        std::array<size_t, 257> starts{};
        for (const PackedName& name : names) ++starts[(name.Head >> shift & 0xFF) + 1];
        if (std::ranges::find(starts, names.size()) != starts.end()) continue;
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        for (const PackedName& name : names) moved[starts[name.Head >> shift & 0xFF]++] = name;
        names.swap(moved);
    }
}

// SortByName's order for names that are texts, in a fraction of its time: a sort of many names spends it
// waiting for the memory that they are in. When no two names are equal, every correct sort gives that one
// order, so the packed numbers are sorted by their bytes and only runs of equal numbers compare names. Equal
// names take SortByName's very steps instead, from the entries' own order, since those decide their order.
// Tells whether there were any.
template <class Entry>
bool SortByTextName(std::span<Entry> entries) {
    if (entries.size() < 2) return false;
    std::vector<PackedName> packed = PackNames(std::span<const Entry>(entries));
    const auto less = [&](const PackedName& a, const PackedName& b) {
        if (a.Head != b.Head) return a.Head < b.Head;
        return a.Tail != b.Tail ? a.Tail < b.Tail : entries[a.Offset].Name < entries[b.Offset].Name;
    };
    SortByHead(packed);
    bool equalNames = false;
    for (auto run = packed.begin(); run != packed.end() && !equalNames;) {
        const auto end =
            std::find_if(run, packed.end(), [&](const PackedName& name) { return name.Head != run->Head; });
        std::sort(run, end, less);
        equalNames =
            std::adjacent_find(run, end, [&](const auto& a, const auto& b) { return !less(a, b); }) != end;
        run = end;
    }
    if (equalNames) {
        std::ranges::sort(packed, {}, &PackedName::Offset);
        SortByName(std::span(packed), less);
    }
    // Each entry is read on its own, so that the reads wait for the memory together.
    std::vector<Entry> placed;
    placed.reserve(entries.size());
    for (const PackedName& name : packed) placed.push_back(entries[name.Offset]);
    std::ranges::copy(placed, entries.begin());
    return equalNames;
}

}  // namespace tolvan
