#pragma once

#include <array>
#include <cstddef>

namespace tolvan {

// How many keys ahead a walk over many of them starts their look-ups.
inline constexpr size_t kPrefetchAhead = 8;

// Hands on each item of a stream a few items late, so that whoever pushes an item can start its look-up that
// long before it is handled. It keeps no more than those few, however long the stream.
template <class Item, size_t kAhead = kPrefetchAhead>
class Lookahead {
public:
    // Handles the item pushed kAhead items before this one, if any.
    template <class Handle>
    void Push(const Item& item, Handle&& handle) {
        Item& slot = m_Items[m_Pushed++ % kAhead];
        if (m_Pushed > kAhead) handle(slot);
        slot = item;
    }

    // Handles the items still held, in their order.
    template <class Handle>
    void Finish(Handle&& handle) {
        for (size_t at = m_Pushed > kAhead ? m_Pushed - kAhead : 0; at < m_Pushed; ++at)
            handle(m_Items[at % kAhead]);
        m_Pushed = 0;
    }

private:
    std::array<Item, kAhead> m_Items{};
    size_t m_Pushed = 0;
};

}  // namespace tolvan
