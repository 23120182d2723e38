#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/CountTree.h"

namespace tolvan {

// A vector whose entries are erased in constant time: an erased entry leaves a hole, an entry that converts
// to false, and the holes are closed up at once only when the whole vector is read or most of it is holes.
// Positions count the entries alone; while there are holes, a tree of counts turns them into slots. A tree,
// once made, follows every change to the slots or is let go.
template <class T>
class HoleVector {
public:
    size_t Count() const { return m_Slots.size() - m_Holes; }
    size_t Holes() const { return m_Holes; }
    // Slots run from 0 to Slots() - 1; the last one is never a hole.
    size_t Slots() const { return m_Slots.size(); }
    T& operator[](size_t slot) { return m_Slots[slot]; }
    const T& operator[](size_t slot) const { return m_Slots[slot]; }

    // So that adding as many entries cannot fail.
    void MakeRoomFor(size_t count) {
        const size_t slots = m_Slots.size() + count;
        if (m_Slots.capacity() < slots) m_Slots.reserve(std::max(slots, 2 * m_Slots.size() + 1));
        if (m_Counted) m_Tree.MakeRoomFor(slots);
    }
    // There must be room.
    void PushBack(T entry) {
        m_Slots.push_back(std::move(entry));
        if (m_Counted) m_Tree.Append(1);
    }

    // Hands the entry back, so that the caller decides when it dies.
    T Erase(size_t slot) {
        T erased = std::exchange(m_Slots[slot], T{});
        ++m_Holes;
        if (m_Counted) m_Tree.Change(slot, -1);
        while (!m_Slots.empty() && !m_Slots.back()) {
            m_Slots.pop_back();
            --m_Holes;
            if (m_Counted) m_Tree.RemoveLast();
        }
        return erased;
    }

    // Positions are those of the entries, from 0.
    size_t SlotAt(size_t position) const { return m_Holes == 0 ? position : Tree().Find(position).Count; }
    size_t PositionOf(size_t slot) const { return m_Holes == 0 ? slot : Tree().Before(slot); }

    // Closes the holes up, and tells whether any entry moved: its owner then finds each in a slot of its own.
    bool Compact() {
        if (m_Holes == 0) return false;
        std::erase_if(m_Slots, [](const T& entry) { return !entry; });
        m_Holes = 0;
        LetTreeGo();
        return true;
    }
    // The entries in order, once Compact has closed the holes up.
    std::vector<T>& Entries() { return m_Slots; }
    const std::vector<T>& Entries() const { return m_Slots; }

    // Compacts first; the owner renumbers the entries after the place. A removal at the end may have taken
    // the last hole and left a tree, which cannot follow the slots that move.
    void Insert(size_t position, T entry) {
        Compact();
        LetTreeGo();
        m_Slots.insert(m_Slots.begin() + static_cast<ptrdiff_t>(position), std::move(entry));
    }

    std::vector<T> Clear() {
        m_Holes = 0;
        LetTreeGo();
        return std::exchange(m_Slots, {});
    }

private:
    // Made at the first look-up by position after a removal.
    const CountTree& Tree() const {
        if (!m_Counted) {
            m_Tree.Build(m_Slots.size(), [&](size_t slot) { return m_Slots[slot] ? 1 : 0; });
            m_Counted = true;
        }
        return m_Tree;
    }
    void LetTreeGo() {
        m_Counted = false;
        m_Tree.Clear();
    }

    std::vector<T> m_Slots;
    size_t m_Holes = 0;
    mutable CountTree m_Tree;
    mutable bool m_Counted = false;
};

}  // namespace tolvan
