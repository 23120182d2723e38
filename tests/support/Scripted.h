/*
 * Wraps a late-bound object in short calls that turn C++ arguments into Variants and the result
 * into the wanted type. Everything that reads goes through Do; the two setters invoke the member
 * directly, because they need another kind of dispatch.
 */
#pragma once

#include <string>

#include "platform/com/LateBound.h"

namespace tolvan {

// An object as a script uses it: grid.Child(L"Properties").Child(L"Item", L"key").Text(L"Value").
class Scripted : public LateBound {
public:
    using LateBound::LateBound;

    Variant Do(const wchar_t* member, const auto&... arguments) const {
        return Call(member, {Variant(arguments)...});
    }
    Scripted Child(const wchar_t* member, const auto&... arguments) const {
        const Variant child = Do(member, arguments...);
        // An empty result becomes an empty Scripted instead of a failed conversion to an object.
        return child.IsEmpty() ? Scripted() : Scripted(child);
    }
    std::wstring Text(const wchar_t* member, const auto&... arguments) const {
        return Do(member, arguments...).ToText();
    }
    long Number(const wchar_t* member, const auto&... arguments) const {
        return Do(member, arguments...).ToInt32();
    }
    bool Flag(const wchar_t* member, const auto&... arguments) const {
        return Do(member, arguments...).ToBool();
    }

    void PutRef(const wchar_t* member, IDispatch* object) const {
        Invoke(Find(member), DISPATCH_PROPERTYPUTREF, {Variant(object)});
    }

    // Sets one of a property's extended parameters.
    void Extend(int slot, const Variant& value) const {
        // The slot is the index of the property and the new value comes last.
        Invoke(Find(L"ExtendedParams"), DISPATCH_PROPERTYPUT, {Variant(slot), value});
    }
};

}  // namespace tolvan
