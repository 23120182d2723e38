#pragma once

namespace tolvan {

// Shows the library's About window and returns when the user has closed it.
void ShowAbout();

}  // namespace tolvan
