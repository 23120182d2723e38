#pragma once

#include <ocidl.h>

#include "platform/com/ComObject.h"

namespace tolvan::bench {

// Hears a control's events and does nothing, as a form host does for those that it has no handler for.
class QuietSink final : public ComObject<IDispatch> {
public:
    // The control holds the sink until it dies.
    static void Connect(IUnknown* control);

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return S_OK;
    }

private:
    IUnknown* FindInterface(REFIID id) override {
        return id == m_EventsId ? Identity() : ComObject::FindInterface(id);
    }

    IID m_EventsId{};
};

}  // namespace tolvan::bench
