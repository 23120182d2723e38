#pragma once

#include <deque>
#include <memory_resource>
#include <string>

#include "platform/base/KeyIndex.h"
#include "voDizevareVodi/files/Bytes.h"

namespace tolvan {

// The keys met so far in a file, compared as the grid compares them. They lie in a few large blocks, since
// the system's heap slows down with many small ones.
class KeySet {
public:
    // False when the key has been met before.
    bool Insert(std::wstring_view key) {
        m_Index.MakeRoomFor(m_Entries.size() + 1);
        return m_Index.Insert(m_Entries.emplace_back(Entry{std::pmr::wstring(key, &m_Memory)}));
    }
    void RequireNew(std::wstring_view key) {
        if (!Insert(key)) RefuseKeyAgain(key);
    }
    bool Holds(std::wstring_view key) const { return m_Index.Find(key) != nullptr; }
    // Spares the index growing step by step, each step a walk over all of it.
    void MakeRoomFor(size_t count) { m_Index.MakeRoomFor(count); }
    void Prefetch(std::wstring_view key) const { m_Index.Prefetch(key); }

private:
    struct Entry {
        std::pmr::wstring first;
    };

    std::pmr::monotonic_buffer_resource m_Memory;
    std::pmr::deque<Entry> m_Entries{&m_Memory};
    KeyIndex<Entry> m_Index;
};

}  // namespace tolvan
