/*
 * Places one control in a form's window and answers the calls it makes to its container. Open
 * connects events, gives the control its site and its state, sizes it and activates it; during
 * activation the control calls back for the window, the rectangles and the ambient properties.
 * Move, TranslateKey and Window then work on the control held in m_Control, until Close gives it
 * up.
 */
#include "host/Site.h"

#include "host/Form.h"
#include "platform/com/DynamicObject.h"
#include "platform/gdi/Units.h"

namespace tolvan::host {

Site::Site(Form& form, SiteOptions options) : m_Form(&form), m_Options(std::move(options)) {}

Site::~Site() = default;

IUnknown* Site::FindInterface(REFIID id) {
    // IOleInPlaceSite and IOleInPlaceFrame both derive from IOleWindow, so the conversion must
    // name one of the two paths.
    if (id == __uuidof(IOleWindow)) return static_cast<IOleInPlaceSite*>(this);
    // Without ambients the site denies having IDispatch at all, rather than failing in Invoke.
    return id == __uuidof(IDispatch) && !m_Options.Ambients ? nullptr : ComObject::FindInterface(id);
}

void Site::Open(IUnknown* control, const RECT& bounds) {
    m_Control = Query<IOleObject>(control);
    if (!m_Control) throw Failure(kTypeMismatch);
    // Connected before initialisation, so that events fired while the control loads are already
    // heard.
    if (m_Options.Listen) m_Events->Connect(control);
    if (m_Options.InitBeforeSite) Initialise();
    Check(m_Control->SetClientSite(this));
    if (!m_Options.InitBeforeSite) Initialise();
    Move(bounds);
    // Activation comes last, since the control now asks GetWindowContext for the m_Bounds that
    // Move has stored.
    Check(m_Control->DoVerb(OLEIVERB_INPLACEACTIVATE, nullptr, this, 0, m_Form->hwnd(), &m_Bounds));
}

void Site::Initialise() {
    const auto persist = Query<IPersistPropertyBag>(m_Control.Get());
    Check(m_Options.Stored ? persist->Load(m_Options.Stored.Get(), nullptr) : persist->InitNew());
}

void Site::Close() {
    // The member is cleared first, so a nested Close returns at once, while the local reference
    // keeps the control alive for the two calls below.
    const ComPtr<IOleObject> control = std::exchange(m_Control, nullptr);
    if (!control) return;
    control->Close(OLECLOSE_NOSAVE);
    control->SetClientSite(nullptr);
    m_Active = nullptr;
}

void Site::Move(const RECT& bounds) {
    m_Bounds = bounds;
    const ComPtr<IOleObject> control = m_Control;
    if (!control) return;
    // OLE extents are in hundredths of a millimetre: at 96 dots per inch, 96 pixels are 2540
    // units.
    SIZE extent = PixelsToHimetric({bounds.right - bounds.left, bounds.bottom - bounds.top});
    control->SetExtent(DVASPECT_CONTENT, &extent);
    // Open moves the control before activating it, when it may have no window yet; it then gets
    // its rectangle through activation.
    if (Window()) Query<IOleInPlaceObject>(control.Get())->SetObjectRects(&bounds, &bounds);
}

bool Site::TranslateKey(MSG& message) {
    // A reference of its own, because handling the key may make the control call SetActiveObject
    // and replace m_Active.
    const ComPtr<IOleInPlaceActiveObject> active = m_Active;
    const bool inside = message.hwnd == Window() || IsChild(Window(), message.hwnd);
    return active && inside && active->TranslateAccelerator(&message) == S_OK;
}

HWND Site::Window() const {
    HWND window = nullptr;
    if (const auto inPlace = Query<IOleInPlaceObject>(m_Control.Get())) inPlace->GetWindow(&window);
    return window;
}

HRESULT Site::GetWindow(HWND* window) {
    *window = m_Form->hwnd();
    return S_OK;
}

// The frame goes out with a reference that the caller must release. There is no document window,
// and the clip equals the bounds. The zero-initialised rest of frameInfo means no accelerator
// table.
HRESULT Site::GetWindowContext(IOleInPlaceFrame** frame, IOleInPlaceUIWindow** document, RECT* bounds,
                               RECT* clip, OLEINPLACEFRAMEINFO* frameInfo) {
    *frame = ComPtr<IOleInPlaceFrame>(this).Detach();
    *document = nullptr;
    *bounds = *clip = m_Bounds;
    *frameInfo = {sizeof *frameInfo, FALSE, m_Form->hwnd()};
    return S_OK;
}

HRESULT Site::GetExtendedControl(IDispatch** extender) {
    *extender = nullptr;
    if (!m_Options.Extender) return E_NOTIMPL;
    auto members = Make<DynamicObject>();
    // The handler holds a counted reference to the form, so Parent still works when the extender
    // outlives the site.
    members->Define(L"Parent", [form = m_Form](auto) { return Variant(form->Members().Dispatch()); });
    *extender = members.Detach();
    return S_OK;
}

HRESULT Site::SetActiveObject(IOleInPlaceActiveObject* active, LPCOLESTR) {
    m_Active = active;
    return S_OK;
}

HRESULT Site::Invoke(DISPID ambient, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*, UINT*) {
    // Ambients are told apart by DISPID alone. Detach passes ownership of the value to the caller,
    // and unknown ones yield DISP_E_MEMBERNOTFOUND, on which a control uses its own default.
    switch (ambient) {
        case DISPID_AMBIENT_USERMODE: *result = Variant(m_Options.UserMode).Detach(); break;
        case DISPID_AMBIENT_FONT: *result = m_Form->AmbientFont.ToVariant().Detach(); break;
        case DISPID_AMBIENT_BACKCOLOR: *result = Variant(SystemColor(COLOR_BTNFACE)).Detach(); break;
        default: return DISP_E_MEMBERNOTFOUND;
    }
    return S_OK;
}

}  // namespace tolvan::host
