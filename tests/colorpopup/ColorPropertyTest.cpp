// The pop-up of the registered library, opened from a grid with the real mouse and closed by its real timer.
#include <commdlg.h>

#include "colorpopup/PopupOnScreen.h"
#include "support/Dialogs.h"
#include "support/GridFixture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

// Two properties, so that a test can move the selection away from the colour. CC_FULLOPEN has the
// dialog show its custom colour boxes from the start, which the test that types into the red box
// relies on.
class ColorPropertyTest : public GridFixture {
protected:
    ColorPropertyTest() {
        Add(L"other");
        const Scripted color = Add(L"color", 0, cActionColor);
        color.Extend(cExColor, L"Border=1|ColorMode=HTML|Colors=Palette+CmdDlg,System");
        color.Extend(cExFlags, CC_FULLOPEN);
        grid.Put(L"ColorPaletteFile", folder.Path(L"palette.ini"));
        Select(L"color");
    }

    // A failed assertion leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well. Events of the opening are dropped, and later checks see just what follows.
    void Open() {
        user::Click(Part(L"cmdCombo"), 5, 5);
        ASSERT_TRUE(popup::IsOpen());
        TakeEvents();
    }

    TempFolder folder;
};

TEST_F(ColorPropertyTest, APickFromEitherPageIsCommittedAndShown) {
    ASSERT_NO_FATAL_FAILURE(Open());
    popup::ClickCell(3, 3);
    EXPECT_EQ(TakeItemEvents(), Changed(L"color"));
    EXPECT_EQ(Item(L"color").Get(L"Value").vt, VT_I4);
    // The value is a number, but the text shows red, green, blue in hex: 255, 128, 0 reads FF8000.
    EXPECT_EQ(EditText(), L"FF8000");
    EXPECT_EQ(Pixel(160, RowMiddle(0)), RGB(255, 128, 0));
    EXPECT_EQ(popup::Window(), nullptr);

    user::DoubleClick(window, 40, RowMiddle(0));
    ASSERT_TRUE(popup::IsOpen());
    popup::ClickTab(2);
    popup::ClickListRow(2);
    // 0x8000000F, the system colour with index 15; the value keeps the reference and not the
    // colour it stands for now.
    EXPECT_EQ(Value(L"color"), L"-2147483633");
    EXPECT_EQ(popup::Window(), nullptr);
}

TEST_F(ColorPropertyTest, ACustomColourFromTheDialogIsThereAfterReopening) {
    ASSERT_NO_FATAL_FAILURE(Open());
    {
        const DialogAnswer confirm([](HWND dialog) {
            constexpr int kRedBox = 706;
            // The cell starts white, so changing red alone to 0x40 gives 40FFFF.
            SetDlgItemInt(dialog, kRedBox, 0x40, FALSE);
            PressDialogButton(dialog, IDOK);
        });
        popup::ClickCell(2, 8, kRightButton);
    }
    ASSERT_TRUE(popup::IsOpen());
    user::Click(window, 40, RowMiddle(5));
    // The real timer closes the pop-up some time after the click, so the test has to wait for it.
    // Editing a custom colour is no pick and raises no item events.
    ASSERT_TRUE(WaitUntil([] { return !popup::Window(); }));
    EXPECT_EQ(TakeItemEvents(), Texts{});

    ASSERT_NO_FATAL_FAILURE(Open());
    popup::ClickCell(2, 8);
    EXPECT_EQ(EditText(), L"40FFFF");
}

TEST_F(ColorPropertyTest, AVetoedPickChangesNothingAndStillCloses) {
    CancelAlways(L"BeforePropertyChanged");
    ASSERT_NO_FATAL_FAILURE(Open());
    popup::ClickCell(2, 3);
    // The second event of a change must be missing, since the veto comes before the value is
    // stored.
    EXPECT_EQ(TakeItemEvents(), Texts{L"BeforePropertyChanged color"});
    EXPECT_EQ(Value(L"color"), L"0");
    EXPECT_EQ(popup::Window(), nullptr);
}

TEST_F(ColorPropertyTest, ClosesWhenItsPropertyIsNoLongerSelected) {
    // Removal stands last because each round begins by selecting the property.
    const std::function<void()> causes[] = {
        [&] { grid.Do(L"SelectProperty", L"other"); },
        [&] { properties.Do(L"Remove", L"color"); },
    };
    for (const auto& cause : causes) {
        Select(L"color");
        ASSERT_NO_FATAL_FAILURE(Open());
        cause();
        EXPECT_EQ(popup::Window(), nullptr);
        EXPECT_EQ(TakeItemEvents(), Texts{});
    }
}

TEST_F(ColorPropertyTest, GoesWithItsGridAndSavesItsColours) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Destroy();
    EXPECT_EQ(popup::Window(), nullptr);
    // The one file is the palette, written as the pop-up goes down with the grid.
    EXPECT_EQ(folder.FileCount(), 1U);
}

TEST_F(ColorPropertyTest, TheHostMayDestroyTheGridDuringAPick) {
    // The grid goes while the pick is still on the call stack, so the code after the event must
    // not touch it.
    On(L"BeforePropertyChanged", [&](EventArguments) { Destroy(); });
    ASSERT_NO_FATAL_FAILURE(Open());
    popup::ClickCell(2, 3);
    EXPECT_EQ(popup::Window(), nullptr);
}

}  // namespace
}  // namespace tolvan
