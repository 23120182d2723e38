#pragma once

#include "platform/ui/Control.h"

namespace tolvan {

// What the thumb and the arrow buttons of a scroll bar share. A part under the pointer holds the mouse, so
// that it hears of the move that leaves it and needs no timer.
class ScrollPart : public Control {
protected:
    using Control::Control;

    // Sets m_MouseIn. The column and the row just beyond the part still count as over it.
    void TrackHover(const MouseEvent& mouse);
    // Another window took the mouse from a part that was only hovered.
    virtual void OnHoverLost() = 0;

    bool m_Down = false;
    bool m_MouseIn = false;

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM newHolder) override;
};

}  // namespace tolvan
