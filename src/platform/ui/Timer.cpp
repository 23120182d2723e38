/*
 * Runs a control's handler at intervals, driven by a window timer or by Clock::Replacement if one
 * is set. A nonzero interval means running.
 */
#include "platform/ui/Timer.h"

#include <algorithm>
#include <utility>

#include "platform/ui/Control.h"

namespace tolvan {

Timer::Timer(Control& owner, const wchar_t* procedure, std::function<void()> handler)
    : m_Owner(owner), m_Procedure(procedure), m_Handler(std::move(handler)) {}

void Timer::Start(UINT milliseconds) {
    if (!Running()) m_Owner.m_Timers.push_back(this);
    // Zero would read as stopped, so the shortest interval is 1.
    m_Interval = std::max(milliseconds, 1U);
    if (Clock::Replacement) {
        Clock::Replacement->Start(*this);
    } else if (m_Owner.hwnd()) {
        // The timer's address is its id, so starting again replaces the window timer instead of
        // adding a second.
        SetTimer(m_Owner.hwnd(), reinterpret_cast<UINT_PTR>(this), m_Interval, nullptr);
    }
}

void Timer::Stop() {
    if (!Running()) return;
    m_Interval = 0;
    std::erase(m_Owner.m_Timers, this);
    if (Clock::Replacement) Clock::Replacement->Stop(*this);
    if (m_Owner.hwnd()) KillTimer(m_Owner.hwnd(), reinterpret_cast<UINT_PTR>(this));
}

void Timer::Tick() {
    // The handler may let go of the owner, so `alive` is held until it returns.
    if (const auto alive = m_Owner.KeepAlive()) Guarded(m_Owner.m_Source, m_Procedure, m_Handler);
}

}  // namespace tolvan
