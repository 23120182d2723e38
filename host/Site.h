/*
 * Declares the container side of one embedded control, together with the options that vary its
 * behaviour. A single object is client site, in-place site, control site, frame and ambient
 * dispatch, so the control reaches them all by QueryInterface. Most calls have fixed answers that
 * decline menus, toolbars, undo and layout; those that need the form or the options are
 * implemented in the source file. Open must come before the calls that use the control, and Close
 * breaks the references between both sides.
 */
#pragma once

#include <olectl.h>

#include "host/EventSink.h"
#include "platform/com/LateBound.h"

namespace tolvan::host {

// Form.h includes this header, so Form can only be declared here.
class Form;

// The ways in which containers differ.
struct SiteOptions {
    // Reported as the ambient UserMode: true for running, false for design.
    bool UserMode = true;
    // When false, the site refuses IDispatch and the control sees no ambient properties.
    bool Ambients = true;
    // When false, GetExtendedControl returns E_NOTIMPL; otherwise the extender offers Parent.
    bool Extender = true;
    // When true, the state is loaded before SetClientSite, so the control cannot read ambients
    // from the site while it loads.
    bool InitBeforeSite = false;
    bool Listen = true;           // Connect the event sink.
    ComPtr<IPropertyBag> Stored;  // Without it the control is a new one.
};

// The place of one control on a form. Its IDispatch holds the ambient properties.
class Site final
    : public ComObject<IOleClientSite, IOleInPlaceSite, IOleControlSite, IOleInPlaceFrame, IDispatch> {
public:
    Site(Form& form, SiteOptions options);
    // Defined where Form is complete, as releasing m_Form requires.
    ~Site() override;

    void Open(IUnknown* control, const RECT& bounds);
    // Deactivates and releases the control.
    void Close();
    // True from early in Open, before activation, and false as soon as Close begins.
    bool IsOpen() const { return m_Control != nullptr; }
    void Move(const RECT& bounds);
    bool TranslateKey(MSG& message);

    LateBound Members() const { return LateBound(Query<IDispatch>(m_Control.Get())); }
    HWND Window() const;
    // The sink is made with the site, so handlers can be set before Open connects it.
    EventSink& Events() const { return *m_Events.Get(); }

    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    // One override serves both IOleInPlaceSite and IOleInPlaceFrame, as both inherit it from
    // IOleWindow; the same goes for ContextSensitiveHelp.
    STDMETHODIMP GetWindow(HWND* window) override;
    STDMETHODIMP ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP CanInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnInPlaceActivate() override { return S_OK; }
    STDMETHODIMP OnUIActivate() override { return S_OK; }
    STDMETHODIMP GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* bounds,
                                  RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) override;
    STDMETHODIMP Scroll(SIZE) override { return E_NOTIMPL; }
    STDMETHODIMP OnUIDeactivate(BOOL) override { return S_OK; }
    STDMETHODIMP OnInPlaceDeactivate() override { return S_OK; }
    STDMETHODIMP DiscardUndoState() override { return E_NOTIMPL; }
    STDMETHODIMP DeactivateAndUndo() override { return E_NOTIMPL; }
    // Accepts the request without applying it: the control's place changes only through Move.
    STDMETHODIMP OnPosRectChange(const RECT*) override { return S_OK; }

    STDMETHODIMP OnControlInfoChanged() override { return S_OK; }
    STDMETHODIMP LockInPlaceActive(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP GetExtendedControl(IDispatch** extender) override;
    STDMETHODIMP TransformCoords(POINTL*, POINTF*, DWORD) override { return E_NOTIMPL; }
    // S_FALSE says that the key was not used. This one belongs to IOleControlSite; the overload
    // with a WORD belongs to the frame.
    STDMETHODIMP TranslateAccelerator(MSG*, DWORD) override { return S_FALSE; }
    STDMETHODIMP OnFocus(BOOL) override { return S_OK; }
    STDMETHODIMP ShowPropertyFrame() override { return E_NOTIMPL; }

    // Tells the control that the form has no room for its toolbars.
    STDMETHODIMP GetBorder(RECT*) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP RequestBorderSpace(LPCBORDERWIDTHS) override { return INPLACE_E_NOTOOLSPACE; }
    STDMETHODIMP SetBorderSpace(LPCBORDERWIDTHS) override { return S_OK; }
    STDMETHODIMP SetActiveObject(IOleInPlaceActiveObject* active, LPCOLESTR) override;
    STDMETHODIMP InsertMenus(HMENU, OLEMENUGROUPWIDTHS*) override { return E_NOTIMPL; }
    STDMETHODIMP SetMenu(HMENU, HOLEMENU, HWND) override { return S_OK; }
    STDMETHODIMP RemoveMenus(HMENU) override { return E_NOTIMPL; }
    STDMETHODIMP SetStatusText(LPCOLESTR) override { return S_OK; }
    STDMETHODIMP EnableModeless(BOOL) override { return S_OK; }
    STDMETHODIMP TranslateAccelerator(MSG*, WORD) override { return S_FALSE; }

    STDMETHODIMP GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    // Names are not resolved; ambients are read by their fixed DISPIDs.
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID ambient, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                        UINT*) override;

private:
    IUnknown* FindInterface(REFIID id) override;
    void Initialise();

    ComPtr<Form> m_Form;
    SiteOptions m_Options;
    ComPtr<EventSink> m_Events = Make<EventSink>();
    // Null before Open and after Close; the methods that can run then test for it.
    ComPtr<IOleObject> m_Control;
    // The object that gets keys first. The control sets it through SetActiveObject, with null to
    // withdraw, and Close clears it.
    ComPtr<IOleInPlaceActiveObject> m_Active;
    // In client pixels of the form; kept even while there is no control.
    RECT m_Bounds{};
};

}  // namespace tolvan::host
