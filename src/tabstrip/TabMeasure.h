#pragma once

#include "platform/gdi/Surface.h"
#include "tabstrip/Tab.h"
#include "tabstrip/TabStripSettings.h"

namespace tolvan {

// Captions are measured in the current font of `ruler`. The state's picture widens a tab of any width style.
long GetTabWidth(const Tab& tab, TabState state, const TabStripSettings& settings, const Surface& ruler);
long GetTabHeight(const Tab& tab, const TabStripSettings& settings, const Surface& ruler);

}  // namespace tolvan
