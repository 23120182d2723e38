/*
 * Draws the control into a container's device context, reports changes to a single sink and
 * converts the size between the container's HIMETRIC units and pixels. Only the content aspect is
 * served.
 */
#include "platform/ole/ViewObject.h"

#include "platform/gdi/Units.h"

namespace tolvan {

HRESULT ViewObject::Draw(DWORD aspect, LONG, void*, DVTARGETDEVICE*, HDC, HDC target, const RECTL* bounds,
                         const RECTL*, BOOL(STDMETHODCALLTYPE*)(ULONG_PTR), ULONG_PTR) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!target || !bounds) return E_INVALIDARG;
    const auto alive = m_Control.KeepAlive();
    m_StartUp.EnsureStarted();
    // An exception must not leave a COM method, so a failure becomes an error code.
    const auto failure = Attempt([&] {
        const Control& view = m_Control.View();
        // Rendered at the control's own size and then stretched: a control of 100 by 50 pixels in
        // bounds of 400 by 200 is drawn four times as large.
        Surface image(view.Width(), view.Height());
        view.Render(image, 0, 0);
        StretchBlt(target, bounds->left, bounds->top, bounds->right - bounds->left,
                   bounds->bottom - bounds->top, image.Dc(), 0, 0, image.Width(), image.Height(), SRCCOPY);
    });
    return failure ? VIEW_E_DRAW : S_OK;
}

void ViewObject::Changed() {
    const ComPtr<IAdviseSink> sink = m_Sink;
    // The sink is dropped before it is called, so that one it registers during the call is not
    // lost.
    if ((m_AdviseFlags & ADVF_ONLYONCE) != 0) m_Sink.Reset();
    if (sink) sink->OnViewChange(DVASPECT_CONTENT, -1);
}

HRESULT ViewObject::SetAdvise(DWORD aspects, DWORD flags, IAdviseSink* sink) {
    if (sink && (aspects & DVASPECT_CONTENT) == 0) return DV_E_DVASPECT;
    const auto alive = m_Control.KeepAlive();
    m_AdviseFlags = flags;
    m_Sink = sink;
    // Together with ADVF_ONLYONCE this uses up the only notice.
    if ((flags & ADVF_PRIMEFIRST) != 0) Changed();
    return S_OK;
}

HRESULT ViewObject::GetAdvise(DWORD* aspects, DWORD* flags, IAdviseSink** sink) {
    if (aspects) *aspects = DVASPECT_CONTENT;
    if (flags) *flags = m_AdviseFlags;
    if (sink) *sink = ComPtr(m_Sink).Detach();
    return S_OK;
}

HRESULT ViewObject::SetExtent(DWORD aspect, const SIZEL* extent) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    if (!extent) return E_POINTER;
    m_Extent = *extent;
    const SIZE size = HimetricToPixels(m_Extent);
    m_Control.View().SetSize(size.cx, size.cy);
    return S_OK;
}

HRESULT ViewObject::GetExtent(DWORD aspect, LONG, DVTARGETDEVICE*, SIZEL* result) {
    if (aspect != DVASPECT_CONTENT) return DV_E_DVASPECT;
    const SIZE size{m_Control.View().Width(), m_Control.View().Height()};
    const SIZE given = HimetricToPixels(m_Extent);
    // At 96 dots per inch, 1000 units are 37.8 pixels, and a whole number of pixels does not
    // convert back to 1000. The container therefore gets its own figure again, until the control
    // has another pixel size.
    return Give(given.cx == size.cx && given.cy == size.cy ? m_Extent : PixelsToHimetric(size), result);
}

}  // namespace tolvan
