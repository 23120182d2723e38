#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/com/Results.h"

namespace tolvan {

// One of the IEnum interfaces, over values as they were when it was made. `kCopy` makes the caller's own
// copy of a value.
template <class Interface, class Value, auto kCopy>
class Enumerator final : public ComObject<Interface> {
public:
    using Copy = std::invoke_result_t<decltype(kCopy), const Value&>;

    explicit Enumerator(std::vector<Value> values, size_t next = 0)
        : m_Values(std::move(values)), m_Next(next) {}

    STDMETHODIMP Next(ULONG wanted, Copy* values, ULONG* fetched) override {
        if (!values) return E_POINTER;
        ULONG count = 0;
        Attempt([&] {
            for (; count < wanted && m_Next < m_Values.size(); ++count)
                values[count] = kCopy(m_Values[m_Next++]);
        });
        if (fetched) *fetched = count;
        return count == wanted ? S_OK : S_FALSE;
    }

    STDMETHODIMP Skip(ULONG count) override {
        const size_t skipped = std::min<size_t>(count, m_Values.size() - m_Next);
        m_Next += skipped;
        return skipped == count ? S_OK : S_FALSE;
    }

    STDMETHODIMP Reset() override {
        m_Next = 0;
        return S_OK;
    }

    STDMETHODIMP Clone(Interface** result) override {
        return GiveObject(result, [&] { return Make<Enumerator>(m_Values, m_Next); });
    }

private:
    std::vector<Value> m_Values;
    size_t m_Next;
};

}  // namespace tolvan
