#pragma once

#include <windows.h>
#include <wrl/client.h>

#include <utility>

#include "platform/base/Module.h"

namespace Microsoft::WRL {

// MinGW's ComPtr lacks this, and two pointers would be compared as two truth values.
template <class A, class B>
bool operator==(const ComPtr<A>& a, const ComPtr<B>& b) {
    return a.Get() == b.Get();
}

}  // namespace Microsoft::WRL

namespace tolvan {

using Microsoft::WRL::ComPtr;

// Something that lives while it is referred to, and keeps the library loaded meanwhile. Made with Make.
// As a first base it outlives all other bases and members of its class.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ULONG AddRef() { return ++m_References; }
    ULONG Release() {
        if (--m_References != 0) return m_References;
        m_References = kDying;  // A reference taken during destruction must not start another one.
        delete this;
        return 0;
    }

    bool IsDying() const { return m_References >= kDying; }
    // Whether anyone but its one owner refers to it.
    bool IsShared() const { return m_References != 1; }

protected:
    Object() { LockModule(); }
    virtual ~Object() { UnlockModule(); }

private:
    static constexpr ULONG kDying = 1U << 30;
    ULONG m_References = 1;
};

// Takes over a reference that the caller owns. (MinGW's ComPtr::Attach adds one.)
template <class T>
ComPtr<T> Adopt(T* pointer) {
    ComPtr<T> owner;
    *owner.GetAddressOf() = pointer;
    return owner;
}

template <class T, class... Arguments>
ComPtr<T> Make(Arguments&&... arguments) {
    return Adopt(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace tolvan
