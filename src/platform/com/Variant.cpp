#include "platform/com/Variant.h"

#include <cmath>
#include <utility>

#include "platform/base/Guarded.h"
#include "platform/base/Numbers.h"
#include "platform/com/ComObject.h"

namespace tolvan {

OwnedBstr MakeBstr(std::wstring_view text) {
    OwnedBstr result(SysAllocStringLen(text.data(), Narrow<UINT>(text.size())));
    if (!result) throw Failure(kOutOfMemory);
    return result;
}

Variant::Variant(bool value) : Variant() {
    vt = VT_BOOL;
    boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(short value) : Variant() {
    vt = VT_I2;
    iVal = value;
}

Variant::Variant(int value) : Variant() {
    vt = VT_I4;
    lVal = value;
}

Variant::Variant(float value) : Variant() {
    vt = VT_R4;
    fltVal = value;
}

Variant::Variant(double value) : Variant() {
    vt = VT_R8;
    dblVal = value;
}

Variant::Variant(std::wstring_view text) : Variant() {
    bstrVal = MakeBstr(text).release();
    vt = VT_BSTR;
}

Variant::Variant(IDispatch* object) : Variant() {
    vt = VT_DISPATCH;
    pdispVal = ComPtr<IDispatch>(object).Detach();
}

Variant::Variant(const VARIANT& other) : Variant() {
    if (other.vt == VT_BSTR) {  // The common case, byte for byte, without the system's general copy.
        const auto bytes = reinterpret_cast<LPCSTR>(other.bstrVal);
        bstrVal = SysAllocStringByteLen(bytes, SysStringByteLen(other.bstrVal));
        if (!bstrVal) throw Failure(kOutOfMemory);
        vt = VT_BSTR;
        return;
    }
    Check(VariantCopyInd(this, const_cast<VARIANT*>(&other)));
    if (IsText() && !bstrVal)
        bstrVal = MakeBstr({}).release();  // Not every system function takes null for "".
}

Variant Variant::EmptyText() {
    Variant text;
    text.vt = VT_BSTR;
    return text;
}

Variant Variant::Null() {
    Variant null;
    null.vt = VT_NULL;
    return null;
}

Variant Variant::Missing() {
    Variant missing;
    missing.vt = VT_ERROR;
    missing.scode = DISP_E_PARAMNOTFOUND;
    return missing;
}

Variant Variant::FromDate(DATE date) {
    Variant result(date);
    result.vt = VT_DATE;
    return result;
}

// The old content goes last: releasing an object may run foreign code that looks at this value.
Variant& Variant::operator=(Variant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
}

Variant::~Variant() {
    // Most fields hold the empty text, which owns nothing.
    const bool ownsNothing = IsEmpty() || (IsText() && !bstrVal);
    if (!ownsNothing) VariantClear(this);
}

VARIANT Variant::Detach() noexcept { return std::exchange<VARIANT>(*this, VARIANT{}); }

bool Variant::IsNumeric() const {
    if (IsEmpty() || IsObject() || vt == VT_DATE || vt == VT_ERROR) return false;
    Variant number;
    return SUCCEEDED(VariantChangeTypeEx(&number, const_cast<Variant*>(this), LOCALE_USER_DEFAULT, 0, VT_R8));
}

Variant Variant::Plain() && {
    constexpr int kLongestChain = 8;  // A default member may answer with its own object.
    Variant value = std::move(*this);
    for (int depth = 0; value.IsObject(); ++depth) {
        const ComPtr<IDispatch> object = value.ToObject();
        if (!object) throw Failure(kObjectNotSet);
        DISPPARAMS none{};
        Variant member;
        const HRESULT result = object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT,
                                              DISPATCH_PROPERTYGET, &none, &member, nullptr, nullptr);
        if (FAILED(result) || depth == kLongestChain) throw Failure(kTypeMismatch);
        value = std::move(member);
    }
    return value;
}

Variant Variant::ConvertedTo(VARTYPE type) const {
    if (IsObject()) return Plain().ConvertedTo(type);
    if (vt == VT_NULL) throw Failure(kInvalidUseOfNull);
    if (IsMissing()) throw Failure(kArgumentNotOptional);
    if (IsArray()) throw Failure(kTypeMismatch);
    Variant result;
    Check(VariantChangeTypeEx(&result, const_cast<Variant*>(this), LOCALE_USER_DEFAULT, VARIANT_ALPHABOOL,
                              type));
    return result;
}

std::wstring Variant::ToText() const {
    if (IsEmpty()) return {};
    return std::wstring(IsText() ? View(bstrVal) : View(ConvertedTo(VT_BSTR).bstrVal));
}

std::wstring Variant::ToTextOrEmpty() const {
    if (vt == VT_NULL || IsMissing() || (IsObject() && !punkVal)) return {};
    return IsObject() ? Plain().ToTextOrEmpty() : ToText();
}

std::optional<std::wstring> Variant::TextForm() const {
    std::wstring text;
    const std::optional<Failure> failure = Attempt([&] { text = ToTextOrEmpty(); });
    if (!failure) return text;
    if (failure->Number != kTypeMismatch) throw Failure(*failure);
    return std::nullopt;
}

ComPtr<IDispatch> Variant::ToObject() const {
    if (!IsObject()) throw Failure(kObjectRequired);
    if (vt == VT_DISPATCH || !punkVal) return pdispVal;
    ComPtr<IDispatch> object = Query<IDispatch>(punkVal);
    if (!object) throw Failure(kTypeMismatch);
    return object;
}

namespace {

// The system's formatter writes into buffers of its own size, and overruns them on a long text or on the
// digits of a number near the top of the range.
bool Formattable(const Variant& value) {
    constexpr size_t kLongestText = 255;
    constexpr double kLargestNumber = 1e200;
    if (value.vt == VT_BSTR && SysStringLen(value.bstrVal) > kLongestText) return false;
    return !value.IsNumeric() || std::abs(value.ToDouble()) < kLargestNumber;
}

}  // namespace

std::wstring FormatValue(const Variant& value, const std::wstring& format) {
    if (!Formattable(value)) return value.ToText();
    constexpr int kSunday = 1;  // As in the system's own day constants; 7 would be Saturday.
    constexpr int kWeekOfJanuaryFirst = 1;
    BSTR text = nullptr;
    Check(VarFormat(const_cast<Variant*>(&value), const_cast<wchar_t*>(format.c_str()), kSunday,
                    kWeekOfJanuaryFirst, 0, &text));
    return std::wstring(View(OwnedBstr(text).get()));
}

VARIANT ByRef(VARTYPE type, void* variable) {
    VARIANT reference{};
    reference.vt = type | VT_BYREF;
    reference.byref = variable;
    return reference;
}

}  // namespace tolvan
