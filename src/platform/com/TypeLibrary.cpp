#include "platform/com/TypeLibrary.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/com/Variant.h"

namespace tolvan {
namespace {

bool IsScriptVariable(const VARIANT& argument) { return argument.vt == (VT_BYREF | VT_VARIANT); }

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
        // The system refuses a script's variable for a typed reference. No member writes to its arguments, so
        // a value does as well; it must be a copy, since the system frees what it converts.
        std::vector<Variant> values;
        if (const std::span given(passed.rgvarg, passed.cArgs);
            std::ranges::any_of(given, IsScriptVariable)) {
            values.assign(given.begin(), given.end());
            passed.rgvarg = values.data();
        }
        outcome = DispInvoke(object, type, member, kind, &passed, result, exception, badArgument);
        if (IsConversionFailure(outcome)) {
            ReportBadArgument(type, source, member, {passed.rgvarg, passed.cArgs}, outcome);
            if (result) VariantInit(result);
            outcome = S_OK;
        }
    });
    // Scripts cannot calculate with the unsigned numbers that colours are declared as.
    if (outcome == S_OK && result && result->vt == VT_UI4) result->vt = VT_I4;
    return outcome;
}

}  // namespace tolvan
