#pragma once

#include <windows.h>

#include <functional>

namespace tolvan {

class Control;
class Timer;

// What makes timers tick: the window system, unless another clock has been put in its place.
class Clock {
public:
    virtual void Start(Timer& timer) = 0;
    virtual void Stop(Timer& timer) = 0;
    // In milliseconds, like the time of a message.
    virtual LONG Now() const = 0;

    static inline Clock* Replacement = nullptr;

protected:
    ~Clock() = default;
};

// Calls a handler of a control at intervals; a failure in it is reported under `procedure`.
class Timer {
public:
    Timer(Control& owner, const wchar_t* procedure, std::function<void()> handler);
    ~Timer() { Stop(); }
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    // Starts, or starts over.
    void Start(UINT milliseconds);
    void Stop();
    bool Running() const { return m_Interval != 0; }
    UINT Interval() const { return m_Interval; }

    void Tick();

private:
    Control& m_Owner;
    const wchar_t* m_Procedure;
    std::function<void()> m_Handler;
    UINT m_Interval = 0;
};

}  // namespace tolvan
