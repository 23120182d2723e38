#pragma once

namespace tolvan {

// Handles the messages that are waiting. Any handler of the library or the host may run meanwhile, so the
// caller first makes its state consistent and keeps itself alive.
// It ends even under a flood of input, does nothing when called from a message that it dispatched itself,
// and leaves WM_QUIT for the host's loop.
void PumpMessages();

}  // namespace tolvan
