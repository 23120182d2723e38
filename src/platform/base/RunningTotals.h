#pragma once

#include <bit>
#include <cstddef>
#include <span>
#include <vector>

namespace tolvan {

// Counts in a row, each of which may change, and which of them holds the n-th unit of their sum: both in
// steps of the logarithm of their number (a binary indexed tree).
class RunningTotals {
public:
    struct Place {
        size_t Count;   // Which count.
        size_t Offset;  // Which of its units.
    };

    RunningTotals() = default;
    explicit RunningTotals(std::span<const size_t> counts) : m_Tree(counts.size() + 1) {
        for (size_t at = 1; at < m_Tree.size(); ++at) {
            m_Tree[at] += counts[at - 1];
            m_Total += counts[at - 1];
            if (const size_t parent = at + (at & -at); parent < m_Tree.size()) m_Tree[parent] += m_Tree[at];
        }
    }

    size_t Total() const { return m_Total; }

    void Change(size_t count, ptrdiff_t by) {
        m_Total += static_cast<size_t>(by);
        for (size_t at = count + 1; at < m_Tree.size(); at += at & -at) m_Tree[at] += static_cast<size_t>(by);
    }

    // The sum of the counts before this one.
    size_t Before(size_t count) const {
        size_t sum = 0;
        for (size_t at = count; at > 0; at -= at & -at) sum += m_Tree[at];
        return sum;
    }

    // The unit must lie below the total.
    Place Find(size_t unit) const {
        size_t at = 0;
        for (size_t step = std::bit_floor(m_Tree.size()); step > 0; step /= 2) {
            if (at + step < m_Tree.size() && m_Tree[at + step] <= unit) {
                at += step;
                unit -= m_Tree[at];
            }
        }
        return {at, unit};
    }

private:
    std::vector<size_t> m_Tree;  // From 1: each holds the sum of the counts that its lowest bit spans.
    size_t m_Total = 0;
};

}  // namespace tolvan
