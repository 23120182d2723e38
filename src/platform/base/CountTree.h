#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace tolvan {

// Counts which slots of a sequence are in use: how many are before a slot, and which slot is the n-th in
// use, each in logarithmic time. A tree of partial sums, each node the sum of the slots that its lowest bit
// spans.
class CountTree {
public:
    size_t Slots() const { return m_Sums.empty() ? 0 : m_Sums.size() - 1; }

    template <class InUse>
    void Build(size_t slots, const InUse& inUse) {
        std::vector<std::uint32_t> sums(slots + 1);
        for (size_t node = 1; node <= slots; ++node) {
            sums[node] += inUse(node - 1) ? 1 : 0;
            if (const size_t parent = node + Lowest(node); parent <= slots) sums[parent] += sums[node];
        }
        m_Sums = std::move(sums);
    }
    void Clear() { m_Sums = {}; }
    // So that Append cannot fail.
    void MakeRoomFor(size_t slots) {
        if (m_Sums.capacity() < slots + 1) m_Sums.reserve(2 * slots + 1);
    }

    void Append(bool inUse) {
        if (m_Sums.empty()) m_Sums.push_back(0);
        const size_t node = m_Sums.size();
        m_Sums.push_back(
            static_cast<std::uint32_t>((inUse ? 1 : 0) + Before(node - 1) - Before(node - Lowest(node))));
    }
    // The last slot leaves; no other node counts it.
    void RemoveLast() {
        m_Sums.pop_back();
        if (m_Sums.size() == 1) m_Sums.clear();
    }
    // A slot in use is in use no longer.
    void Free(size_t slot) {
        for (size_t node = slot + 1; node < m_Sums.size(); node += Lowest(node)) --m_Sums[node];
    }

    // The slots in use before the slot.
    size_t Before(size_t slot) const {
        size_t count = 0;
        for (size_t node = slot; node > 0; node -= Lowest(node)) count += m_Sums[node];
        return count;
    }
    // The slot of the entry in use that has as many before it; there must be one.
    size_t SlotOf(size_t position) const {
        size_t slot = 0;
        for (size_t step = std::bit_floor(Slots()); step > 0; step /= 2) {
            if (slot + step < m_Sums.size() && m_Sums[slot + step] <= position) {
                slot += step;
                position -= m_Sums[slot];
            }
        }
        return slot;
    }

private:
    static size_t Lowest(size_t node) { return node & (~node + 1); }

    std::vector<std::uint32_t> m_Sums;  // By node, from 1; node n ends with slot n - 1.
};

}  // namespace tolvan
