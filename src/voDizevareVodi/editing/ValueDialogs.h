#pragma once

#include <optional>
#include <string>

#include "model/Property.h"
#include "platform/com/LateBound.h"
#include "platform/gdi/Font.h"

namespace tolvan {

// The modal dialogs that ask the user for a property's new value. Each answers nothing when cancelled.
// The common dialog tells of a cancel by failing, so its other failures count as one too.
std::optional<Variant> AskForFile(const LateBound& dialog, const Property& property);
std::optional<Variant> AskForFolder(const Property& property);
// `fallback` supplies whatever a value that is only a font's name does not say.
std::optional<Variant> AskForFont(const LateBound& dialog, const Property& property, const Font& fallback);

}  // namespace tolvan
