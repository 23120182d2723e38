#include "platform/ole/InPlace.h"

#include <utility>

namespace tolvan {
namespace {

// The keys that a container would otherwise use to move the focus or to press its default button.
bool IsControlsOwnKey(const MSG& message) {
    if (message.message == WM_CHAR) return message.wParam == L'\r';
    const bool key = message.message == WM_KEYDOWN || message.message == WM_KEYUP;
    return key && (message.wParam == VK_RETURN || (message.wParam >= VK_PRIOR && message.wParam <= VK_DOWN));
}

DWORD KeyModifiers() {
    return (GetKeyState(VK_SHIFT) < 0 ? 1 : 0) | (GetKeyState(VK_CONTROL) < 0 ? 2 : 0) |
           (GetKeyState(VK_MENU) < 0 ? 4 : 0);
}

// Null when all of the place may show.
HRGN VisibleRegion(const RECT& place, const RECT* clip) {
    RECT visible{};
    if (!clip || !IntersectRect(&visible, &place, clip) || EqualRect(&visible, &place)) return nullptr;
    OffsetRect(&visible, -place.left, -place.top);
    return CreateRectRgnIndirect(&visible);
}

}  // namespace

HRESULT InPlace::Activate(const RECT* place) {
    if (IsActive()) return S_OK;
    Control& view = m_Control.View();
    const auto site = m_Site.As<IOleInPlaceSite>();
    HWND parent = nullptr;
    if (!site || !view.hwnd()) return E_UNEXPECTED;
    if (site->CanInPlaceActivate() != S_OK || FAILED(site->GetWindow(&parent)) || !IsWindow(parent))
        return OLEOBJ_S_CANNOT_DOVERB_NOW;

    m_ActiveSite = site;
    site->OnInPlaceActivate();
    ComPtr<IOleInPlaceFrame> frame;
    ComPtr<IOleInPlaceUIWindow> document;
    RECT position = place ? *place : RECT{0, 0, view.Width(), view.Height()};
    RECT clip{};
    OLEINPLACEFRAMEINFO frameInfo{sizeof frameInfo};
    site->GetWindowContext(frame.GetAddressOf(), document.GetAddressOf(), &position, &clip, &frameInfo);
    if (!IsActive()) return OLEOBJ_S_CANNOT_DOVERB_NOW;

    m_Frame = frame;
    m_Document = document;
    view.SetVisible(false);
    SetParent(view.hwnd(), parent);
    SetObjectRects(&position, &clip);
    view.SetVisible(IsActive());
    if (const auto client = m_Site.As<IOleClientSite>()) client->ShowObject();
    return S_OK;
}

HRESULT InPlace::InPlaceDeactivate() {
    const auto alive = m_Control.KeepAlive();
    UIDeactivate();
    m_KeyboardLoan.End();
    const ComPtr<IOleInPlaceSite> site = std::exchange(m_ActiveSite, nullptr);
    if (!site) return S_OK;
    m_Frame.Reset();
    m_Document.Reset();

    // Parked, the window outlives the container's.
    Control& view = m_Control.View();
    if (view.Contains(GetFocus())) SetFocus(GetParent(view.hwnd()));
    view.SetVisible(false);
    if (view.hwnd()) SetParent(view.hwnd(), HWND_MESSAGE);
    site->OnInPlaceDeactivate();
    return S_OK;
}

HRESULT InPlace::UIActivate() {
    if (IsActive() && !std::exchange(m_UIActive, true)) {
        ComPtr(m_ActiveSite)->OnUIActivate();
        if (m_UIActive) Announce(this);
    }
    return m_UIActive ? S_OK : OLEOBJ_S_CANNOT_DOVERB_NOW;
}

HRESULT InPlace::UIDeactivate() {
    if (!std::exchange(m_UIActive, false)) return S_OK;
    const auto alive = m_Control.KeepAlive();
    const ComPtr<IOleInPlaceSite> site = m_ActiveSite;
    Announce(nullptr);
    if (site) site->OnUIDeactivate(FALSE);
    return S_OK;
}

void InPlace::Announce(IOleInPlaceActiveObject* active) {
    for (const auto& window : {ComPtr<IOleInPlaceUIWindow>(m_Frame.Get()), m_Document}) {
        if (!window) continue;
        window->SetActiveObject(active, nullptr);
        if (active) window->SetBorderSpace(nullptr);
    }
}

void InPlace::FocusEntered() {
    m_KeyboardLoan.End();
    if (UIActivate() != S_OK) return;
    if (const auto site = m_Site.As<IOleControlSite>()) site->OnFocus(TRUE);
}

void InPlace::FocusLeft(HWND from, HWND to) {
    if (IsActive()) m_KeyboardLoan.FocusLeft(from, to);
    if (const auto site = m_Site.As<IOleControlSite>()) site->OnFocus(FALSE);
}

HRESULT InPlace::GetWindow(HWND* result) {
    if (!result) return E_POINTER;
    *result = IsActive() ? m_Control.View().hwnd() : nullptr;
    return *result ? S_OK : E_FAIL;
}

HRESULT InPlace::SetObjectRects(const RECT* place, const RECT* clip) {
    if (!place) return E_POINTER;
    const auto alive = m_Control.KeepAlive();
    Control& view = m_Control.View();
    if (IsActive() && view.hwnd()) SetWindowRgn(view.hwnd(), VisibleRegion(*place, clip), TRUE);
    view.Move(place->left, place->top, place->right - place->left, place->bottom - place->top);
    return S_OK;
}

HRESULT InPlace::TranslateAccelerator(MSG* message) {
    if (!message) return E_POINTER;
    if (message->message < WM_KEYFIRST || message->message > WM_KEYLAST) return S_FALSE;
    const auto alive = m_Control.KeepAlive();
    if (IsControlsOwnKey(*message) && m_Control.View().Contains(message->hwnd)) {
        TranslateMessage(message);
        DispatchMessageW(message);
        return S_OK;
    }
    const auto site = m_Site.As<IOleControlSite>();
    return site && site->TranslateAccelerator(message, KeyModifiers()) == S_OK ? S_OK : S_FALSE;
}

}  // namespace tolvan
