#pragma once

#include <objidl.h>

#include <string>

#include "platform/com/PropertyBag.h"

namespace tolvan {

// Settings as one block of bytes: a mark, the size and the checksum of the rest, then each key with the type
// and the bytes of its value. Fonts and pictures are in the system's own form.
std::string EncodeSettings(const MemoryBag& settings);

// Reads one block and not a byte more. Fails when it is cut short or damaged.
MemoryBag ReadSettings(IStream& stream);

}  // namespace tolvan
