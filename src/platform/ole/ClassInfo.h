#pragma once

#include <ocidl.h>

#include "platform/com/Results.h"
#include "platform/com/TypeLibrary.h"
#include "platform/ole/OlePart.h"

namespace tolvan {

// Tells a host where the control's members and events are described.
class ClassInfo final : public OlePart<IProvideClassInfo2> {
public:
    explicit ClassInfo(const Embedded& control) : OlePart(control) {}

    STDMETHODIMP GetClassInfo(ITypeInfo** result) override {
        if (!result) return E_POINTER;
        *result = OwnTypeInfo(m_Control.Class.Id).Detach();
        return *result ? S_OK : TYPE_E_CANTLOADLIBRARY;
    }

    STDMETHODIMP GetGUID(DWORD kind, GUID* result) override {
        return kind == GUIDKIND_DEFAULT_SOURCE_DISP_IID ? Give(m_Control.Class.Events, result) : E_INVALIDARG;
    }
};

}  // namespace tolvan
