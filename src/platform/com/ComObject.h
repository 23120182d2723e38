#pragma once

#include <tuple>

#include "platform/base/Object.h"

namespace tolvan {

// An Object that implements IUnknown and the given interfaces.
template <class... Interfaces>
class ComObject : public Object, public Interfaces... {
public:
    ULONG STDMETHODCALLTYPE AddRef() final { return Object::AddRef(); }
    ULONG STDMETHODCALLTYPE Release() final { return Object::Release(); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** result) final {
        if (!result) return E_POINTER;
        IUnknown* found = FindInterface(id);
        *result = found;
        if (!found) return E_NOINTERFACE;
        found->AddRef();
        return S_OK;
    }

    IUnknown* Identity() { return static_cast<std::tuple_element_t<0, std::tuple<Interfaces...>>*>(this); }

protected:
    // Override to answer for base interfaces and for parts.
    virtual IUnknown* FindInterface(REFIID id) {
        IUnknown* found = id == __uuidof(IUnknown) ? Identity() : nullptr;
        ((found = id == __uuidof(Interfaces) ? static_cast<Interfaces*>(this) : found), ...);
        return found;
    }
};

// Null when there is no object or it lacks the interface.
template <class Interface>
ComPtr<Interface> Query(IUnknown* object) {
    ComPtr<Interface> result;
    if (object) object->QueryInterface(__uuidof(Interface), reinterpret_cast<void**>(result.GetAddressOf()));
    return result;
}

}  // namespace tolvan
