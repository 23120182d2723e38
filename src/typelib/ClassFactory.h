#pragma once

#include "platform/base/Guarded.h"
#include "platform/com/ComObject.h"
#include "typelib/Classes.h"

namespace tolvan {

class ClassFactory final : public ComObject<IClassFactory> {
public:
    explicit ClassFactory(const ServedClass& served) : m_Class(served) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        HRESULT outcome = E_OUTOFMEMORY;
        Attempt([&] { outcome = m_Class.Create()->QueryInterface(id, result); });
        return outcome;
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? LockModule() : UnlockModule();
        return S_OK;
    }

private:
    const ServedClass& m_Class;
};

}  // namespace tolvan
