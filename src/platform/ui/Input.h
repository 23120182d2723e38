#pragma once

namespace tolvan {

enum MouseButtons : short { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftKeys : short { kShiftKey = 1, kControlKey = 2, kAltKey = 4 };

struct MouseEvent {
    short Button;  // The button pressed or released; on a move, all that are held.
    short Shift;
    float X;  // In the control's own pixels.
    float Y;
};

// A handler may change the key, or swallow it by setting it to 0.
struct KeyEvent {
    short KeyCode;
    short Shift;
};

}  // namespace tolvan
