#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tolvan {

// Counts in a row, each of which may change: the sum of those before one, and which of them holds the n-th
// unit of their sum, each in steps of the logarithm of their number. A binary indexed tree: node n holds the
// sum of the counts that its lowest bit spans, ending with count n - 1.
class CountTree {
public:
    struct Place {
        size_t Count;   // Which count.
        size_t Offset;  // Which of its units.
    };

    size_t Size() const { return m_Sums.empty() ? 0 : m_Sums.size() - 1; }
    size_t Total() const { return Before(Size()); }

    template <class CountOf>
    void Build(size_t size, const CountOf& countOf) {
        std::vector<std::uint32_t> sums(size + 1);
        for (size_t node = 1; node <= size; ++node) {
            sums[node] += static_cast<std::uint32_t>(countOf(node - 1));
            if (const size_t parent = node + Lowest(node); parent <= size) sums[parent] += sums[node];
        }
        m_Sums = std::move(sums);
    }
    void Clear() { m_Sums = {}; }
    // So that Append cannot fail.
    void MakeRoomFor(size_t size) {
        if (m_Sums.capacity() < size + 1) m_Sums.reserve(2 * size + 1);
    }

    void Append(size_t count) {
        if (m_Sums.empty()) m_Sums.push_back(0);
        const size_t node = m_Sums.size();
        m_Sums.push_back(static_cast<std::uint32_t>(count + Before(node - 1) - Before(node - Lowest(node))));
    }
    // No other node counts the last one.
    void RemoveLast() {
        m_Sums.pop_back();
        if (m_Sums.size() == 1) m_Sums.clear();
    }
    void Change(size_t at, std::ptrdiff_t by) {
        for (size_t node = at + 1; node < m_Sums.size(); node += Lowest(node))
            m_Sums[node] += static_cast<std::uint32_t>(by);
    }

    // The sum of the counts before this one.
    size_t Before(size_t at) const {
        size_t sum = 0;
        for (size_t node = at; node > 0; node -= Lowest(node)) sum += m_Sums[node];
        return sum;
    }
    // The unit must lie below the total.
    Place Find(size_t unit) const {
        size_t at = 0;
        for (size_t step = std::bit_floor(Size()); step > 0; step /= 2) {
            if (at + step < m_Sums.size() && m_Sums[at + step] <= unit) {
                at += step;
                unit -= m_Sums[at];
            }
        }
        return {at, unit};
    }

private:
    static size_t Lowest(size_t node) { return node & (~node + 1); }

    std::vector<std::uint32_t> m_Sums;  // By node, from 1.
};

}  // namespace tolvan
