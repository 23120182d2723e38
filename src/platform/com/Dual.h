#pragma once

#include <string>

#include "platform/com/ComObject.h"
#include "platform/com/NameCache.h"
#include "platform/com/TypeLibrary.h"
#include "platform/com/Variant.h"

namespace tolvan {

// Hands a result over to a COM caller.
template <class T>
void Export(T value, T* result) {
    *result = value;
}
inline void Export(bool value, VARIANT_BOOL* result) { *result = value ? VARIANT_TRUE : VARIANT_FALSE; }
inline void Export(std::wstring_view text, BSTR* result) { *result = MakeBstr(text).release(); }
inline void Export(Variant value, VARIANT* result) { *result = value.Detach(); }
template <class T, class Interface>
void Export(ComPtr<T> object, Interface** result) {
    *result = object.Detach();
}

// The base of a class that hosts call. IDispatch is answered from the type library; every other member is
// written with Perform or Answer, so that no failure reaches the host.
template <class Interface, const Source& kSource>
class Dual : public ComObject<Interface> {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) final {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID, ITypeInfo** result) final {
        if (!result) return E_POINTER;
        *result = index == 0 ? ComPtr<ITypeInfo>(Type()).Detach() : nullptr;
        return *result ? S_OK : DISP_E_BADINDEX;
    }

    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID,
                                            DISPID* members) final {
        if (!Type()) return TYPE_E_CANTLOADLIBRARY;
        NameCache* cache = count == 1 && names && members ? Names() : nullptr;
        if (cache && cache->Find(names[0], members)) return S_OK;
        const HRESULT result = DispGetIDsOfNames(Type(), names, count, members);
        if (cache && result == S_OK) cache->Keep(names[0], members[0]);
        return result;
    }

    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID, LCID, WORD kind, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* badArgument) final {
        if (parameters && InvokeDirect(member, kind, *parameters, result)) return S_OK;
        if (!Type()) return TYPE_E_CANTLOADLIBRARY;
        return InvokeDual(this, Type(), kSource, member, kind, parameters, result, exception, badArgument);
    }

protected:
    IUnknown* FindInterface(REFIID id) override {
        return id == __uuidof(IDispatch) ? this->Identity() : ComObject<Interface>::FindInterface(id);
    }

    virtual void BeforeMember() {}

    // A class's own path for its hottest members, which skips the type library's work. False hands the call
    // to the general path.
    virtual bool InvokeDirect(DISPID, WORD, const DISPPARAMS&, VARIANT*) { return false; }
    // Where an object that hosts call by name in long runs keeps the last name.
    virtual NameCache* Names() { return nullptr; }

    // The body of a member without a result.
    template <class... Steps>
    HRESULT Perform(std::wstring_view member, Steps&&... steps) {
        const ComPtr<Object> alive(this);
        Guarded(
            kSource, member, [&] { BeforeMember(); }, steps...);
        return S_OK;
    }

    // The body of a member with a result, which is empty after a failure.
    template <class Result, class Compute>
    HRESULT Answer(std::wstring_view member, Result* result, Compute&& compute) {
        if (!result) return E_POINTER;
        *result = {};
        return Perform(member, [&] { Export(compute(), result); });
    }

    // The body of a getter that hands out a copy of a field.
    template <class Result>
    HRESULT Get(std::wstring_view member, Result* result, const auto& field) {
        return Answer(member, result, [&] { return field; });
    }

private:
    static ITypeInfo* Type() {
        static const ComPtr<ITypeInfo> type = OwnTypeInfo(__uuidof(Interface));
        return type.Get();
    }
};

}  // namespace tolvan
