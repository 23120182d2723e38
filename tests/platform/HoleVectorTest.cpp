#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/base/HoleVector.h"

namespace tolvan {
namespace {

// Every step is checked against a plain vector: removals at any place, with and without a tree of counts in
// use, additions at the end and insertions between them, and reading the whole, which closes the holes up.
TEST(HoleVector, PositionsFollowMixedRemovalsAndAdditions) {
    HoleVector<int> holes;
    std::vector<int> plain;
    std::uint32_t seed = 12345;
    const auto next = [&](std::uint32_t below) {
        seed = seed * 1'103'515'245 + 12'345;
        return (seed >> 8) % below;
    };
    int added = 0;
    for (int step = 0; step < 4'000; ++step) {
        const std::uint32_t choice = next(10);
        if (choice < 3 || plain.empty()) {
            holes.MakeRoomFor(1);
            holes.PushBack(++added);
            plain.push_back(added);
        } else if (choice < 7) {
            // Often near the end, where a removal takes the holes before it along.
            const auto size = static_cast<std::uint32_t>(plain.size());
            const size_t position = next(2) == 0 ? size - 1 - next(std::min(size, 3U)) : next(size);
            EXPECT_EQ(holes.Erase(holes.SlotAt(position)), plain[position]);
            plain.erase(plain.begin() + static_cast<ptrdiff_t>(position));
        } else if (choice < 9) {
            const size_t position = next(static_cast<std::uint32_t>(plain.size() + 1));
            holes.MakeRoomFor(1);
            holes.Insert(position, ++added);
            plain.insert(plain.begin() + static_cast<ptrdiff_t>(position), added);
        } else if (step % 3 == 0) {
            holes.Compact();
            ASSERT_EQ(holes.Entries(), plain);
        }
        ASSERT_EQ(holes.Count(), plain.size()) << step;
        ASSERT_TRUE(holes.Slots() == 0 || holes[holes.Slots() - 1]) << step;
        // Some positions, and the last one, which a tree that lost count of the slots at the end gets wrong.
        for (size_t position = 0; position < plain.size(); position += 1 + plain.size() / 7) {
            for (const size_t at : {position, plain.size() - 1}) {
                const size_t slot = holes.SlotAt(at);
                ASSERT_EQ(holes[slot], plain[at]) << step;
                ASSERT_EQ(holes.PositionOf(slot), at) << step;
            }
        }
    }
    holes.Compact();
    EXPECT_EQ(holes.Entries(), plain);
    EXPECT_EQ(holes.Holes(), 0U);
}

TEST(HoleVector, AnInsertionClosesTheHolesUpFirst) {
    HoleVector<int> holes;
    holes.MakeRoomFor(4);
    for (const int value : {1, 2, 3, 4}) holes.PushBack(value);
    holes.Erase(holes.SlotAt(1));
    holes.Erase(holes.SlotAt(2));
    EXPECT_EQ(holes.Slots(), 3U);  // The hole at the end goes at once.
    holes.MakeRoomFor(1);
    holes.Insert(1, 5);
    EXPECT_EQ(holes.Entries(), (std::vector<int>{1, 5, 3}));
    EXPECT_EQ(holes.SlotAt(2), 2U);
}

}  // namespace
}  // namespace tolvan
