#pragma once

#include "platform/gdi/Surface.h"

namespace tolvan {

enum class GlyphLook { Plain, Office, OfficeHover };

// The box before a category's name: a minus when it is opened, else a plus.
void DrawGlyph(Surface& surface, POINT corner, GlyphLook look, bool opened);

}  // namespace tolvan
