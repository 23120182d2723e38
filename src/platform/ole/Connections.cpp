#include "platform/ole/Connections.h"

#include <olectl.h>

#include "platform/com/Enumerator.h"
#include "platform/com/TypeLibrary.h"

namespace tolvan {
namespace {

CONNECTDATA CopyConnection(const ConnectionPoint::Connection& connection) {
    return {ComPtr(connection.Sink).Detach(), connection.Cookie};
}

IConnectionPoint* CopyPoint(const ComPtr<IConnectionPoint>& point) { return ComPtr(point).Detach(); }

}  // namespace

HRESULT ConnectionPoint::QueryInterface(REFIID id, void** result) {
    if (!result) return E_POINTER;
    const bool known = id == __uuidof(IUnknown) || id == __uuidof(IConnectionPoint);
    *result = known ? ComPtr<IConnectionPoint>(this).Detach() : nullptr;
    return known ? S_OK : E_NOINTERFACE;
}

HRESULT ConnectionPoint::GetConnectionInterface(IID* result) { return Give(m_Outgoing, result); }

HRESULT ConnectionPoint::GetConnectionPointContainer(IConnectionPointContainer** result) {
    return GiveObject(result, [&] { return Query<IConnectionPointContainer>(&m_Control.Outer); });
}

HRESULT ConnectionPoint::Advise(IUnknown* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    *cookie = 0;
    ComPtr<IUnknown> outgoing;
    const auto offers = [&](REFIID id) {
        return SUCCEEDED(sink->QueryInterface(id, reinterpret_cast<void**>(outgoing.GetAddressOf())));
    };
    if (!offers(m_Outgoing) && !offers(m_Substitute)) return CONNECT_E_CANNOTCONNECT;
    if (Attempt([&] { m_Connections.push_back({++m_LastCookie, outgoing}); })) return E_OUTOFMEMORY;
    return Give(m_LastCookie, cookie);
}

HRESULT ConnectionPoint::Unadvise(DWORD cookie) {
    const auto connection = Find(cookie);
    if (connection == m_Connections.end()) return CONNECT_E_NOCONNECTION;
    const ComPtr<IUnknown> releasedLast = connection->Sink;
    m_Connections.erase(connection);
    return S_OK;
}

HRESULT ConnectionPoint::EnumConnections(IEnumConnections** result) {
    using List = Enumerator<IEnumConnections, Connection, CopyConnection>;
    return GiveObject(result, [&] { return Make<List>(m_Connections); });
}

std::vector<ConnectionPoint::Connection>::iterator ConnectionPoint::Find(DWORD cookie) {
    return std::ranges::find(m_Connections, cookie, &Connection::Cookie);
}

Connections::Connections(const Embedded& control)
    : OlePart(control),
      m_Events(control, control.Class.Events, __uuidof(IDispatch)),
      m_Changes(control, __uuidof(IPropertyNotifySink), __uuidof(IPropertyNotifySink)) {}

void Connections::Freeze(bool freeze) { m_Freezes = std::max(m_Freezes + (freeze ? 1 : -1), 0); }

// The arguments are laid out once for all sinks. What a sink answers is not looked at: its failure is its own
// affair.
void Connections::RaiseEvent(DISPID event, LateBound::Arguments arguments) {
    if (!HasListeners()) return;
    DispatchArguments parameters(arguments, false);
    m_Events.ForEach<IDispatch>([&](IDispatch* sink) {
        Variant result;
        sink->Invoke(event, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, parameters.Get(), &result,
                     nullptr, nullptr);
    });
}

void Connections::PropertyChanged(const wchar_t* name) {
    if (!m_Changes.HasSinks()) return;
    DISPID member = DISPID_UNKNOWN;
    if (const ComPtr<ITypeInfo> type = OwnTypeInfo(m_Control.Class.Members))
        type->GetIDsOfNames(const_cast<wchar_t**>(&name), 1, &member);
    m_Changes.ForEach<IPropertyNotifySink>([&](IPropertyNotifySink* sink) { sink->OnChanged(member); });
}

HRESULT Connections::EnumConnectionPoints(IEnumConnectionPoints** result) {
    using Point = ComPtr<IConnectionPoint>;
    using List = Enumerator<IEnumConnectionPoints, Point, CopyPoint>;
    return GiveObject(result, [&] { return Make<List>(std::vector<Point>{&m_Events, &m_Changes}); });
}

HRESULT Connections::FindConnectionPoint(REFIID outgoing, IConnectionPoint** result) {
    if (!result) return E_POINTER;
    const bool events = outgoing == m_Control.Class.Events;
    const bool known = events || outgoing == __uuidof(IPropertyNotifySink);
    *result = known ? CopyPoint(events ? &m_Events : &m_Changes) : nullptr;
    return known ? S_OK : CONNECT_E_NOCONNECTION;
}

}  // namespace tolvan
