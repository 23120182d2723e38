#pragma once

#include <ocidl.h>

#include <algorithm>
#include <vector>

#include "platform/com/LateBound.h"
#include "platform/ole/OlePart.h"

namespace tolvan {

// The sinks of one outgoing interface. It lives as long as the control but has an identity of its own.
class ConnectionPoint final : public OlePart<IConnectionPoint> {
public:
    struct Connection {
        DWORD Cookie;
        ComPtr<IUnknown> Sink;  // Points at the outgoing interface.
    };

    // A sink that lacks `outgoing` may offer `substitute`, which has the same methods.
    ConnectionPoint(const Embedded& control, const IID& outgoing, const IID& substitute)
        : OlePart(control), m_Outgoing(outgoing), m_Substitute(substitute) {}

    bool HasSinks() const { return !m_Connections.empty(); }

    // Sinks may come and go meanwhile; one that has gone is not called, nor one that came. The list is in
    // the order of the cookies, so the walk goes by them and needs no copy of it, since there is an event
    // for each property that a host adds.
    template <class Sink, class Call>
    void ForEach(Call&& call) {
        const auto alive = m_Control.KeepAlive();
        const DWORD newest = m_LastCookie;
        for (DWORD cookie = 0;;) {
            const auto next = std::ranges::upper_bound(m_Connections, cookie, {}, &Connection::Cookie);
            if (next == m_Connections.end() || next->Cookie > newest) return;
            cookie = next->Cookie;
            const ComPtr<IUnknown> sink = next->Sink;
            call(static_cast<Sink*>(sink.Get()));
        }
    }

    STDMETHODIMP QueryInterface(REFIID id, void** result) override;
    STDMETHODIMP GetConnectionInterface(IID* result) override;
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** result) override;
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumConnections(IEnumConnections** result) override;

private:
    std::vector<Connection>::iterator Find(DWORD cookie);

    const IID& m_Outgoing;
    const IID& m_Substitute;
    std::vector<Connection> m_Connections;
    DWORD m_LastCookie = 0;
};

// The control's two connection points: its events and the changes of its properties.
class Connections final : public OlePart<IConnectionPointContainer> {
public:
    explicit Connections(const Embedded& control);

    // Freezing nests.
    void Freeze(bool freeze);
    bool HasListeners() const { return m_Freezes == 0 && m_Events.HasSinks(); }
    void RaiseEvent(DISPID event, LateBound::Arguments arguments);
    void PropertyChanged(const wchar_t* name);

    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** result) override;
    STDMETHODIMP FindConnectionPoint(REFIID outgoing, IConnectionPoint** result) override;

private:
    ConnectionPoint m_Events;
    ConnectionPoint m_Changes;
    int m_Freezes = 0;
};

}  // namespace tolvan
