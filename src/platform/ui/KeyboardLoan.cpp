#include "platform/ui/KeyboardLoan.h"

#include <cstdint>
#include <string>

#include "platform/base/Module.h"

namespace tolvan {
namespace {

// A process may hold more than one copy of this code, and each knows only its own loans.
const wchar_t* LoanProperty() {
    static const std::wstring name =
        L"TolvanPropertyList:KeyboardLoan:" + std::to_wstring(reinterpret_cast<std::uintptr_t>(ThisModule()));
    return name.c_str();
}

}  // namespace

void KeyboardLoan::FocusLeft(HWND from, HWND to) {
    HWND topLevel = GetAncestor(from, GA_ROOT);
    if (!topLevel || topLevel == from || (to && GetAncestor(to, GA_ROOT) == topLevel)) return;
    End();
    if (!SetPropW(topLevel, LoanProperty(), this)) return;
    m_Holder = from;
    m_TopLevel = topLevel;
    m_Hook.reset(SetWindowsHookExW(WH_CBT, WatchFocus, nullptr, GetCurrentThreadId()));
}

void KeyboardLoan::End() {
    if (m_TopLevel && GetPropW(m_TopLevel, LoanProperty()) == this) RemovePropW(m_TopLevel, LoanProperty());
    m_Holder = m_TopLevel = nullptr;
    m_Hook.reset();
}

// Runs before the focus moves, which an answer of TRUE prevents.
LRESULT CALLBACK KeyboardLoan::WatchFocus(int code, WPARAM wParam, LPARAM lParam) {
    if (auto* focus = reinterpret_cast<HWND>(wParam); code == HCBT_SETFOCUS && focus) {
        auto* loan = static_cast<KeyboardLoan*>(GetPropW(GetAncestor(focus, GA_ROOT), LoanProperty()));
        if (loan && loan->TakeBack(focus)) return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// The focus is about to go to `focus`, inside the top-level window, which ends the loan. When it would go to
// that window itself, the holder takes it instead, or the nearest of its parents that can.
bool KeyboardLoan::TakeBack(HWND focus) {
    HWND holder = m_Holder;
    HWND topLevel = m_TopLevel;
    End();
    if (focus != topLevel) return false;
    while (holder && holder != topLevel && !(IsWindowVisible(holder) && IsWindowEnabled(holder)))
        holder = GetParent(holder);
    if (!holder || holder == topLevel) return false;
    SetFocus(holder);
    return GetFocus() == holder;
}

}  // namespace tolvan
