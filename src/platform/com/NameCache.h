#pragma once

#include <windows.h>

#include <string>

namespace tolvan {

// The type library's last answer for a name. Scripts ask for the same name before every call, and asking the
// library takes longer than many a call.
class NameCache {
public:
    // Only the very same spelling counts, since the library's own comparison decides all others.
    bool Find(const wchar_t* name, DISPID* member) const {
        if (!name || m_Name != name) return false;
        *member = m_Member;
        return true;
    }
    void Keep(const wchar_t* name, DISPID member) {
        m_Name = name;
        m_Member = member;
    }

private:
    std::wstring m_Name;
    DISPID m_Member = DISPID_UNKNOWN;
};

}  // namespace tolvan
