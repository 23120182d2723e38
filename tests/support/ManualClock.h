/*
 * Takes the place of the clock that timers use, notes when each started timer is due and ticks
 * them in order of time as the test advances.
 */
#pragma once

#include <algorithm>
#include <map>

#include "platform/ui/Timer.h"

namespace tolvan {

// While it lives, timers tick only when the test says that time has passed.
class ManualClock final : Clock {
public:
    ManualClock() { Replacement = this; }
    ~ManualClock() { Replacement = nullptr; }
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;

    size_t RunningTimers() const { return m_Due.size(); }

    void Advance(UINT milliseconds) {
        const UINT end = m_Now + milliseconds;
        while (!m_Due.empty()) {
            const auto [timer, due] =
                *std::ranges::min_element(m_Due, {}, [](auto& entry) { return entry.second; });
            if (due > end) break;
            m_Now = due;
            // Due again before it ticks, so that the tick can still stop or restart its own timer.
            // With an interval of 30, Advance(100) ticks at 30, 60 and 90 and leaves 120 due.
            Start(*timer);
            timer->Tick();
        }
        m_Now = end;
    }

private:
    void Start(Timer& timer) override { m_Due[&timer] = m_Now + timer.Interval(); }
    void Stop(Timer& timer) override { m_Due.erase(&timer); }
    LONG Now() const override { return static_cast<LONG>(m_Now); }

    UINT m_Now = 0;
    std::map<Timer*, UINT> m_Due;
};

}  // namespace tolvan
