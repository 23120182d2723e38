/*
 * Carries out a container's calls to site, show, hide, close and advise the control, mostly by
 * passing them to its other parts. A verb that shows the control starts it, activates it in place
 * and, for some verbs, moves the focus into it. Several methods hold a reference to the control
 * until they return, because the host may release it meanwhile.
 */
#include "platform/ole/OleObject.h"

#include <olectl.h>

namespace tolvan {

HRESULT OleObject::SetClientSite(IOleClientSite* site) {
    const auto alive = m_Control.KeepAlive();
    // Setting the same site again leaves the control active. A different or null site first ends
    // the activation, while the old site is still attached.
    if (site != m_Parts.Site.As<IOleClientSite>().Get()) m_Parts.InPlace.InPlaceDeactivate();
    m_Parts.Site.Attach(site);
    m_Parts.StartUp.SiteChanged();
    return S_OK;
}

HRESULT OleObject::GetClientSite(IOleClientSite** result) {
    return GiveObject(result, [&] { return m_Parts.Site.As<IOleClientSite>(); });
}

HRESULT OleObject::DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT* place) {
    const auto alive = m_Control.KeepAlive();
    switch (verb) {
        case OLEIVERB_SHOW:
        case OLEIVERB_INPLACEACTIVATE: return Show(place, false);
        case OLEIVERB_PRIMARY:
        case OLEIVERB_UIACTIVATE: return Show(place, true);
        case OLEIVERB_HIDE: return m_Parts.InPlace.InPlaceDeactivate();
        // For example, verb 7 gives OLEOBJ_S_INVALIDVERB, which is a success code, but
        // OLEIVERB_OPEN (-2) gives E_NOTIMPL.
        default: return verb > 0 ? OLEOBJ_S_INVALIDVERB : E_NOTIMPL;
    }
}

HRESULT OleObject::Show(const RECT* place, bool withFocus) {
    m_Parts.StartUp.EnsureStarted();
    HRESULT outcome = m_Parts.InPlace.Activate(place);
    if (outcome != S_OK || !withFocus) return outcome;
    outcome = m_Parts.InPlace.UIActivate();
    Control& view = m_Control.View();
    // Focus that is already somewhere inside the control stays there.
    if (outcome == S_OK && !view.Contains(GetFocus())) view.TakeFocus();
    return outcome;
}

HRESULT OleObject::Close(DWORD saveOption) {
    const auto alive = m_Control.KeepAlive();
    m_Parts.InPlace.InPlaceDeactivate();
    const auto site = m_Parts.Site.As<IOleClientSite>();
    // IsDirty answers S_FALSE for a control without changes. That counts as success, hence the
    // comparison with S_OK.
    if (site && saveOption != OLECLOSE_NOSAVE && m_Parts.Persistence.IsDirty() == S_OK) site->SaveObject();
    if (m_Advised) m_Advised->SendOnClose();
    return S_OK;
}

HRESULT OleObject::Advise(IAdviseSink* sink, DWORD* cookie) {
    if (!sink || !cookie) return E_POINTER;
    // The system's holder keeps the sinks. It is made for the first one, so the other methods have
    // to allow for its absence.
    if (!m_Advised && FAILED(CreateOleAdviseHolder(m_Advised.GetAddressOf()))) return E_OUTOFMEMORY;
    return m_Advised->Advise(sink, cookie);
}

HRESULT OleObject::Unadvise(DWORD cookie) {
    return m_Advised ? m_Advised->Unadvise(cookie) : OLE_E_NOCONNECTION;
}

HRESULT OleObject::EnumAdvise(IEnumSTATDATA** result) {
    return m_Advised ? m_Advised->EnumAdvise(result) : Give(nullptr, result);
}

HRESULT OleObject::OnAmbientPropertyChange(DISPID) {
    const auto alive = m_Control.KeepAlive();
    m_Parts.Site.RefreshAmbient();
    return S_OK;
}

HRESULT OleObject::FreezeEvents(BOOL freeze) {
    m_Parts.Connections.Freeze(freeze != FALSE);
    return S_OK;
}

}  // namespace tolvan
