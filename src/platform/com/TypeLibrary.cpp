#include "platform/com/TypeLibrary.h"

#include <algorithm>
#include <memory>
#include <span>
#include <vector>

#include "platform/com/Variant.h"

namespace tolvan {
namespace {

bool IsScriptVariable(const VARIANT& argument) { return argument.vt == (VT_BYREF | VT_VARIANT); }

// A reference to nothing is the caller's fault, but following it would take the host down.
bool IsNullReference(const VARIANT& argument) { return (argument.vt & VT_BYREF) && !argument.byref; }

bool IsConversionFailure(HRESULT result) {
    return result == DISP_E_TYPEMISMATCH || result == DISP_E_OVERFLOW || result == DISP_E_BADVARTYPE ||
           result == E_NOINTERFACE || result == E_INVALIDARG;
}

void ReportBadArgument(ITypeInfo* type, const Source& source, DISPID member,
                       std::span<const VARIANT> arguments, HRESULT outcome) {
    BSTR name = nullptr;
    type->GetDocumentation(member, &name, nullptr, nullptr, nullptr);
    const bool null =
        std::ranges::any_of(arguments, [](const VARIANT& value) { return value.vt == VT_NULL; });
    const Failure failure(outcome == DISP_E_OVERFLOW ? kOverflow : null ? kInvalidUseOfNull : kTypeMismatch);
    HandleFailure(source, View(OwnedBstr(name).get()), failure);
}

// A type whose value is all zero bits when it is empty.
bool IsScalar(VARTYPE type) {
    constexpr VARTYPE kScalars[] = {VT_I1,  VT_I2,   VT_I4,   VT_I8,   VT_UI1,      VT_UI2,
                                    VT_UI4, VT_UI8,  VT_INT,  VT_UINT, VT_R4,       VT_R8,
                                    VT_CY,  VT_DATE, VT_BOOL, VT_BSTR, VT_DISPATCH, VT_UNKNOWN};
    return std::ranges::find(kScalars, type) != std::end(kScalars);
}

// A type library lends its descriptions out until they are handed back. Null when it has none.
auto Attributes(ITypeInfo* type) {
    TYPEATTR* attributes = nullptr;
    if (FAILED(type->GetTypeAttr(&attributes))) attributes = nullptr;
    const auto giveBack = [type](TYPEATTR* lent) { type->ReleaseTypeAttr(lent); };
    return std::unique_ptr<TYPEATTR, decltype(giveBack)>(attributes, giveBack);
}

auto Function(ITypeInfo* type, UINT index) {
    FUNCDESC* function = nullptr;
    if (FAILED(type->GetFuncDesc(index, &function))) function = nullptr;
    const auto giveBack = [type](FUNCDESC* lent) { type->ReleaseFuncDesc(lent); };
    return std::unique_ptr<FUNCDESC, decltype(giveBack)>(function, giveBack);
}

// The empty value of a declared type: Nothing, False, "", 0, or Empty for a Variant.
VARTYPE EmptyTypeOf(ITypeInfo* type, const TYPEDESC& declared) {
    if (declared.vt == VT_PTR) {
        const TYPEDESC& target = *declared.lptdesc;
        if (target.vt == VT_USERDEFINED || target.vt == VT_PTR) return VT_DISPATCH;
        return EmptyTypeOf(type, target);
    }
    if (declared.vt != VT_USERDEFINED) return IsScalar(declared.vt) ? declared.vt : VARTYPE{VT_EMPTY};
    ComPtr<ITypeInfo> named;
    if (FAILED(type->GetRefTypeInfo(declared.hreftype, named.GetAddressOf()))) return VT_EMPTY;
    const auto attributes = Attributes(named.Get());
    if (!attributes) return VT_EMPTY;
    if (attributes->typekind == TKIND_ENUM) return VT_I4;
    if (attributes->typekind == TKIND_ALIAS) return EmptyTypeOf(named.Get(), attributes->tdescAlias);
    return VT_DISPATCH;
}

// What the member declares as its result, whether in the form of a method or of a dispatch member.
VARTYPE ResultTypeOf(ITypeInfo* type, DISPID member, WORD kind) {
    const auto attributes = Attributes(type);
    for (UINT index = 0; attributes && index < attributes->cFuncs; ++index) {
        const auto function = Function(type, index);
        if (!function || function->memid != member || (function->invkind & kind) == 0) continue;
        const std::span parameters(function->lprgelemdescParam, function->cParams);
        const auto returned = std::ranges::find_if(parameters, [](const ELEMDESC& parameter) {
            return (parameter.paramdesc.wParamFlags & PARAMFLAG_FRETVAL) != 0;
        });
        // A result parameter points to the type.
        const bool out = returned != parameters.end() && returned->tdesc.vt == VT_PTR;
        return EmptyTypeOf(type, out ? *returned->tdesc.lptdesc : function->elemdescFunc.tdesc);
    }
    return VT_EMPTY;
}

// A failed call answers what a failed member body answers: the empty value of the declared type.
void SetEmptyResult(ITypeInfo* type, DISPID member, WORD kind, VARIANT* result) {
    *result = {};
    result->vt = ResultTypeOf(type, member, kind);
}

}  // namespace

ComPtr<ITypeLib> OwnTypeLibrary() {
    ComPtr<ITypeLib> library;
    Check(LoadTypeLibEx(ModulePath().c_str(), REGKIND_NONE, library.GetAddressOf()));
    return library;
}

ComPtr<ITypeInfo> OwnTypeInfo(REFGUID id) noexcept {
    ComPtr<ITypeInfo> type;
    Attempt([&] { OwnTypeLibrary()->GetTypeInfoOfGuid(id, type.GetAddressOf()); });
    return type;
}

HRESULT InvokeDual(IDispatch* object, ITypeInfo* type, const Source& source, DISPID member, WORD kind,
                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception,
                   UINT* badArgument) noexcept {
    if (!parameters) return E_INVALIDARG;
    HRESULT outcome = E_OUTOFMEMORY;
    Attempt([&] {
        DISPPARAMS passed = *parameters;
        const std::span given(passed.rgvarg, passed.rgvarg ? passed.cArgs : 0);
        std::vector<Variant> values;
        if (std::ranges::any_of(given, IsNullReference)) {
            outcome = DISP_E_TYPEMISMATCH;
        } else {
            // The system refuses a script's variable for a typed reference. No member writes to its
            // arguments, so a value does as well; it must be a copy, since the system frees what it converts.
            if (std::ranges::any_of(given, IsScriptVariable)) {
                values.assign(given.begin(), given.end());
                passed.rgvarg = values.data();
            }
            outcome = DispInvoke(object, type, member, kind, &passed, result, exception, badArgument);
        }
        if (IsConversionFailure(outcome)) {
            ReportBadArgument(type, source, member, {passed.rgvarg, given.size()}, outcome);
            if (result) SetEmptyResult(type, member, kind, result);
            outcome = S_OK;
        }
    });
    // Scripts cannot calculate with the unsigned numbers that colours are declared as.
    if (outcome == S_OK && result && result->vt == VT_UI4) result->vt = VT_I4;
    return outcome;
}

}  // namespace tolvan
