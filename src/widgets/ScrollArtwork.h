#pragma once

#include "platform/gdi/Surface.h"

namespace tolvan {

enum class PartLook { Normal, Hot, Pressed, Disabled };
enum class ArrowDirection { Up, Down };

// What shows of the track around the rounded corners of a part.
inline constexpr Color kTrackCorner = 0xE5EDEE;

// The pictures of a scroll bar's parts in the manner of Windows XP. There are three schemes: any other
// `colorStyle` fails with error 9.
void PaintArrow(Surface& surface, ArrowDirection direction, long colorStyle, PartLook look);
// Fills a thumb's surface but for the outer columns and the last row.
void PaintThumbBody(Surface& surface, long colorStyle, PartLook look);
void PaintThumbGrip(Surface& surface, long colorStyle, PartLook look);

}  // namespace tolvan
