/*
 * Subscribes to a control's default events and its property notices, and passes the events on to
 * handlers found by name. Connect loads the type information that Invoke later needs to turn a
 * dispatch id into a name.
 */
#include "host/EventSink.h"

#include "platform/base/Guarded.h"

namespace tolvan::host {

void EventSink::Connect(IUnknown* control) {
    const auto classInfo = Query<IProvideClassInfo2>(control);
    ComPtr<ITypeInfo> type;
    ComPtr<ITypeLib> library;
    UINT index = 0;
    // m_EventsId must be known before Advise, because the control may ask the sink for that
    // interface and FindInterface compares against it.
    Check(classInfo->GetGUID(GUIDKIND_DEFAULT_SOURCE_DISP_IID, &m_EventsId));
    Check(classInfo->GetClassInfo(type.GetAddressOf()));
    Check(type->GetContainingTypeLib(library.GetAddressOf(), &index));
    Check(library->GetTypeInfoOfGuid(m_EventsId, m_Events.ReleaseAndGetAddressOf()));

    for (const IID& id : {m_EventsId, __uuidof(IPropertyNotifySink)}) {
        ComPtr<IConnectionPoint> point;
        DWORD cookie = 0;
        Check(Query<IConnectionPointContainer>(control)->FindConnectionPoint(id, point.GetAddressOf()));
        Check(point->Advise(Identity(), &cookie));
    }
}

HRESULT EventSink::Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                          UINT*) {
    const auto failure = Attempt([&] {
        BSTR text = nullptr;
        Check(m_Events->GetDocumentation(event, &text, nullptr, nullptr, nullptr));
        const std::wstring name(View(OwnedBstr(text).get()));
        const std::span reversed(parameters->rgvarg, parameters->cArgs);
        // COM passes arguments last first. The copies are shallow, so references still point at
        // the control's own variables.
        std::vector<VARIANT> arguments(reversed.rbegin(), reversed.rend());
        // Copies, since a handler may replace itself.
        if (const auto handler = OnAny) handler(name, arguments);
        // An event without a handler gets an empty entry here, which is skipped.
        if (const auto handler = On[name]) handler(arguments);
    });
    return failure ? E_FAIL : S_OK;
}

HRESULT EventSink::OnChanged(DISPID setting) {
    ChangedSettings.push_back(setting);
    return S_OK;
}

}  // namespace tolvan::host
