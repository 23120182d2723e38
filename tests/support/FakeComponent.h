#pragma once

#include <string>

#include "platform/base/Object.h"

namespace tolvan {

// While it lives, creating the ProgID in this process gives the object. Afterwards the ProgID is as it was.
class FakeComponent {
public:
    FakeComponent(const std::wstring& progId, IDispatch* object);
    ~FakeComponent();
    FakeComponent(const FakeComponent&) = delete;
    FakeComponent& operator=(const FakeComponent&) = delete;

private:
    std::wstring m_ProgId;
    std::wstring m_FormerClass;
    DWORD m_Registration = 0;
};

}  // namespace tolvan
