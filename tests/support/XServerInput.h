#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tolvan::xserver {

// Has the X server of the display deliver input, as it delivers a person's: runs xdotool on the program's
// display once for each command, in UTF-8, such as "type Z", "key Return" or "click --repeat 3 5". No message
// is handled meanwhile, so the program meets all of it at once, as it meets a person who types faster than it
// answers. Then handles messages until `done` holds; false when xdotool failed or `done` still does not hold
// after some seconds.
bool Send(const std::vector<std::string>& commands, const std::function<bool()>& done);

}  // namespace tolvan::xserver
