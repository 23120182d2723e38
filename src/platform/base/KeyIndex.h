#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Text.h"

namespace tolvan {

// Finds entries that someone else owns by their key, which Key reads, without regard to case. An entry's key
// must not change while it is in the index.
// It is one flat table with linear probing. The standard hash map chases pointers to find, to grow and to
// die, which made 100,000 keys cost far more than ten times as much as 10,000.
template <class Entry, auto Key = &Entry::first>
class KeyIndex {
public:
    Entry* Find(std::wstring_view key) const {
        return m_Slots.empty() ? nullptr : m_Slots[Probe(key, Hash(key))].Target;
    }

    // Starts to bring the key's slot into the cache, for a look-up a few hundred instructions later. A table
    // of many keys is mostly out of the cache, and a look-up that waits for it costs more than all the rest.
    void Prefetch(std::wstring_view key) const {
        if (!m_Slots.empty()) __builtin_prefetch(&m_Slots[Wrap(Hash(key))]);
    }

    // The keys in the index.
    size_t Count() const { return m_Count; }

    // Keeps at least half of the slots free.
    void MakeRoomFor(size_t count) {
        if (2 * count <= m_Slots.size()) return;
        for (const Slot& slot : std::exchange(m_Slots, std::vector<Slot>(std::bit_ceil(2 * count)))) {
            if (slot.Target) Place(slot);
        }
    }

    // False when the key is in use. There must be room.
    bool Insert(Entry& entry) {
        const std::uint32_t hash = Hash(KeyOf(entry));
        Slot& slot = m_Slots[Probe(KeyOf(entry), hash)];
        if (slot.Target) return false;
        slot = {hash, &entry};
        ++m_Count;
        return true;
    }

    // The slots behind the gap are placed anew, or a search would stop short of them.
    void Erase(const Entry& entry) {
        size_t at = Probe(KeyOf(entry), Hash(KeyOf(entry)));
        m_Slots[at] = {};
        --m_Count;
        for (at = Wrap(at + 1); m_Slots[at].Target; at = Wrap(at + 1)) Place(std::exchange(m_Slots[at], {}));
    }

private:
    struct Slot {
        std::uint32_t Hash = 0;
        Entry* Target = nullptr;
    };

    static std::wstring_view KeyOf(const Entry& entry) { return std::invoke(Key, entry); }

    // The multiplication scatters keys that count up, which would otherwise form long runs.
    static std::uint32_t Hash(std::wstring_view key) {
        constexpr std::uint64_t kGoldenRatio = 0x9E3779B97F4A7C15;
        return static_cast<std::uint32_t>(IgnoringCase{}(key)*kGoldenRatio >> 32);
    }

    size_t Wrap(size_t position) const { return position & (m_Slots.size() - 1); }

    // The key's slot, or the free one where it belongs.
    size_t Probe(std::wstring_view key, std::uint32_t hash) const {
        for (size_t at = Wrap(hash);; at = Wrap(at + 1)) {
            const Slot& slot = m_Slots[at];
            if (!slot.Target || (slot.Hash == hash && EqualsIgnoringCase(KeyOf(*slot.Target), key)))
                return at;
        }
    }

    void Place(const Slot& slot) {
        size_t at = Wrap(slot.Hash);
        while (m_Slots[at].Target) at = Wrap(at + 1);
        m_Slots[at] = slot;
    }

    std::vector<Slot> m_Slots;  // Their number is a power of two.
    size_t m_Count = 0;
};

}  // namespace tolvan
