/*
 * Declares the object through which a container sites, sizes, activates and closes a control. It
 * forwards most calls to the parts it refers to, answers questions about the class from the class
 * id and the registry, and gives fixed answers to what concerns documents and links. Its own state
 * is little more than the holder of the advised sinks.
 */
#pragma once

#include "platform/ole/Connections.h"
#include "platform/ole/InPlace.h"
#include "platform/ole/Persistence.h"
#include "platform/ole/ViewObject.h"

namespace tolvan {

// Tells the container, among other things, that the control can be active without its user
// interface, wants to be active whenever it is visible, and would like its site before its
// settings. StartUp also copes with a host that ignores the last wish.
inline constexpr DWORD kControlStatus = OLEMISC_RECOMPOSEONRESIZE | OLEMISC_CANTLINKINSIDE |
                                        OLEMISC_INSIDEOUT | OLEMISC_ACTIVATEWHENVISIBLE |
                                        OLEMISC_SETCLIENTSITEFIRST;

// The two interfaces by which a container steers a control. The other parts do the work.
class OleObject final : public OlePart<IOleObject, IOleControl> {
public:
    // References only, so the parts must outlive this object. OleControl declares them before it
    // for that reason. The types are qualified because the members have the same names.
    struct Parts {
        tolvan::Site& Site;
        tolvan::StartUp& StartUp;
        tolvan::Persistence& Persistence;
        tolvan::Connections& Connections;
        tolvan::InPlace& InPlace;
        ViewObject& View;
    };

    OleObject(const Embedded& control, const Parts& parts) : OlePart(control), m_Parts(parts) {}

    STDMETHODIMP SetClientSite(IOleClientSite* site) override;
    STDMETHODIMP GetClientSite(IOleClientSite** result) override;
    STDMETHODIMP DoVerb(LONG verb, MSG*, IOleClientSite*, LONG, HWND, const RECT* place) override;
    STDMETHODIMP Close(DWORD saveOption) override;
    // Size is kept in one place, the view, so that a container gets the same answer here and from
    // IViewObject2.
    STDMETHODIMP SetExtent(DWORD aspect, SIZEL* extent) override {
        return m_Parts.View.SetExtent(aspect, extent);
    }
    STDMETHODIMP GetExtent(DWORD aspect, SIZEL* result) override {
        // The -1 stands for the whole view, and the null for no particular target device.
        return m_Parts.View.GetExtent(aspect, -1, nullptr, result);
    }

    STDMETHODIMP Advise(IAdviseSink* sink, DWORD* cookie) override;
    STDMETHODIMP Unadvise(DWORD cookie) override;
    STDMETHODIMP EnumAdvise(IEnumSTATDATA** result) override;

    STDMETHODIMP GetUserClassID(CLSID* result) override { return Give(m_Control.Class.Id, result); }
    // The name comes from the registry in memory that the caller has to free.
    STDMETHODIMP GetUserType(DWORD form, LPOLESTR* result) override {
        return OleRegGetUserType(m_Control.Class.Id, form, result);
    }
    STDMETHODIMP GetMiscStatus(DWORD, DWORD* result) override { return Give(kControlStatus, result); }
    STDMETHODIMP EnumVerbs(IEnumOLEVERB** result) override {
        return OleRegEnumVerbs(m_Control.Class.Id, result);
    }

    // What only documents and links need.
    STDMETHODIMP SetHostNames(LPCOLESTR, LPCOLESTR) override { return S_OK; }
    STDMETHODIMP Update() override { return S_OK; }
    STDMETHODIMP IsUpToDate() override { return S_OK; }
    STDMETHODIMP SetMoniker(DWORD, IMoniker*) override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker** result) override { return Decline(result); }
    STDMETHODIMP InitFromData(IDataObject*, BOOL, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetClipboardData(DWORD, IDataObject** result) override { return Decline(result); }
    STDMETHODIMP SetColorScheme(LOGPALETTE*) override { return E_NOTIMPL; }

    // There is no accelerator table, so OnMnemonic has nothing to do. The flag tells the container
    // that the control uses the Return key itself while it has the focus.
    STDMETHODIMP GetControlInfo(CONTROLINFO* result) override {
        return Give({sizeof *result, nullptr, 0, CTRLINFO_EATS_RETURN}, result);
    }
    STDMETHODIMP OnMnemonic(MSG*) override { return S_OK; }
    STDMETHODIMP OnAmbientPropertyChange(DISPID) override;
    STDMETHODIMP FreezeEvents(BOOL freeze) override;

private:
    HRESULT Show(const RECT* place, bool withFocus);

    Parts m_Parts;
    // Null until the first Advise.
    ComPtr<IOleAdviseHolder> m_Advised;
};

}  // namespace tolvan
