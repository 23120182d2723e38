#pragma once

#include <type_traits>

#include "platform/base/Guarded.h"
#include "platform/base/Object.h"

namespace tolvan {

// The ends of the system's own interface methods, which answer with result codes and make no reports.

template <class T>
HRESULT Give(const std::type_identity_t<T>& value, T* result) {
    if (!result) return E_POINTER;
    *result = value;
    return S_OK;
}

// Hands out a reference to the object that `make` returns, which may be none.
template <class Interface, class Maker>
HRESULT GiveObject(Interface** result, Maker&& make) {
    if (!result) return E_POINTER;
    *result = nullptr;
    return Attempt([&] { *result = ComPtr(make()).Detach(); }) ? E_FAIL : S_OK;
}

// For a method that we do not offer.
template <class T>
HRESULT Decline(T** result) {
    if (result) *result = nullptr;
    return E_NOTIMPL;
}

}  // namespace tolvan
