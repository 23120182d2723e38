#pragma once

#include "widgets/ButtonFace.h"

namespace tolvan {

// The highlight inside a push button's outline: orange under the pointer, blue for the focus.
enum class Ring { None, Blue, Orange };

// The ring that goes with a complete repaint.
Ring RingOf(const ButtonState& state);
void PaintRing(Surface& surface, const ButtonState& state, Ring ring);
// The classic look's mark of the focus. It inverts, so a second one takes the first away.
void InvertFocusRect(Surface& surface);

}  // namespace tolvan
