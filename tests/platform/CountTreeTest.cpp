#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/base/CountTree.h"

namespace tolvan {
namespace {

// The count that holds the unit, and which of its units it is, the plainest way.
CountTree::Place PlainFind(const std::vector<size_t>& counts, size_t unit) {
    size_t at = 0;
    while (unit >= counts[at]) unit -= counts[at++];
    return {at, unit};
}

// Every step is checked against a vector of counts: a tree built from counts of every size, then changed,
// added to and shortened at the end, with every sum before a count and every unit of the total found.
TEST(CountTree, AnswersAsAVectorOfCountsDoes) {
    std::uint32_t seed = 77;
    const auto next = [&](std::uint32_t below) {
        seed = seed * 1'103'515'245 + 12'345;
        return (seed >> 8) % below;
    };
    for (int round = 0; round < 60; ++round) {
        std::vector<size_t> counts(next(40));
        for (size_t& count : counts) count = next(4);
        CountTree tree;
        tree.Build(counts.size(), [&](size_t at) { return counts[at]; });
        for (int step = 0; step < 120; ++step) {
            const std::uint32_t choice = next(10);
            if (choice < 3) {
                counts.push_back(next(4));
                tree.MakeRoomFor(counts.size());
                tree.Append(counts.back());
            } else if (choice < 5 && !counts.empty()) {
                counts.pop_back();
                tree.RemoveLast();
            } else if (!counts.empty()) {
                const size_t at = next(static_cast<std::uint32_t>(counts.size()));
                const std::ptrdiff_t by =
                    counts[at] > 0 && next(2) == 0 ? -1 : static_cast<std::ptrdiff_t>(1 + next(2));
                counts[at] += by;
                tree.Change(at, by);
            }
            ASSERT_EQ(tree.Size(), counts.size()) << round << ' ' << step;
            size_t total = 0;
            for (size_t at = 0; at <= counts.size(); ++at) {
                ASSERT_EQ(tree.Before(at), total) << round << ' ' << step << ' ' << at;
                if (at < counts.size()) total += counts[at];
            }
            ASSERT_EQ(tree.Total(), total);
            for (size_t unit = 0; unit < total; ++unit) {
                const CountTree::Place found = tree.Find(unit), expected = PlainFind(counts, unit);
                ASSERT_EQ(found.Count, expected.Count) << round << ' ' << step << ' ' << unit;
                ASSERT_EQ(found.Offset, expected.Offset) << round << ' ' << step << ' ' << unit;
            }
        }
    }
}

}  // namespace
}  // namespace tolvan
