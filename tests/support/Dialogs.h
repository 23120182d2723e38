#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace tolvan {

// Answers the next modal window of this thread: once one of the class is visible, `answer` runs inside its
// message loop and must close it. A dialog that never came fails the test.
class DialogAnswer {
public:
    explicit DialogAnswer(std::function<void(HWND)> answer, std::wstring windowClass = L"#32770");
    ~DialogAnswer();
    DialogAnswer(const DialogAnswer&) = delete;
    DialogAnswer& operator=(const DialogAnswer&) = delete;

private:
    static void CALLBACK Poll(HWND, UINT, UINT_PTR timer, DWORD);

    std::function<void(HWND)> m_Answer;
    std::wstring m_WindowClass;
    UINT_PTR m_Timer;
};

void PressDialogButton(HWND dialog, int id);
std::wstring WindowText(HWND window);

}  // namespace tolvan
