#pragma once

#include <windows.h>

#include <cstdint>
#include <string_view>

#include "platform/com/Variant.h"

namespace tolvan {

// A text passed by value to a call that only reads it, as a BSTR. A short one is laid out in place, length
// first, so that the events raised for every property added allocate nothing; a callee that keeps the text
// copies it, as it must with any argument that it does not own.
class TextArgument {
public:
    explicit TextArgument(std::wstring_view text);
    TextArgument(const TextArgument&) = delete;
    TextArgument& operator=(const TextArgument&) = delete;

    // Refers to the text, which this object keeps.
    VARIANT Get() const;

private:
    static constexpr size_t kInPlace = 64;

    // As the system lays a BSTR out: the characters eight bytes in, the byte count just before them.
    struct alignas(8) Local {
        std::uint32_t Unused;
        std::uint32_t Bytes;
        wchar_t Characters[kInPlace + 1];
    };

    Local m_Local;
    OwnedBstr m_Long;
};

}  // namespace tolvan
