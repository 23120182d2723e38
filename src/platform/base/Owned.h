#pragma once

#include <memory>
#include <type_traits>

namespace tolvan {

template <auto Close>
struct Closer {
    void operator()(auto* handle) const { Close(handle); }
};

// The one owner of a system handle: Owned<HKEY, RegCloseKey>.
template <class Handle, auto Close>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<Close>>;

}  // namespace tolvan
