/*
 * Repaints the owning grid, but only for a listed item whose redraw flag is set.
 */
#include "model/Item.h"

#include "model/Items.h"

namespace tolvan {

void Item::RequestRepaint() const {
    if (m_Redraw && m_Items) m_Items->Owner().Redraw();
}

}  // namespace tolvan
