#include "model/SortByName.h"
#include "model/SortByTextName.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace tolvan {
namespace {

TEST(SortByName, GoesByCharacterCodeAndSwapsEqualNames) {
    struct Entry {
        std::wstring Name;
        wchar_t Key;
    };
    const auto sortedKeys = [](std::vector<Entry> entries) {
        SortByName(std::span(entries));
        std::wstring keys;
        for (const Entry& entry : entries) keys += entry.Key;
        return keys;
    };
    EXPECT_EQ(sortedKeys({{L"b", '1'}, {L"B", '2'}, {L"a", '3'}, {L"A", '4'}}), L"4231");
    EXPECT_EQ(sortedKeys({{L"x", '1'}, {L"x", '2'}}), L"21");
    EXPECT_EQ(sortedKeys({{L"x", '1'}, {L"x", '2'}, {L"x", '3'}, {L"x", '4'}}), L"3412");
    EXPECT_EQ(sortedKeys({}), L"");
}

// Texts must come out exactly as the plain sort puts them: names of few letters, with zeros, shared
// beginnings, ends within and beyond the packed characters, in every other round with no two names equal.
TEST(SortByName, TextNamesComeOutInTheSameOrder) {
    struct Entry {
        std::wstring Name;
        int Id;
        bool operator==(const Entry&) const = default;
    };
    std::mt19937 random(7);
    for (int round = 0; round < 600; ++round) {
        const std::wstring shared(random() % 3, L'x');
        std::set<std::wstring> seen;
        std::vector<Entry> entries;
        for (int id = 0; id < 200; ++id) {
            std::wstring name = shared;
            for (unsigned length = random() % 13; length > 0; --length) name += L"\0ab\xFFFF"[random() % 4];
            if (seen.insert(name).second || round % 2 == 0) entries.push_back({name, id});
        }
        std::vector<Entry> packed = entries;
        SortByName(std::span(entries));
        SortByTextName(std::span(packed));
        ASSERT_EQ(packed, entries) << round;
    }
}

// Names that rise to the middle and fall again make every middle entry a poor pivot.
TEST(SortByName, StaysFastOnItsWorstInput) {
    static long long comparisons = 0;
    struct CountedName {
        int Rank;
        bool operator==(const CountedName&) const = default;
        auto operator<=>(const CountedName& other) const {
            ++comparisons;
            return Rank <=> other.Rank;
        }
    };
    struct Entry {
        CountedName Name;
    };
    constexpr int kCount = 100'000;
    std::vector<Entry> entries;
    for (int i = 0; i < kCount; ++i) entries.push_back({std::min(i, kCount - i)});

    SortByName(std::span(entries));
    EXPECT_LT(comparisons, 200LL * kCount);
    EXPECT_TRUE(std::ranges::is_sorted(entries, {}, &Entry::Name));
}

}  // namespace
}  // namespace tolvan
