#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Object.h"
#include "platform/base/Owned.h"

namespace tolvan {

using OwnedBstr = Owned<BSTR, SysFreeString>;
OwnedBstr MakeBstr(std::wstring_view text);
inline std::wstring_view View(BSTR text) { return {text ? text : L"", SysStringLen(text)}; }

// An omitted optional argument.
inline bool IsMissing(const VARIANT& argument) {
    return argument.vt == VT_ERROR && argument.scode == DISP_E_PARAMNOTFOUND;
}

// An Automation value that owns its content. Conversions follow the user's locale and throw the run-time
// error that Automation hosts know: 13 for a wrong type, 6 for an overflow, 94 for Null.
class Variant : public VARIANT {
public:
    Variant() : VARIANT{} {}
    Variant(bool value);
    Variant(short value);
    Variant(int value);
    Variant(long value) : Variant(static_cast<int>(value)) {}
    Variant(unsigned long color) : Variant(static_cast<int>(color)) {}  // Colours travel as signed numbers.
    Variant(float value);
    Variant(double value);
    Variant(std::wstring_view text);
    Variant(const std::wstring& text) : Variant(std::wstring_view(text)) {}
    Variant(const wchar_t* text) : Variant(std::wstring_view(text)) {}
    Variant(IDispatch* object);
    Variant(const void*) = delete;  // It would become a Boolean.
    // Copies a caller's value, or what it refers to.
    Variant(const VARIANT& other);

    static Variant EmptyText();  // Takes no memory until it is copied.
    static Variant Null();
    static Variant Missing();  // An omitted optional argument.
    static Variant FromDate(DATE date);

    Variant(const Variant& other) : Variant(static_cast<const VARIANT&>(other)) {}
    Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
    Variant& operator=(Variant other) noexcept;
    ~Variant();

    // Hands the content over to a caller.
    VARIANT Detach() noexcept;

    bool IsEmpty() const { return vt == VT_EMPTY; }
    bool IsText() const { return vt == VT_BSTR; }
    bool IsObject() const { return vt == VT_DISPATCH || vt == VT_UNKNOWN; }
    bool IsMissing() const { return tolvan::IsMissing(*this); }
    bool IsArray() const { return (vt & VT_ARRAY) != 0; }
    bool IsNumeric() const;  // A number, or a text that reads as one.

    // An object gives the value of its default member, anything else itself.
    Variant Plain() const& { return Variant(*this).Plain(); }
    Variant Plain() &&;
    Variant ConvertedTo(VARTYPE type) const;
    std::wstring ToText() const;
    // The same, except that Null, Nothing and an omitted argument, which hold no value, read as "".
    std::wstring ToTextOrEmpty() const;
    // The same, or nothing for a value that has no text form: an array, an error value, an object without a
    // default value. Other failures pass.
    std::optional<std::wstring> TextForm() const;
    bool ToBool() const { return ConvertedTo(VT_BOOL).boolVal != VARIANT_FALSE; }
    short ToInt16() const { return ConvertedTo(VT_I2).iVal; }
    long ToInt32() const { return ConvertedTo(VT_I4).lVal; }
    unsigned long ToColor() const { return vt == VT_UI4 ? ulVal : ToInt32(); }  // Signed or unsigned.
    float ToSingle() const { return ConvertedTo(VT_R4).fltVal; }
    double ToDouble() const { return ConvertedTo(VT_R8).dblVal; }
    // Null for Nothing; fails for a value that is no object.
    ComPtr<IDispatch> ToObject() const;
};

// The text as the system's value formatter shows it with a named format or a pattern. A text longer than 255
// characters, or a number of 1e200 or more, is shown as it is.
std::wstring FormatValue(const Variant& value, const std::wstring& format);

// An argument that the callee may change. It owns nothing.
VARIANT ByRef(VARTYPE type, void* variable);

}  // namespace tolvan
