#pragma once

#include <ocidl.h>

#include "platform/com/Results.h"
#include "platform/ole/OlePart.h"
#include "platform/ole/Site.h"
#include "platform/ui/KeyboardLoan.h"

namespace tolvan {

// Puts the control's window into the container's, and shares the focus and the keyboard with the container.
// The container may deactivate the control in any call that it gets, so each step looks at the state again.
class InPlace final : public OlePart<IOleInPlaceObject, IOleInPlaceActiveObject> {
public:
    InPlace(const Embedded& control, const Site& site) : OlePart(control), m_Site(site) {}

    bool IsActive() const { return m_ActiveSite.Get() != nullptr; }
    // `place` serves when the container names none.
    HRESULT Activate(const RECT* place);
    HRESULT UIActivate();
    void FocusEntered();
    // A container that does not give the focus back when its window is activated again leaves it on that
    // window. The control keeps it across the dialogs and pop-ups that it opens, whoever opens them.
    void FocusLeft(HWND from, HWND to);

    STDMETHODIMP GetWindow(HWND* result) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    STDMETHODIMP InPlaceDeactivate() override;
    STDMETHODIMP UIDeactivate() override;
    STDMETHODIMP SetObjectRects(const RECT* place, const RECT* clip) override;
    STDMETHODIMP ReactivateAndUndo() override { return INPLACE_E_NOTUNDOABLE; }

    STDMETHODIMP TranslateAccelerator(MSG* message) override;
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return S_OK; }
    STDMETHODIMP ResizeBorder(const RECT*, IOleInPlaceUIWindow*, BOOL) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }

private:
    void Announce(IOleInPlaceActiveObject* active);

    const Site& m_Site;
    ComPtr<IOleInPlaceSite> m_ActiveSite;
    ComPtr<IOleInPlaceFrame> m_Frame;
    ComPtr<IOleInPlaceUIWindow> m_Document;
    bool m_UIActive = false;
    KeyboardLoan m_KeyboardLoan;
};

}  // namespace tolvan
