#include "widgets/Wheel.h"

#include <windowsx.h>

#include "platform/base/Numbers.h"
#include "widgets/basWheel.h"

namespace tolvan {
namespace {

constexpr Source kWheel{kUserControl, L"Wheel"};
constexpr int kFaceSize = 32;

// A mouse with its wheel.
void PaintFace(Surface& face) {
    face.Clear(SystemColor(COLOR_BTNFACE));
    face.RoundFrame({7, 2, 25, 30}, 16, kBlack);
    face.Line({7, 14}, {25, 14}, kBlack);
    face.Fill({15, 6, 16, 11}, kBlack);
}

}  // namespace

Wheel::Wheel(Control& parent, std::wstring name)
    : Control(parent, kWheel, std::move(name), {.Visible = false}) {
    SetSize(kFaceSize, kFaceSize);
}

void Wheel::OnResize() {
    SetSize(kFaceSize, kFaceSize);
    PaintFace(Canvas());
}

void Wheel::EnableWheel() {
    if (m_Hooked || !m_Capture || !hwnd() || !Subclass(*this, m_Capture)) return;
    m_Hooked = m_Capture;
    m_Carried = m_LastTurned = 0;
}

void Wheel::DisableWheel() {
    if (m_Hooked) UnSubclass(*this, std::exchange(m_Hooked, nullptr));
}

// The hook's state is in this window's properties, and goes with it.
std::optional<LRESULT> Wheel::OnMessage(UINT message, WPARAM, LPARAM) {
    if (message == WM_DESTROY) DisableWheel();
    return std::nullopt;
}

void Wheel::WndProc(WPARAM wParam, LPARAM lParam) {
    const auto alive = KeepAlive();
    if (!alive) return;
    Guarded(kWheel, L"WndProc", [&] {
        const int turned = GET_WHEEL_DELTA_WPARAM(wParam);
        // A turn back starts afresh, so that what was left over the other way is not taken off it.
        const bool turnedBack = turned * m_LastTurned < 0;
        m_LastTurned = turned;
        const int distance = turnedBack ? turned : turned + m_Carried;
        const auto notches = RoundHalfEven<short>(static_cast<double>(distance) / WHEEL_DELTA);
        m_Carried = distance - notches * WHEEL_DELTA;
        WheelScroll(notches, static_cast<short>(LOWORD(wParam)), static_cast<float>(GET_X_LPARAM(lParam)),
                    static_cast<float>(GET_Y_LPARAM(lParam)));
    });
}

}  // namespace tolvan
