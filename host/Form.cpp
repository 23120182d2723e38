/*
 * Implements a top-level window that hosts controls in sites and can carry one calendar. Run feeds
 * it messages: keys go to the sites first, and OnMessage turns window messages into the Command,
 * DateClick and Resize callbacks. Close hides the window, which is what ends Run.
 */
#include "host/Form.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/base/Text.h"
#include "platform/com/DynamicObject.h"
#include "platform/gdi/Units.h"

namespace tolvan::host {

// Width and height are those of the client area. The window stays hidden until it has its final
// place.
Form::Form(std::wstring title, int width, int height)
    : Control(this, {kForm, L"Form"}, std::move(title), {.Visible = false, .Window = WS_OVERLAPPEDWINDOW}) {
    RECT outer{0, 0, width, height};
    AdjustWindowRect(&outer, WS_OVERLAPPEDWINDOW, FALSE);
    Move(80, 60, outer.right - outer.left, outer.bottom - outer.top);
    SetVisible(true);
    SetForegroundWindow(hwnd());
}

ComPtr<Site> Form::Embed(IUnknown* control, const RECT& bounds, const SiteOptions& options) {
    // A closed site refers to the form until the form lets it go.
    std::erase_if(m_Sites, [](const ComPtr<Site>& site) { return !site->IsOpen(); });
    // The site is listed before it opens, so Close can already reach it. The local pointer keeps
    // it alive if the list changes meanwhile.
    ComPtr<Site> site = m_Sites.emplace_back(Make<Site>(*this, options));
    site->Open(control, bounds);
    return site;
}

MonthView& Form::AddMonthView(std::wstring name) {
    // A second call destroys the earlier calendar, and references to it dangle.
    m_MonthView = std::make_unique<MonthView>(*this, std::move(name), AmbientFont);
    return *m_MonthView;
}

void Form::Close() {
    // Closing a site may drop the last other reference to the form. The list is emptied first, so
    // a nested Close finds nothing to do.
    const auto alive = KeepAlive();
    for (const ComPtr<Site>& site : std::exchange(m_Sites, {})) site->Close();
    SetVisible(false);
}

// The values are a snapshot; after a resize the caller needs a new object.
LateBound Form::Members() {
    constexpr int kPixels = 3;
    constexpr int kTwipsPerInch = 1440;
    const auto controls = Make<DynamicObject>();
    controls->Define(L"Item", [this, alive = KeepAlive()](std::span<VARIANT> name) {
        const bool known = m_MonthView && !name.empty() &&
                           EqualsIgnoringCase(Variant(name[0]).ToText(), m_MonthView->Name());
        if (!known) throw Failure(kInvalidArgument);
        return Variant(m_MonthView->Members().Dispatch());
    });

    const auto form = Make<DynamicObject>();
    form->DefineValue(L"Name", Name());
    form->DefineValue(L"hwnd", HandleToLong(hwnd()));
    form->DefineValue(L"Font", AmbientFont.ToVariant());
    form->DefineValue(L"ScaleMode", kPixels);
    form->DefineValue(L"ScaleHeight", ClientSize().cy);
    // Height is in twips, unlike ScaleHeight: 400 pixels at 96 per inch give 6000.
    form->DefineValue(L"Height", MulDiv(Height(), kTwipsPerInch, PixelsPerInch()));
    form->DefineValue(L"Controls", controls.Get());
    return LateBound(form);
}

SIZE Form::ClientSize() const {
    RECT client{};
    GetClientRect(hwnd(), &client);
    return {client.right, client.bottom};
}

bool Form::TranslateKey(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    // Works on a copy, since a key may lead to a site being added or closed. The first site that
    // takes the key ends the search.
    return std::ranges::any_of(std::vector(m_Sites),
                               [&](const ComPtr<Site>& site) { return site->TranslateKey(message); });
}

void Form::Run() {
    MSG message;
    while (Visible() && GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (TranslateKey(message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void Form::OnResize() {
    Canvas().Clear(SystemColor(COLOR_BTNFACE));
    Present();
    Resize();
}

std::optional<LRESULT> Form::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        Close();
        // Run tests Visible only between messages and would otherwise stay blocked in GetMessageW.
        PostMessageW(hwnd(), WM_NULL, 0, 0);  // Wakes Run.
        return 0;
    }
    if (message == WM_COMMAND) Command(LOWORD(wParam), HIWORD(wParam));
    // MCN_SELECT reports a pick by the user, not a date set by the program.
    if (message == WM_NOTIFY && m_MonthView && reinterpret_cast<NMHDR*>(lParam)->code == MCN_SELECT)
        m_MonthView->DateClick();
    return std::nullopt;
}

}  // namespace tolvan::host
