/*
 * Opens the colour pop-up for a fake target and works it with mouse clicks, then checks the
 * screen, the picks, the palette file and the reports. The target records what is picked, and a
 * manual clock drives the timers. Where a test needs the colour dialog, FakeDialog takes its place
 * as a component, or DialogAnswer presses a button in it. Palette colours are written when the
 * pop-up closes, so tests close it before they read the file.
 */
#include "colorpopup/ColorPopup.h"

#include <gtest/gtest.h>

#include "colorpopup/PopupOnScreen.h"
#include "platform/com/DynamicObject.h"
#include "platform/com/LateBound.h"
#include "support/Dialogs.h"
#include "support/FakeComponent.h"
#include "support/ManualClock.h"
#include "support/Reports.h"
#include "support/TempFolder.h"
#include "support/TestForm.h"

namespace tolvan {
namespace {

using Colors = std::vector<long>;

// Codes for the pop-up's setting; TheSourceCodeDecidesPagesAndDialog shows which pages and dialog
// each one allows.
constexpr short kPaletteWithDialog = 3;
constexpr short kBothPages = 6;
constexpr short kBothPagesWithDialog = 8;

struct FakeTarget final : ColorTarget {
    void PickColor(long color) override {
        // Recorded before the event runs, so a handler that closes or reopens the pop-up finds the
        // pick already in the list.
        Picked.push_back(color);
        AfterPick();
    }
    Variant ColorDialogFlags() override { return Flags; }

    Colors Picked;
    Event<> AfterPick;
    Variant Flags;
};

// Stands for the colour dialog, in which the user always chooses kChosen.
struct FakeDialog {
    static constexpr Color kChosen = 0x123456;

    // ShowColor notes the colour and flags it was handed, lets WhileShown interfere, and then
    // stores the choice as the real dialog would on OK. The lambda holds a plain `this`, so the
    // fake must stay where it was built.
    FakeDialog() {
        for (const wchar_t* name : {L"CancelError", L"Color", L"Flags"}) Object->DefineValue(name, {});
        Object->Define(L"ShowColor", [this](auto) {
            const LateBound self(Object);
            Offered.push_back(self.Get(L"Color").ToInt32());
            Flags = self.Get(L"Flags").ToInt32();
            WhileShown();
            self.Put(L"Color", kChosen);
            return Variant();
        });
    }

    // Must stand before Component, whose initializer already uses it.
    ComPtr<DynamicObject> Object = Make<DynamicObject>();
    FakeComponent Component{L"MSComDlg.CommonDialog", Object.Get()};
    Colors Offered;
    // Stays -1 until the dialog is shown, which tells "not shown" from flags of 0.
    long Flags = -1;
    Event<> WhileShown;
};

class ColorPopupTest : public testing::Test {
protected:
    // Runs before the members go, so the pop-up can still reach its target and save into the
    // folder.
    ~ColorPopupTest() override { CloseColorPopup(target); }

    void Open(short setting, const std::wstring& file = {}) {
        // The rectangle is the button's, 20 by 20 pixels on the screen.
        OpenColorPopup(target, {{580, 200, 600, 220}, setting, file, 0});
        DrainMessages();
    }

    ManualClock clock;
    TempFolder folder;
    ComPtr<TestForm> host = Make<TestForm>();
    FakeTarget target;
};

TEST_F(ColorPopupTest, HangsBelowTheButtonOnTopAndOutOfTheTaskBar) {
    Open(kBothPages);
    RECT rect{};
    GetWindowRect(popup::Window(), &rect);
    // The right edges meet at 600 and the top touches the button's bottom at 220, which makes the
    // window 202 wide and 175 high.
    EXPECT_EQ(std::tuple(rect.left, rect.top, rect.right, rect.bottom), std::tuple(398, 220, 600, 395));
    EXPECT_EQ(GetWindowLongW(popup::Window(), GWL_EXSTYLE) & (WS_EX_TOPMOST | WS_EX_TOOLWINDOW),
              WS_EX_TOPMOST | WS_EX_TOOLWINDOW);
    // The last pixel of the window, at its lower right corner, belongs to the black border.
    EXPECT_EQ(ScreenPixel(popup::Window(), 201, 174), kBlack);
    // The constant is in blue-green-red order: red 7F, green 9D, blue B9. The line runs at 144,
    // and the pixel after it must differ.
    EXPECT_EQ(ScreenPixel(popup::FrontPage(), 144, 144), 0xB99D7FU);
    EXPECT_NE(ScreenPixel(popup::FrontPage(), 145, 145), 0xB99D7FU);
    EXPECT_EQ(popup::CellColor(3, 3), RGB(255, 128, 0));
    EXPECT_EQ(popup::CellColor(3, 6), RGB(128, 64, 64));
}

TEST_F(ColorPopupTest, ALeftClickOnACellPicksItsColourAndLeavesNothingBehind) {
    const long locks = ModuleLocks();
    // Cells are 18 pixels wide and start at 2, so cell 1 covers 2 to 19 and cell 8 ends at 145.
    // The point (120, 40) falls in column 7, row 3. The last case must be a pick, as the checks
    // after the loop need a closed pop-up.
    const struct {
        int X, Y;
        Colors Picked;
    } cases[] = {{1, 50, {}},
                 {146, 10, {}},
                 {2, 2, {0xFFFFFF}},
                 {19, 19, {0xFFFFFF}},
                 {20, 20, {RGB(255, 128, 128)}},
                 {120, 40, {RGB(0, 0, 255)}}};
    for (const auto& [x, y, picked] : cases) {
        SCOPED_TRACE(x);
        Open(kBothPages);
        user::Click(popup::FrontPage(), x, y);
        EXPECT_EQ(std::exchange(target.Picked, {}), picked);
        // A miss leaves the pop-up open, and the next Open then has to replace it.
        EXPECT_EQ(popup::Window() != nullptr, picked.empty());
    }
    EXPECT_EQ(ModuleLocks(), locks);
    EXPECT_EQ(clock.RunningTimers(), 0U);
    EXPECT_EQ(GetActiveWindow(), host->hwnd());
}

TEST_F(ColorPopupTest, TheSourceCodeDecidesPagesAndDialog) {
    FakeDialog dialog;
    const struct {
        short Code;
        bool Palette, System, Dialog;
    } cases[] = {{1, true, false, false}, {3, true, false, true}, {4, true, false, false},
                 {5, false, true, false}, {6, true, true, false}, {8, true, true, true},
                 {9, true, true, false}};
    for (const auto& [code, palette, system, allowed] : cases) {
        SCOPED_TRACE(code);
        Open(code);
        popup::ClickTab(1);
        // With the system page alone, the list is in front even after a click where the first tab
        // would be.
        EXPECT_EQ(popup::List() == nullptr, palette);
        // Row 6 holds fixed colours and must not bring up the dialog; row 7 is the first of the
        // two custom rows. So at most one colour is offered. It is white again for code 8 although
        // code 3 changed that cell, because no file keeps it.
        if (palette) popup::ClickCell(1, 6, kRightButton);
        if (palette) popup::ClickCell(1, 7, kRightButton);
        EXPECT_EQ(std::exchange(dialog.Offered, {}), allowed ? Colors{0xFFFFFF} : Colors{});
        popup::ClickTab(2);
        EXPECT_EQ(popup::List() != nullptr, system);
    }
    EXPECT_EQ(target.Picked, Colors{});
}

TEST_F(ColorPopupTest, TheSystemPageScrollsFromItsFirstColourToItsLast) {
    Open(kBothPages);
    popup::ClickTab(2);
    popup::ClickListRow(1);

    Open(kBothPages);
    Open(kBothPages);  // Starts afresh: a doubled list would take more steps to its end.
    popup::ClickTab(2);
    RECT list{};
    GetClientRect(popup::List(), &list);
    // Clicks the scroll bar's lower arrow; steps beyond the end change nothing.
    for (int step = 0; step < 30; ++step) user::Click(popup::List(), list.right - 9, list.bottom - 9);
    popup::ClickListRow(list.bottom / 14 - 1);
    // System colours carry the high bit and an index: 0x80000015 is index 21 and 0x80000008 is
    // index 8.
    EXPECT_EQ(target.Picked, (Colors{-2147483627, -2147483640}));
    EXPECT_EQ(popup::Window(), nullptr);
}

TEST_F(ColorPopupTest, CustomColoursSurviveSwitchingTabsAndAreSavedBesideOtherEntries) {
    FakeDialog dialog;
    // A text on purpose: the dialog must receive the number 2.
    target.Flags = L"2";
    Open(kBothPagesWithDialog, folder.Write(L"p.ini", "[Other]\r\na=b\r\n[Colors]\r\nc_1_7=65280\r\n"));
    popup::ClickCell(1, 7, kRightButton);
    popup::ClickTab(2);
    popup::ClickTab(1);
    EXPECT_EQ(dialog.Offered, Colors{65280});
    EXPECT_EQ(dialog.Flags, 2);
    EXPECT_EQ(popup::CellColor(1, 7), FakeDialog::kChosen);

    SendMessageW(popup::Window(), WM_CLOSE, 0, 0);
    // Keys read c_column_row, and the entries run column by column with row 7 before row 8. The
    // dialog's 0x123456 is 1193046 in decimal; untouched cells are saved as white, 16777215.
    std::string expected = "[Other]\r\na=b\r\n[Colors]\r\nc_1_7=1193046\r\nc_1_8=16777215\r\n";
    for (const char column : std::string("2345678")) {
        expected += std::string("c_") + column + "_7=16777215\r\nc_" + column + "_8=16777215\r\n";
    }
    EXPECT_EQ(folder.Read(L"p.ini"), expected);
}

TEST_F(ColorPopupTest, BadValuesAreReportedOnceAndCostOnlyTheirOwnCells) {
    // The first entry is no number and the second does not fit 32 bits, yet both together give one
    // report. 2130706432 is 0x7F000000, which fits but has no colour bytes set, so its cell is
    // black.
    Open(kBothPages,
         folder.Write(L"p.ini",
                      "[Colors]\r\nc_1_7=red\r\nc_2_7=99999999999\r\nc_3_7=2130706432\r\nc_8_8=255\r\n"));
    EXPECT_EQ(TakeReports(), Texts{L"13 frmColor.SetColorPaletteFile"});
    EXPECT_EQ(popup::CellColor(2, 7), kWhite);
    // A number that names no colour is kept; the cell shows its colour bytes.
    EXPECT_EQ(popup::CellColor(3, 7), 0U);
    EXPECT_EQ(popup::CellColor(8, 8), 255U);
    CloseColorPopup(target);
    const std::string saved = folder.Read(L"p.ini");
    for (const char* entry : {"c_1_7=16777215\r\n", "c_3_7=2130706432\r\n", "c_8_8=255\r\n"})
        EXPECT_NE(saved.find(entry), std::string::npos) << entry;
}

TEST_F(ColorPopupTest, ARelativeFileLiesInTheCurrentDirectoryOfTheOpening) {
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    Open(kBothPages, L"  ");
    Open(kBothPages, L"p.ini");
    // The directory belongs to the whole process, so it is restored before the checks. The file
    // must still land in the folder that was current at the opening, and the blank name must
    // create none.
    std::filesystem::current_path(before);
    EXPECT_EQ(folder.FileCount(), 0U);
    CloseColorPopup(target);
    EXPECT_TRUE(folder.Read(L"p.ini").starts_with("[Colors]"));
}

TEST_F(ColorPopupTest, ClosesForAnotherWindowButNotForItsOwnDialog) {
    Open(kPaletteWithDialog);
    {
        // Lets the timers run while the dialog is active; the pop-up must not take it for a
        // foreign window.
        const DialogAnswer cancel([&](HWND dialog) {
            clock.Advance(30);
            PressDialogButton(dialog, IDCANCEL);
        });
        popup::ClickCell(8, 8, kRightButton);
    }
    clock.Advance(30);
    ASSERT_TRUE(popup::IsOpen());
    EXPECT_EQ(popup::CellColor(8, 8), kWhite);

    user::Click(host->hwnd(), 5, 5);
    clock.Advance(10);
    EXPECT_EQ(popup::Window(), nullptr);
    EXPECT_EQ(target.Picked, Colors{});
}

TEST_F(ColorPopupTest, StaysOpenThroughAReport) {
    int reports = 0;
    const auto handler = Make<DynamicObject>();
    handler->Define(L"RaiseError", [&](auto) {
        // The report takes the activation away and lets time pass, which would otherwise close the
        // pop-up. The flags that cannot become a number are what causes it.
        SetActiveWindow(host->hwnd());
        clock.Advance(30);
        return Variant(++reports);
    });
    const FakeComponent component(L"TolvanErrorHandler.ErrorHandler", handler.Get());
    target.Flags = L"no number";
    Open(kPaletteWithDialog);
    popup::ClickCell(1, 7, kRightButton);
    clock.Advance(30);
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(popup::IsOpen());
}

TEST_F(ColorPopupTest, ItsTargetMayCloseOrReopenItAtAnyTime) {
    FakeDialog dialog;
    Open(kPaletteWithDialog);
    // Another target has no say over this pop-up.
    CloseColorPopup(FakeTarget());
    ASSERT_TRUE(popup::IsOpen());

    // The pick closes the pop-up it came from, but must leave the one opened inside the handler
    // alone.
    target.AfterPick = [&] { Open(kPaletteWithDialog); };
    popup::ClickCell(1, 6);
    ASSERT_TRUE(popup::IsOpen());

    // The dialog still returns a colour after its pop-up is gone. That colour must go nowhere, so
    // the black of cell (1, 6) remains the one pick.
    dialog.WhileShown = [&] { CloseColorPopup(target); };
    popup::ClickCell(1, 7, kRightButton);
    EXPECT_EQ(popup::Window(), nullptr);
    EXPECT_EQ(target.Picked, Colors{0});
}

}  // namespace
}  // namespace tolvan
