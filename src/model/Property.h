#pragma once

#include <array>
#include <memory>
#include <string>

#include "TolvanPropertyList.h"
#include "model/Item.h"
#include "platform/com/Dual.h"

namespace tolvan {

inline constexpr Source kProperty{kClass, L"Property"};

// What few properties set. A property makes room for them on the first write of a value that it would not
// read anyway.
struct PropertyDetails {
    Variant Default = Variant::EmptyText();
    std::wstring Description;
    Variant Tag = Variant::EmptyText();
    Variant Format = Variant::EmptyText();
    std::array<Variant, cExColor + 1> ExtendedParams;
    Variant Category;  // As the host gave it, when that was no text.
};

// What the fields that were never written read as: those of a property that Add made, that a data file gave
// in full, or that a file of values alone gave.
enum class Blank : unsigned char { kAdded, kRead, kBare };

// One row of the grid. It validates nothing and raises no events.
class Property final : public Dual<_Property, kProperty>, public Item {
public:
    // First, so that they take the room that Item leaves at its end: in 64 bits a property then takes 200
    // bytes, not 208. In 32 bits there is no such room.
    bool Enabled = false;
    bool AllowEdit = false;

private:
    // Here for the same reason.
    Blank m_Blank : 2 = Blank::kAdded;
    bool m_CategoryInDetails : 1 = false;

public:
    cPropertyAction Action = cActionEdit;
    std::uint32_t MemberSlot = 0;  // Where its category's member list names it; only for that list.
    Variant Value;

    const PropertyDetails& Details() const;
    void SetDefault(Variant value) { Keep(&PropertyDetails::Default, std::move(value)); }
    void SetDescription(std::wstring_view text) { Keep(&PropertyDetails::Description, std::wstring(text)); }
    void SetTag(Variant value) { Keep(&PropertyDetails::Tag, std::move(value)); }
    void SetFormat(Variant value) { Keep(&PropertyDetails::Format, std::move(value)); }
    // Stores without the side effects of SetExtendedParam, as reading a file does.
    void KeepExtendedParam(cExtendedParams slot, Variant value);
    // Only before any of the details has been written.
    void SetBlank(Blank blank) {
        m_Blank = blank;
        m_CategoryInDetails = blank == Blank::kBare;
    }

    // The fields whose change does more than store. These throw.
    void SetValue(Variant value);
    void SetAction(cPropertyAction action);
    void SetExtendedParam(cExtendedParams slot, Variant value);
    void SetCategory(Variant key);
    // The key that the property names its category by, as a text.
    const std::wstring& CategoryText() const { return m_CategoryText; }
    // Stores the key, which names a category or none, and changes no member list.
    void KeepCategory(std::wstring key);

    std::wstring ExtendedText(cExtendedParams slot) const {
        return Details().ExtendedParams[slot].ToTextOrEmpty();
    }

    STDMETHODIMP get_ExtendedParams(cExtendedParams slot, VARIANT* result) override;
    STDMETHODIMP put_ExtendedParams(cExtendedParams slot, VARIANT value) override;
    STDMETHODIMP get_Key(BSTR* result) override { return Get(L"Key", result, Key()); }
    STDMETHODIMP put_Key(BSTR key) override;
    STDMETHODIMP get_Name(BSTR* result) override { return Get(L"Name", result, Name()); }
    STDMETHODIMP put_Name(BSTR name) override;
    STDMETHODIMP get_Value(VARIANT* result) override { return Get(L"Value", result, Value); }
    STDMETHODIMP put_Value(VARIANT value) override;
    STDMETHODIMP putref_Value(VARIANT object) override { return Store(L"Value", Value, object); }
    STDMETHODIMP get_Default(VARIANT* result) override { return Get(L"Default", result, Details().Default); }
    STDMETHODIMP put_Default(VARIANT value) override;
    STDMETHODIMP get_Description(BSTR* result) override {
        return Get(L"Description", result, Details().Description);
    }
    STDMETHODIMP put_Description(BSTR text) override;
    STDMETHODIMP get_Action(cPropertyAction* result) override { return Get(L"Action", result, Action); }
    STDMETHODIMP put_Action(cPropertyAction action) override;
    STDMETHODIMP get_Tag(VARIANT* result) override { return Get(L"Tag", result, Details().Tag); }
    STDMETHODIMP put_Tag(VARIANT tag) override;
    STDMETHODIMP get_Enabled(VARIANT_BOOL* result) override { return Get(L"Enabled", result, Enabled); }
    STDMETHODIMP put_Enabled(VARIANT_BOOL on) override { return Store(L"Enabled", Enabled, on != 0); }
    STDMETHODIMP get_AllowEdit(VARIANT_BOOL* result) override { return Get(L"AllowEdit", result, AllowEdit); }
    STDMETHODIMP put_AllowEdit(VARIANT_BOOL on) override { return Store(L"AllowEdit", AllowEdit, on != 0); }
    STDMETHODIMP get_Category(VARIANT* result) override;
    STDMETHODIMP put_Category(VARIANT key) override;
    STDMETHODIMP get_Format(VARIANT* result) override { return Get(L"Format", result, Details().Format); }
    STDMETHODIMP put_Format(VARIANT format) override;

private:
    HRESULT Store(std::wstring_view member, auto& field, const auto& value) {
        return Perform(member, [&] {
            field = value;
            RequestRepaint();
        });
    }

    template <class T>
    void Keep(T PropertyDetails::*field, T value) {
        if (!m_Details && IsFresh(Details().*field, value)) return;
        WriteDetails().*field = std::move(value);
    }
    PropertyDetails& WriteDetails();
    // True when writing the value would change nothing that can be read.
    static bool IsFresh(const std::wstring& read, const std::wstring& value) { return read == value; }
    static bool IsFresh(const Variant& read, const Variant& value);

    void Preset(cExtendedParams slot, const wchar_t* text);
    void KeepValueAmongChoices();

    std::unique_ptr<PropertyDetails> m_Details;
    // Nearly always a short text, which takes no memory of its own here.
    std::wstring m_CategoryText;
};

static_assert(sizeof(void*) == 4 || sizeof(Property) == 200);

}  // namespace tolvan
