#pragma once

#include <algorithm>
#include <memory>
#include <ranges>
#include <string>
#include <vector>

#include "platform/base/Failure.h"
#include "platform/base/KeyIndex.h"
#include "platform/com/Variant.h"

namespace tolvan {

// The 0-based offset for a host's 1-based position; fails with error 9 outside 1..count.
inline size_t OffsetOf(long position, size_t count) {
    if (position < 1 || static_cast<size_t>(position) > count) throw Failure(kSubscriptOutOfRange);
    return position - 1;
}

// What a host's index names: a text a key (error 5 when absent), a number a 1-based position (error 9 when
// outside), an object what its default value names.
template <class Find, class AtOffset>
auto ByKeyOrPosition(const Variant& index, size_t count, const Find& find, const AtOffset& atOffset)
    -> decltype(atOffset(size_t{})) {
    if (index.IsObject()) return ByKeyOrPosition(index.Plain(), count, find, atOffset);
    if (!index.IsText()) return atOffset(OffsetOf(index.ToInt32(), count));
    auto* found = find(View(index.bstrVal));
    if (!found) throw Failure(kInvalidArgument);
    return *found;
}

// Items in the order of adding, under unique keys that are compared without regard to case.
// Adding and finding take constant time, removing linear time.
template <class T>
class KeyedCollection {
public:
    using Entry = std::pair<const std::wstring, T>;

    KeyedCollection() = default;
    KeyedCollection(KeyedCollection&&) noexcept = default;
    KeyedCollection& operator=(KeyedCollection&&) noexcept = default;

    size_t Count() const { return m_Order.size(); }

    auto Items() const {
        return m_Order | std::views::transform([](const auto& entry) -> const T& { return entry->second; });
    }

    // Fails with error 457 when the key is in use.
    const Entry& Add(std::wstring key, T item) {
        if (m_Order.size() == m_Order.capacity()) m_Order.reserve(2 * m_Order.size() + 1);
        m_Index.MakeRoomFor(Count() + 1);
        auto entry = std::make_unique<Entry>(std::move(key), std::move(item));
        if (!m_Index.Insert(*entry)) throw Failure(kDuplicateKey);
        return *m_Order.emplace_back(std::move(entry));
    }

    // Null when the key is absent.
    const Entry* Find(std::wstring_view key) const { return m_Index.Find(key); }

    // A text is a key (error 5 when absent), a number a 1-based position (error 9 when outside).
    const Entry& At(const Variant& keyOrPosition) const {
        return ByKeyOrPosition(
            keyOrPosition, Count(), [&](std::wstring_view key) { return Find(key); },
            [&](size_t offset) -> const Entry& { return *m_Order[offset]; });
    }

    // Hands the item back, so that it dies only once the collection is in order again.
    T Remove(const Variant& keyOrPosition) {
        const Entry& entry = At(keyOrPosition);
        const auto position = std::ranges::find(m_Order, &entry, &std::unique_ptr<Entry>::get);
        T item = std::move((*position)->second);
        m_Index.Erase(entry);
        m_Order.erase(position);
        return item;
    }

private:
    KeyIndex<Entry> m_Index;
    std::vector<std::unique_ptr<Entry>> m_Order;
};

}  // namespace tolvan
