/*
 * Holds the container's site together with a copy of its ambient properties, and finds a parent
 * for the control. The parent comes from the container's extender if it has one, otherwise from a
 * form made around the site's window.
 */
#include "platform/ole/Site.h"

#include <olectl.h>

#include "platform/ole/WindowForm.h"

namespace tolvan {

void Site::Attach(IOleClientSite* site) {
    // Releasing the old site can run host code, so it waits until the new site and its ambient
    // values are in place.
    const ComPtr<IOleClientSite> releasedLast = m_Site;
    m_Site = site;
    RefreshAmbient();
}

void Site::RefreshAmbient() {
    Ambient ambient;
    if (const LateBound properties{As<IDispatch>()}) {
        // Some containers answer what they do not know with success and no value.
        const auto read = [&](DISPID id, auto&& take) {
            // Each property is tried by itself: one that fails keeps its default and does not stop
            // the next.
            Attempt([&] {
                const Variant value = properties.Invoke(id, DISPATCH_PROPERTYGET, {});
                if (!value.IsEmpty()) take(value);
            });
        };
        read(DISPID_AMBIENT_USERMODE, [&](const Variant& value) { ambient.UserMode = value.ToBool(); });
        read(DISPID_AMBIENT_FONT, [&](const Variant& value) { ambient.Font = Font(value); });
        read(DISPID_AMBIENT_BACKCOLOR, [&](const Variant& value) { ambient.BackColor = value.ToColor(); });
    }
    m_Ambient = ambient;
}

LateBound Site::Parent() {
    if (LateBound form = ExtendersParent()) return form;
    HWND window = nullptr;
    // Without an in-place site the window stays null, and the form is made without one.
    if (const auto site = As<IOleInPlaceSite>()) site->GetWindow(&window);
    if (!m_Ambient.Font && !m_DefaultFont) m_DefaultFont = Font(L"MS Sans Serif", 8.25);
    return MakeWindowForm(window, m_Ambient.Font ? m_Ambient.Font : m_DefaultFont);
}

LateBound Site::ExtendersParent() const {
    ComPtr<IDispatch> extender;
    if (const auto site = As<IOleControlSite>()) site->GetExtendedControl(extender.GetAddressOf());
    LateBound form;
    if (extender) Attempt([&] { form = LateBound(LateBound(extender).Get(L"Parent")); });
    return form;
}

}  // namespace tolvan
