#pragma once

#include <functional>

#include "platform/ui/Control.h"

namespace tolvan {

// Shows a top-level form and handles messages until `done` holds or the form's window has gone. Meanwhile the
// other windows of the thread take no input. WM_QUIT ends it too, and is left for the host's loop.
void ShowModal(Control& form, const std::function<bool()>& done);

}  // namespace tolvan
