#pragma once

#include <memory_resource>
#include <string>
#include <unordered_set>

#include "platform/base/Failure.h"
#include "platform/base/Text.h"

namespace tolvan {

// The keys met so far in a file, compared as the grid compares them. They lie in a few large blocks, since
// the system's heap slows down with many small ones.
class KeySet {
public:
    // False when the key has been met before.
    bool Insert(std::wstring_view key) { return m_Keys.emplace(key).second; }
    void RequireNew(std::wstring_view key) {
        if (!Insert(key)) throw Failure(kDuplicateKey);
    }

private:
    std::pmr::monotonic_buffer_resource m_Memory;
    std::pmr::unordered_set<std::pmr::wstring, IgnoringCase, IgnoringCase> m_Keys{&m_Memory};
};

}  // namespace tolvan
