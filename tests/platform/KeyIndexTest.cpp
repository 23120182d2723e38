#include <gtest/gtest.h>

#include <cstdint>
#include <cwctype>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/base/KeyIndex.h"

namespace tolvan {
namespace {

using Entry = std::pair<std::wstring, int>;

std::wstring Folded(std::wstring key) {
    for (wchar_t& character : key) character = static_cast<wchar_t>(std::towupper(character));
    return key;
}

// Every step is checked against a map of the folded keys. Tables stay small, so that runs of taken slots
// often reach past the last slot and go on at the first, where an erasure must place the run anew; now and
// then the table grows, and every key is looked for in whatever case.
TEST(KeyIndex, FindsWhatAFoldedMapFindsThroughErasuresAndGrowth) {
    std::uint32_t seed = 2024;
    const auto next = [&](std::uint32_t below) {
        seed = seed * 1'103'515'245 + 12'345;
        return (seed >> 8) % below;
    };
    const auto anyCase = [&](std::wstring key) {
        for (wchar_t& character : key) {
            if (next(2) == 0) character = static_cast<wchar_t>(std::towupper(character));
        }
        return key;
    };
    for (int round = 0; round < 40; ++round) {
        KeyIndex<Entry> index;
        std::map<std::wstring, std::unique_ptr<Entry>> plain;
        const std::uint32_t keys = 6 + next(60);  // Names to draw from: few, so that many come again.
        for (int step = 0; step < 600; ++step) {
            const std::wstring key = anyCase(L"k" + std::to_wstring(next(keys)));
            const auto listed = plain.find(Folded(key));
            if (next(3) != 0 && listed == plain.end()) {
                if (next(8) == 0) index.MakeRoomFor(plain.size() + 1 + next(40));
                index.MakeRoomFor(plain.size() + 1);
                auto entry = std::make_unique<Entry>(key, step);
                ASSERT_TRUE(index.Insert(*entry)) << round << ' ' << step;
                plain.emplace(Folded(key), std::move(entry));
            } else if (listed != plain.end()) {
                Entry again(anyCase(listed->second->first), -1);
                index.MakeRoomFor(plain.size() + 1);
                ASSERT_FALSE(index.Insert(again));
                index.Erase(*listed->second);
                plain.erase(listed);
            }
            ASSERT_EQ(index.Count(), plain.size());
            for (std::uint32_t name = 0; name < keys; ++name) {
                const std::wstring looked = anyCase(L"k" + std::to_wstring(name));
                const auto expected = plain.find(Folded(looked));
                ASSERT_EQ(index.Find(looked), expected == plain.end() ? nullptr : expected->second.get())
                    << round << ' ' << step << ' ' << name;
            }
        }
    }
}

}  // namespace
}  // namespace tolvan
