#pragma once

#include <ocidl.h>

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/com/ComObject.h"
#include "platform/com/Variant.h"

namespace tolvan::host {

// Hears a control's events, by name, and its notices of changed settings.
class EventSink final : public ComObject<IDispatch, IPropertyNotifySink> {
public:
    // In written order; a handler may write through those that are references.
    using Arguments = std::span<VARIANT>;

    // The control holds the sink until it dies.
    void Connect(IUnknown* control);

    std::function<void(const std::wstring& name, Arguments)> OnAny;  // Called first.
    std::map<std::wstring, std::function<void(Arguments)>> On;
    std::vector<DISPID> ChangedSettings;

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override;
    STDMETHODIMP OnChanged(DISPID setting) override;
    STDMETHODIMP OnRequestEdit(DISPID) override { return S_OK; }

private:
    IUnknown* FindInterface(REFIID id) override {
        return id == m_EventsId ? Identity() : ComObject::FindInterface(id);
    }

    IID m_EventsId{};
    ComPtr<ITypeInfo> m_Events;
};

}  // namespace tolvan::host
