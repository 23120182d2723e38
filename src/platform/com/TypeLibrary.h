#pragma once

#include "platform/base/Guarded.h"
#include "platform/base/Object.h"

namespace tolvan {

// The type library embedded in this module.
ComPtr<ITypeLib> OwnTypeLibrary();
// One of its types; null when it cannot be loaded.
ComPtr<ITypeInfo> OwnTypeInfo(REFGUID id) noexcept;

// IDispatch::Invoke for a dual interface. An argument that cannot be converted is the member's own failure:
// it is reported in the name of `source`, does not reach the caller as an error, and leaves the result as
// a failed member leaves it, the empty value of the declared type.
HRESULT InvokeDual(IDispatch* object, ITypeInfo* type, const Source& source, DISPID member, WORD kind,
                   DISPPARAMS* parameters, VARIANT* result, EXCEPINFO* exception, UINT* badArgument) noexcept;

}  // namespace tolvan
