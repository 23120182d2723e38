#pragma once

namespace tolvan {

// Handles the messages that are waiting. Any handler of the library or the host may run meanwhile, so the
// caller first makes its state consistent and keeps itself alive.
// It ends even under a flood of input, does nothing when called from a message that it dispatched itself or
// while messages are held, and leaves WM_QUIT for the host's loop.
void PumpMessages();

// While one lives, PumpMessages leaves the waiting messages to the loop that comes next, for work that the
// input behind it must find finished.
class HeldMessages {
public:
    HeldMessages();
    ~HeldMessages();
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
};

}  // namespace tolvan
