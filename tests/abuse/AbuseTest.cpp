/*
 * Strains the grid in two ways: with seeded random input, which must cause no failure and bring 20
 * different events, and with a thousand short lives of a grid, which must leave no objects,
 * windows, GDI handles or sizeable memory behind. Both compare counts from before and after, and
 * handle waiting messages before the final count. The leak fixture settles its baseline with
 * warm-up cycles, and two more tests prove that its checks notice a deliberate leak.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "TolvanPropertyList.h"
#include "abuse/Leaks.h"
#include "abuse/Monkey.h"
#include "platform/gdi/Handles.h"
#include "support/Library.h"
#include "support/TempFolder.h"
#include "support/UserInput.h"

namespace tolvan {
namespace {

// Ends the system's modal loops, in which random input would wait for ever: dialogs and scroll-bar tracking.
BOOL CALLBACK CancelDialog(HWND window, LPARAM) {
    // WC_DIALOG is a class atom in the form of a pointer, so it is compared as a number. The
    // command is posted, so the dialog acts on it after this callback has returned.
    if (GetClassWord(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG))
        PostMessageW(window, WM_COMMAND, IDCANCEL, 0);
    return TRUE;
}

// The system's modal loops dispatch timer messages too, which lets this run while one of them has
// control.
void CALLBACK EndModalLoops(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(GetCurrentThreadId(), CancelDialog, 0);
    // Without a capture window GetClassNameW fails and the name stays empty, which matches
    // nothing.
    std::array<wchar_t, 16> name{};
    GetClassNameW(GetCapture(), name.data(), name.size());
    if (lstrcmpiW(name.data(), L"ScrollBar") == 0) PostMessageW(GetCapture(), WM_LBUTTONUP, 0, 0);
}

class RandomAbuseTest : public testing::TestWithParam<unsigned> {
protected:
    RandomAbuseTest() {
        std::filesystem::current_path(m_Folder.Path());  // Any text may be taken for a file name.
        SetCursorPos(0, 0);
    }
    ~RandomAbuseTest() override {
        // The members go after this body, so the former folder is current again before m_Folder is
        // removed. Windows does not delete a folder that is a process's current one.
        KillTimer(nullptr, m_Timer);
        std::filesystem::current_path(m_FormerFolder);
    }

private:
    TempFolder m_Folder;
    // Read while the members are initialised, before the constructor's body changes the folder.
    std::filesystem::path m_FormerFolder = std::filesystem::current_path();
    // Without a window SetTimer chooses the number itself, and KillTimer needs that number.
    UINT_PTR m_Timer = SetTimer(nullptr, 0, 10, EndModalLoops);
};

// These grids are the test program's own copy of the code, whose timers follow the seed and not the clock.
TEST_P(RandomAbuseTest, NothingReachesTheHostAndNothingIsLeft) {
    const long objects = ModuleLocks();
    {
        Monkey monkey(GetParam());
        for (int step = 0; step < 10'000 && !HasFailure(); ++step) monkey.Step();
        EXPECT_EQ(monkey.Heard().size(), 20U)
            << "some event never came: " << testing::PrintToString(monkey.Heard());
    }
    // Work that the closed grids left to posted messages gets its turn before the locks are
    // compared.
    DrainMessages();
    EXPECT_EQ(ModuleLocks(), objects);
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomAbuseTest, testing::Range(0U, 5U));

class LeakTest : public testing::Test {
protected:
    // Over a thousand cycles this allows about 65 bytes a grid.
    static constexpr long long kMostMemory = 64 * 1024;

    // The system makes some things on first use, and keeps them; its heaps, and GoogleTest, take a while to
    // settle.
    void SetUp() override {
        // A failed ASSERT leaves Cycle only, and this wrapper makes the caller stop as well.
        for (int cycle = 0; cycle < 100; ++cycle) ASSERT_NO_FATAL_FAILURE(Cycle());
        m_Windows = CountWindows();
        m_GdiHandles = CountGdiHandles();
        m_Committed = CommittedBytes();
    }
    ~LeakTest() override { m_Form->Close(); }

    // Creates, fills, edits and destroys a grid.
    void Cycle() {
        const Scripted grid = CreateGrid();
        const auto site = m_Form->Embed(grid.Dispatch(), {0, 0, 300, 200});
        const Scripted properties = grid.Child(L"Properties");
        grid.Child(L"Categories").Do(L"Add", L"all");
        for (int action = cActionEdit; action <= cActionCustomDialog; ++action) {
            const std::wstring key = L"p" + std::to_wstring(action);
            properties.Do(L"Add", key, key, 1, 1, action, L"all", L"Description");
        }
        grid.Do(L"Update");
        for (const UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP}) SendMouse(site->Window(), message, 30, 8);
        SendMessageW(GetFocus(), WM_KEYDOWN, 'X', 0);
        // The focus is asked for anew for each character, since the one before may have moved it.
        for (const wchar_t character : {L'x', L'\r'}) SendMessageW(GetFocus(), WM_CHAR, character, 0);
        DrainMessages();
        // No text given to Add holds an "x", so finding one proves that the typed letter reached
        // the value and that the cycle really edited.
        ASSERT_NE(properties.Child(L"Item", L"p0").Text(L"Value").find(L'x'), std::wstring::npos);
        site->Close();
    }

    std::string Leaks() const {
        // A count below the baseline passes. The order of the words matters, as the tests compare
        // the whole text.
        return std::string(LibraryCanUnload() ? "" : "objects ") +
               (CountWindows() > m_Windows ? "windows " : "") +
               (CountGdiHandles() > m_GdiHandles ? "handles " : "");
    }
    long long MoreCommitted() const { return CommittedBytes() - m_Committed; }

private:
    ComPtr<host::Form> m_Form = Make<host::Form>(L"Cycles", 320, 220);
    int m_Windows = 0;
    int m_GdiHandles = 0;
    long long m_Committed = 0;
};

TEST_F(LeakTest, AThousandGridsLeaveNothingBehind) {
    for (int cycle = 0; cycle < 1000; ++cycle) ASSERT_NO_FATAL_FAILURE(Cycle());
    EXPECT_EQ(Leaks(), "");
    EXPECT_LT(MoreCommitted(), kMostMemory);
}

TEST_F(LeakTest, TheCheckSeesOneForgottenGridOrBrush) {
    Scripted grid = CreateGrid();
    EXPECT_EQ(Leaks(), "objects windows handles ");
    // Releasing the grid must clear its words again, so that the brush alone accounts for the next
    // result.
    grid = {};
    const OwnedBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
    EXPECT_EQ(Leaks(), "handles ");
}

// Memory counts once it has been written to.
TEST_F(LeakTest, TheCheckSeesAForgottenBlock) {
    // A block of exactly the limit must be noticed, since the long test demands less than that.
    void* block = VirtualAlloc(nullptr, kMostMemory, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    std::memset(block, 1, kMostMemory);
    EXPECT_GE(MoreCommitted(), kMostMemory);
    VirtualFree(block, 0, MEM_RELEASE);
}

}  // namespace
}  // namespace tolvan
