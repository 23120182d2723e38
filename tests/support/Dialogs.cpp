/*
 * Closes modal dialogs from within their own message loop. A thread timer calls Poll every 20
 * milliseconds; g_Waiting leads from the timer to its DialogAnswer, whose entry is gone once the
 * dialog has been answered.
 */
#include "support/Dialogs.h"

#include <gtest/gtest.h>

#include <map>

namespace tolvan {
namespace {

std::map<UINT_PTR, DialogAnswer*> g_Waiting;

HWND FindModalWindow(const std::wstring& windowClass) {
    HWND window = nullptr;
    while ((window = FindWindowExW(nullptr, window, windowClass.c_str(), nullptr))) {
        // The search runs over the top-level windows of all programs, so other threads' windows
        // are passed over.
        const bool ours = GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
        if (ours && IsWindowVisible(window) && IsWindowEnabled(window)) break;
    }
    return window;
}

}  // namespace

DialogAnswer::DialogAnswer(std::function<void(HWND)> answer, std::wstring windowClass)
    : m_Answer(std::move(answer)),
      m_WindowClass(std::move(windowClass)),
      m_Timer(SetTimer(nullptr, 0, 20, Poll)) {
    g_Waiting[m_Timer] = this;
}

DialogAnswer::~DialogAnswer() {
    KillTimer(nullptr, m_Timer);
    EXPECT_EQ(g_Waiting.erase(m_Timer), 0U) << "the dialog never came";
}

void DialogAnswer::Poll(HWND, UINT, UINT_PTR timer, DWORD) {
    const auto waiting = g_Waiting.find(timer);
    if (waiting == g_Waiting.end()) return;
    const DialogAnswer& self = *waiting->second;
    if (HWND dialog = FindModalWindow(self.m_WindowClass)) {
        // Removed before the answer runs: if that handles messages, the timer must not answer the
        // same dialog twice.
        g_Waiting.erase(waiting);
        self.m_Answer(dialog);
    }
}

void PressDialogButton(HWND dialog, int id) {
    // Posted, so the answer returns before the dialog closes.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

std::wstring WindowText(HWND window) {
    std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
    text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
    return text;
}

}  // namespace tolvan
