#pragma once

#include "platform/gdi/Surface.h"

namespace tolvan {

// The push button's looks beyond those of cColorStyle.
inline constexpr short kClassicStyle = 5;
inline constexpr short kOutlineStyle = 99;

// All that a push button's face depends on.
struct ButtonState {
    short ColorStyle = 0;
    bool Enabled = true;
    bool HasFocus = false;
    bool MouseIn = false;
    bool Down = false;  // Held by a mouse button or the space bar, wherever the pointer is.
    bool SpaceDown = false;

    bool Pressed() const { return (Down && MouseIn) || SpaceDown; }
};

// Nothing for a face that lets the former background show.
std::optional<Color> FaceBackColor(const ButtonState& state);
// Paints over the background.
void PaintFace(Surface& surface, const ButtonState& state);
void PaintCorners(Surface& surface, const ButtonState& state, Color color);
void PaintOutline(Surface& surface, const ButtonState& state);

// A frame with rounded corners, `inset` pixels inside the surface's edges.
void PaintRoundFrame(Surface& surface, int inset, Color color);
// Sets a pixel and its three mirror images.
void PaintInEachCorner(Surface& surface, POINT topLeft, Color color);

}  // namespace tolvan
