/*
 * Passes a tab's selection on to its strip while that exists, and picks the colour and picture for
 * a state.
 */
#include "tabstrip/Tab.h"

#include "tabstrip/ctlTabStrip.h"

namespace tolvan {

void Tab::SetSelected(bool selected) {
    const auto strip = m_Strip.lock();
    const auto alive = strip ? strip->KeepAlive() : nullptr;
    // Index 0 selects none. Clearing a tab that was not selected must not touch the strip, where
    // another tab may be selected.
    if (alive && (selected || m_Selected)) strip->SelectTab(selected ? Index : 0);
    m_Selected = selected;
}

Tab::Look Tab::LookIn(TabState state) const {
    switch (state) {
        case TabState::Hot: return {ForeColorOver, ImageOver};
        case TabState::Pressed: return {ForeColorDown, ImageDown};
        case TabState::Disabled: return {ForeColorDisabled, ImageDisabled};
        default: return {ForeColor, Image};
    }
}

}  // namespace tolvan
