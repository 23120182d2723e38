#pragma once

#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/com/Variant.h"

namespace tolvan {

// Arguments as IDispatch::Invoke takes them, last first. Events and fills pass them for every property, so
// a few take no memory of their own.
class DispatchArguments {
public:
    DispatchArguments(std::initializer_list<VARIANT> arguments, bool put);
    DispatchArguments(const DispatchArguments&) = delete;
    DispatchArguments& operator=(const DispatchArguments&) = delete;

    DISPPARAMS* Get() { return &m_Parameters; }

private:
    std::array<VARIANT, 8> m_InPlace;
    std::vector<VARIANT> m_More;
    DISPID m_Value = DISPID_PROPERTYPUT;
    DISPPARAMS m_Parameters;
};

// A foreign object whose members are reached by name. Every call throws when it fails.
class LateBound {
public:
    // In the order in which they are written; a Variant or a ByRef serves as one.
    using Arguments = std::initializer_list<VARIANT>;

    LateBound() = default;
    explicit LateBound(ComPtr<IDispatch> object) : m_Object(std::move(object)) {}
    explicit LateBound(const Variant& object) : m_Object(object.ToObject()) {}

    // Empty when the component is not installed.
    static LateBound Create(const wchar_t* progId);

    explicit operator bool() const { return m_Object.Get() != nullptr; }
    IDispatch* Dispatch() const { return m_Object.Get(); }

    // Reads a property or calls a method.
    Variant Call(const wchar_t* name, Arguments arguments = {}) const;
    Variant Call(DISPID member, Arguments arguments = {}) const;
    Variant Get(const wchar_t* name) const { return Call(name); }
    void Put(const wchar_t* name, const Variant& value) const;

    // The general form of the above; the last argument of a put is the value.
    Variant Invoke(DISPID member, WORD kind, Arguments arguments) const;
    DISPID Find(const wchar_t* name) const;

private:
    ComPtr<IDispatch> Target() const;

    ComPtr<IDispatch> m_Object;
};

}  // namespace tolvan
