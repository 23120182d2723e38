#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/Guarded.h"
#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"

namespace tolvan {

// What a script's For Each walks: a collection's values as they were when it began.
class VariantEnumerator final : public ComObject<IEnumVARIANT> {
public:
    explicit VariantEnumerator(std::vector<Variant> values, size_t next = 0)
        : m_Values(std::move(values)), m_Next(next) {}

    STDMETHODIMP Next(ULONG wanted, VARIANT* values, ULONG* fetched) override {
        if (!values) return E_POINTER;
        ULONG count = 0;
        Attempt([&] {
            for (; count < wanted && m_Next < m_Values.size(); ++count)
                values[count] = Variant(m_Values[m_Next++]).Detach();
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

    STDMETHODIMP Clone(IEnumVARIANT** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        return Attempt([&] { *result = Make<VariantEnumerator>(m_Values, m_Next).Detach(); }) ? E_OUTOFMEMORY
                                                                                              : S_OK;
    }

private:
    std::vector<Variant> m_Values;
    size_t m_Next;
};

}  // namespace tolvan
