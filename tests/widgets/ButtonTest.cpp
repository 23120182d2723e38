/*
 * Drives a button on a test form with simulated mouse and keyboard input and checks its click
 * count and the pixels of its image. One pixel near the top edge tells the hot, focused, pressed
 * and normal faces apart, so most state checks read just that. Hovering relies on timers, which
 * run on a manual clock that the tests advance themselves. Further tests cover the colour styles,
 * the place of the caption, stored settings and odd sizes.
 */
#include <gtest/gtest.h>

#include "support/ManualClock.h"
#include "support/Reports.h"
#include "support/TestForm.h"
#include "support/UserInput.h"
#include "widgets/vnButton.h"

namespace tolvan {
namespace {

// A doubled ampersand is a literal one and gives no key. In &&&c the first two form such a pair
// and the third marks c. An ampersand at the end marks nothing, so &a &b& falls back on b.
TEST(AccessKey, FollowsTheLastSingleAmpersand) {
    // The first element spells out std::pair because the list's type is deduced from it; the
    // braced ones are converted to that type.
    for (const auto& [caption, key] : {std::pair(L"&Open", L"O"),
                                       {L"&a &b&", L"b"},
                                       {L"a&&b", L""},
                                       {L"&&&c", L"c"},
                                       {L"&&&", L""},
                                       {L"...", L""},
                                       {L"", L""}}) {
        EXPECT_EQ(GetPrefixText(caption), key) << caption;
    }
}

// 60 by 24 pixels.
class ButtonTest : public testing::Test {
protected:
    // The pointer is parked away from the button, which covers 10 to 70 by 10 to 34 on the form,
    // so that no test starts hovered. The empty caption keeps letters off the sampled pixels.
    ButtonTest() {
        user::MoveTo(form->hwnd(), 390, 290);
        button.Move(10, 10, 60, 24);
        button.SetCaption(L"");
        button.Click = [this] { ++clicks; };
    }

    COLORREF PixelAt(int x, int y) const { return button.Image().PixelAt(x, y); }
    COLORREF TopRow() const { return PixelAt(30, 1); }

    // The top left corner of all that is pure red.
    std::pair<int, int> CaptionCorner() const {
        // Left and top are the least of each axis on their own: red at (5, 2) and (3, 4) gives (3,
        // 2). Without any red the result stays at INT_MAX.
        std::pair corner(INT_MAX, INT_MAX);
        for (int y = 0; y < button.Height(); ++y) {
            for (int x = 0; x < button.Width(); ++x) {
                if (GetGValue(PixelAt(x, y)) < 128 && GetRValue(PixelAt(x, y)) > 200) {
                    corner = {std::min(corner.first, x), std::min(corner.second, y)};
                }
            }
        }
        return corner;
    }

    // Coming from the neighbouring pixel makes the last step a real move even if the pointer
    // already rested at the spot. The clock advances so that timers due within a millisecond can
    // run.
    void Hover(int x, int y) {
        user::MoveTo(button.hwnd(), x + 1, y);
        clock.Advance(1);
        user::MoveTo(button.hwnd(), x, y);
        clock.Advance(1);
    }

    static constexpr COLORREF kHotTop = 0xCFF0FF;
    static constexpr COLORREF kFocusTop = 0xFFE7CE;
    static constexpr COLORREF kPressedTop = 0xC1CCD1;

    // Declared before the form, so it exists when the button is made and outlives it, as members
    // are destroyed in reverse order.
    ManualClock clock;
    int clicks = 0;
    ComPtr<TestForm> form = Make<TestForm>();
    vnButton& button = form->Add<vnButton>(L"cmdGo");
};

TEST_F(ButtonTest, ClicksOnAReleaseOverItButNotWithTheRightButton) {
    user::Click(button.hwnd(), 9, 9, kRightButton);
    EXPECT_FALSE(button.HasFocus());
    // The pointer still rests at (9, 9) from the right click. Sliding off to x = 90, beyond the
    // width of 60, before the release cancels the click.
    user::Press();
    user::MoveTo(button.hwnd(), 90, 9);
    user::Release();
    EXPECT_EQ(clicks, 0);
    user::DoubleClick(button.hwnd(), 9, 9);
    EXPECT_EQ(clicks, 2);
    button.SetEnabled(false);
    user::Click(button.hwnd(), 9, 9);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, ClicksOnTheReleaseOfSpaceAndOnItsAccessKey) {
    button.SetCaption(L"&Go");
    button.TakeFocus();
    user::KeyDown(VK_SPACE);
    // The second key down stands for the repeat of a held key, which must not click.
    user::KeyDown(VK_SPACE);
    EXPECT_EQ(std::pair(clicks, TopRow()), std::pair(0, kPressedTop));
    user::KeyUp(VK_SPACE);
    EXPECT_EQ(std::pair(clicks, TopRow()), std::pair(1, kFocusTop));

    form->TakeFocus();
    // A bare WM_SYSCHAR sent to the form does not click. G with Alt held does, and it also brings
    // the focus to the button.
    SendMessageW(form->hwnd(), WM_SYSCHAR, L'g', 0);
    EXPECT_EQ(clicks, 1);
    user::KeyDown(VK_LMENU);
    user::HitKey('G');
    user::KeyUp(VK_LMENU);
    EXPECT_EQ(std::pair(clicks, TopRow()), std::pair(2, kFocusTop));
}

TEST_F(ButtonTest, FollowsThePointerAndRunsNoTimerWithoutIt) {
    EXPECT_EQ(clock.RunningTimers(), 0U);
    Hover(9, 9);
    EXPECT_EQ(TopRow(), kHotTop);
    user::Press();
    EXPECT_EQ(TopRow(), kPressedTop);
    // Held but no longer under the pointer, the button looks hot and not pressed. The press gave
    // it the focus, which the release outside leaves in place.
    Hover(90, 9);
    EXPECT_EQ(TopRow(), kHotTop);
    user::Release();
    EXPECT_EQ(TopRow(), kFocusTop);
    form->TakeFocus();
    EXPECT_EQ(TopRow(), kWhite);
    EXPECT_EQ(clock.RunningTimers(), 0U);

    form->Offered.UserMode = false;
    Hover(9, 9);
    EXPECT_EQ(TopRow(), kWhite);
}

TEST_F(ButtonTest, APressEndsWithTheLossOfTheMouseOrAQuickRelease) {
    SendMouse(button.hwnd(), WM_LBUTTONDOWN, 9, 9, MK_LBUTTON);
    ReleaseCapture();
    clock.Advance(1);
    EXPECT_EQ(std::pair(clicks, TopRow()), std::pair(0, kFocusTop));

    // The handler destroys the form and the button with it, so the handle is kept beforehand and
    // the button is not touched afterwards.
    HWND window = button.hwnd();
    button.Click = [this] { form = nullptr; };
    // The release already waits in the queue when the press arrives. The press has to find it
    // there and click at once, since the window must be gone when SendMouse returns.
    PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(9, 9));
    SendMouse(window, WM_LBUTTONDOWN, 9, 9, MK_LBUTTON);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(ButtonTest, EachStyleHasItsFace) {
    struct Case {
        short Style;
        bool Enabled, Focused;
        int X, Y;
        COLORREF Pixel;
    };
    button.SetCornerColor(0x123456);
    // The order of the rows matters: style 3 paints no face, so its pixel depends on the row
    // before it.
    for (const Case& each : {
             Case{0, true, false, 30, 0, 0x743C00},
             {0, true, false, 30, 22, RGB(214, 208, 197)},
             {0, true, false, 30, 20, 0xEAF0F0},
             {0, true, false, 58, 23, 0x123456},
             {0, true, false, 58, 22, 0x743C00},
             {0, true, true, 2, 2, 0xECBEA0},
             {0, true, true, 30, 22, 0xEE8269},
             {0, false, false, 30, 0, 0xBAC7C9},
             {0, false, false, 30, 12, 0xEAF4F5},
             {1, true, false, 1, 12, kWhite},
             {1, true, true, 1, 12, 0xECBEA0},
             {1, true, true, 2, 12, kWhite},
             {2, true, false, 30, 0, 0x066237},
             {2, true, false, 30, 20, RGB(236, 225, 201)},
             {2, true, true, 30, 22, 0x66A7A8},
             {3, true, false, 30, 0, 0xE5F6F9},  // No face: the background is the one before.
             {kOutlineStyle, true, false, 30, 0, kBlack},
             {kClassicStyle, true, false, 0, 0, GetSysColor(COLOR_3DLIGHT)},
             {kClassicStyle, true, true, 0, 0, kBlack},
         }) {
        button.SetColorStyle(each.Style);
        // Enabling comes before the focus, because a disabled window cannot take it.
        button.SetEnabled(each.Enabled);
        each.Focused ? button.TakeFocus() : form->TakeFocus();
        EXPECT_EQ(PixelAt(each.X, each.Y), each.Pixel) << each.Style << " at " << each.X << ", " << each.Y;
    }
}

TEST_F(ButtonTest, TheCaptionIsAlignedAndGivesWayToTheMouse) {
    button.SetCaption(L"H");
    button.SetForeColor(RGB(255, 0, 0));
    button.SetCaptionAlign(0);
    // The table holds distances from this corner, not places: 6 - 3 = 3 for the middle row and 8 -
    // 3 = 5 for the bottom one.
    const auto [left, top] = CaptionCorner();
    // A line of 13 pixels starts at 3, at 5.5 rounded to 6, or at 8. A bad alignment stays in its row.
    for (const auto& [align, lower] : {std::pair<short, int>(3, 3), {6, 5}, {9, 5}}) {
        button.SetCaptionAlign(align);
        EXPECT_EQ(CaptionCorner(), std::pair(left, top + lower)) << align;
    }
    button.SetCaptionAlign(2);
    const int right = CaptionCorner().first;
    EXPECT_GT(right, 45);
    button.SetCaptionAlign(0);
    SendMouse(button.hwnd(), WM_LBUTTONDOWN, 9, 9, MK_LBUTTON);
    EXPECT_EQ(CaptionCorner(), std::pair(left + 1, top + 1));
}

TEST_F(ButtonTest, StoresOnlyWhatDiffersFromItsDefaults) {
    // Alignment -1 and style 99 are out of range, yet reading and writing must keep their entries.
    // Caption and corner colour are not in the bag, so they come from the control's name and the
    // form's back colour.
    MemoryBag stored(
        {{L"CaptionAlign", -1}, {L"Font", Font(L"Marlett", 9).ToVariant()}, {L"ColorStyle", 99}});
    button.ReadProperties(stored);
    EXPECT_EQ(button.Caption(), L"cmdGo");
    EXPECT_EQ(button.CornerColor(), form->Offered.BackColor);
    MemoryBag written;
    button.WriteProperties(written);
    // Compares only the names of the entries, in their order, and not their values.
    EXPECT_TRUE(std::ranges::equal(written.Entries(), stored.Entries(), {}, &MemoryBag::Entry::first,
                                   &MemoryBag::Entry::first));
}

TEST_F(ButtonTest, AnySizeIsHarmlessAndABadColourIsReported) {
    button.SetFont({});
    button.TakeFocus();
    // The focus and an empty font stay set throughout, so the face is also painted focused at
    // sizes with no room for an inside. None of this may report anything.
    for (const short style : {0, 1, 2, 5}) {
        button.SetColorStyle(style);
        for (const int size : {-1, 1, 4, 7}) button.SetSize(size, size);
    }
    button.SetForeColor(0x7F000000);
    EXPECT_EQ(TakeReports(), Texts{L"380 vnButton.WriteCaption"});
}

}  // namespace
}  // namespace tolvan
