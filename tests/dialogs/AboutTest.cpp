/*
 * Shows the about window in its modal loop and works it with real input from inside that loop.
 * Show passes the test's steps to DialogAnswer and replaces the shell with a recorder, so links
 * and help start no program. The steps have to end the window, or Show does not return. The help
 * tests share a registry value of the current user, which the fixture removes after each test.
 */
#include <gtest/gtest.h>

#include "dialogs/TolvanAbout.h"
#include "support/Dialogs.h"
#include "support/Reports.h"
#include "support/TestForm.h"
#include "support/UserInput.h"

namespace tolvan {
namespace {

constexpr POINT kBackground{250, 200};
constexpr POINT kTitle{60, 50};
constexpr POINT kVersionLine{40, 146};
constexpr POINT kGlobe{32, 175};
constexpr POINT kWebLink{70, 175};
constexpr POINT kMailLink{70, 199};
constexpr POINT kHelp{364, 195};

void Click(HWND window, POINT point) { user::Click(window, point.x, point.y); }

void SetApplicationsPath(const std::wstring& folder) {
    // The size is in bytes and includes the terminating null.
    RegSetKeyValueW(HKEY_CURRENT_USER, L"SOFTWARE\\Tolvan", L"ApplicationsPath", REG_SZ, folder.c_str(),
                    (folder.size() + 1) * sizeof(wchar_t));
}

class About : public testing::Test {
protected:
    ~About() override { RegDeleteKeyValueW(HKEY_CURRENT_USER, L"SOFTWARE\\Tolvan", L"ApplicationsPath"); }

    // Returns what the shell was asked to open. The steps must close the window.
    static Texts Show(const std::function<void(HWND)>& steps) {
        Texts opened;
        const DialogAnswer answer(
            [&](HWND window) {
                if (WindowText(window) == L"Tolvan About") return steps(window);
                ADD_FAILURE() << "another window takes input";
                // Ends the modal loop, so that an unexpected window fails the test instead of
                // hanging it.
                PostQuitMessage(0);
            },
            L"TolvanControl");
        ShowAboutWith([&](HWND, const ShellCommand& command) {
            opened.push_back(command.File + L'|' + command.Parameters + L'|' + command.Folder + L'|' +
                             std::to_wstring(command.ShowMode));
        });
        return opened;
    }

    const ComPtr<TestForm> m_Host = Make<TestForm>();
};

TEST_F(About, IsCentredModalAndClosesOnBackgroundOrTitle) {
    // Disabled beforehand, this form must stay so: closing may enable just the windows that the
    // about window disabled itself.
    const auto disabled = Make<TestForm>();
    disabled->SetWindowEnabled(false);
    SetActiveWindow(m_Host->hwnd());
    for (const POINT point : {kBackground, kTitle}) {
        HWND shown = nullptr;
        Show([&](HWND window) {
            shown = window;
            RECT rect{};
            GetWindowRect(window, &rect);
            EXPECT_EQ(rect.right - rect.left, 400);
            EXPECT_EQ(rect.bottom - rect.top, 230);
            // Centred means equal margins: on a screen 1920 wide the edges are 760 and 1160, whose
            // sum is 1920.
            EXPECT_EQ(rect.left + rect.right, GetSystemMetrics(SM_CXSCREEN));
            EXPECT_EQ(rect.top + rect.bottom, GetSystemMetrics(SM_CYSCREEN));
            EXPECT_FALSE(m_Host->WindowEnabled());
            // Called from within the loop, it must return without a second window, or the click
            // below would not be reached.
            ShowAbout();  // There is only one.
            Click(window, point);
        });
        EXPECT_FALSE(IsWindow(shown));
        EXPECT_TRUE(m_Host->WindowEnabled());
        EXPECT_FALSE(disabled->WindowEnabled());
        EXPECT_EQ(GetActiveWindow(), m_Host->hwnd());
    }
}

TEST_F(About, StaysOpenForKeysLabelsAndLinks) {
    constexpr UINT kStillOpen = WM_APP;
    const Texts opened = Show([](HWND window) {
        for (const BYTE key : {VK_ESCAPE, VK_RETURN, VK_SPACE}) user::HitKey(key);
        SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        for (const POINT point : {kVersionLine, kGlobe, kWebLink, kMailLink}) Click(window, point);
        // The last click was on the mail link, so the pointer still rests there.
        EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_HAND));
        // Only a modal loop that is still running takes these two.
        PostMessageW(nullptr, kStillOpen, 0, 0);
        PostMessageW(window, WM_CLOSE, 0, 0);
    });
    MSG message;
    // Had a key or click closed the window, its loop would have ended and left the message in the
    // queue. It is posted before WM_CLOSE so that a running loop takes it first.
    EXPECT_FALSE(PeekMessageW(&message, nullptr, kStillOpen, kStillOpen, PM_REMOVE));
    EXPECT_EQ(opened, (Texts{L"https://www.example.com/||" + ModuleFolder() + L"|1",
                             L"mailto:info@example.com||" + ModuleFolder() + L"|1"}));
}

TEST_F(About, StartsTheHelpProgramOnlyFromTheRegisteredFolder) {
    const auto askForHelp = [](HWND window) {
        user::HitKey(VK_F1);
        Click(window, kHelp);
        Click(window, kBackground);
    };
    // No folder is registered yet, so neither F1 nor the help button may start anything.
    EXPECT_EQ(Show(askForHelp), Texts{});

    const std::wstring help = LR"(C:\Apps\TolvanHelp\TolvanHelp.exe|/test_dialogs|C:\Apps\TolvanHelp\|3)";
    // With or without the final backslash, the path must come out the same. F1 and the button give
    // one start each.
    for (const wchar_t* folder : {L"C:\\Apps", L"C:\\Apps\\"}) {
        SetApplicationsPath(folder);
        EXPECT_EQ(Show(askForHelp), (Texts{help, help}));
    }
}

TEST_F(About, EndsWithItsWindowOrTheProgram) {
    Show([](HWND window) { DestroyWindow(window); });
    // The modal loop swallows the quit message and must post it again with its code, 7, for the
    // program's own loop. The loop below looks for it among whatever else is queued.
    Show([](HWND) { PostQuitMessage(7); });
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && message.message != WM_QUIT)
        DispatchMessageW(&message);
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 7U);
    EXPECT_TRUE(m_Host->WindowEnabled());
}

}  // namespace
}  // namespace tolvan
