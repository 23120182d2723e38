#pragma once

#include <span>

#include "platform/base/Object.h"

namespace tolvan {

// A class that hosts can create.
struct ServedClass {
    const CLSID& Id;
    const wchar_t* ProgId;
    ComPtr<IUnknown> (*Create)();
    bool IsControl = false;
};

std::span<const ServedClass> ServedClasses();

}  // namespace tolvan
