/*
 * Checks a vertical scroll bar at two levels. The first test feeds plain numbers to the geometry
 * that sizes and places the thumb. The others work a real bar on a form, with simulated mouse
 * input and a manual clock for the repeats, and read the logged Change and Scroll events, the
 * place of the thumb window and painted pixels. Most numbers follow from one layout: arrows of 17
 * pixels at both ends of 200 leave a track of 166.
 */
#include <gtest/gtest.h>

#include "support/ManualClock.h"
#include "support/Reports.h"
#include "support/TestForm.h"
#include "support/UserInput.h"
#include "widgets/vnVScroll.h"

namespace tolvan {
namespace {

TEST(ScrollGeometry, SizesAndPlacesTheThumb) {
    struct Case {
        long Min, Max, Value;
        int Height;
        double Top;
    };
    // For 0 to 20 the thumb takes 166 - 20 = 146 pixels and a value is one pixel, so 7 puts it at
    // 17 + 7 = 24. For 0 to 500 it is 8 high, which leaves 158 pixels: 250 lies halfway, at 17 +
    // 79 = 96. A value of 25 beyond the maximum of 20 is not clamped and gives 42.
    for (const Case& each : {Case{0, 20, 7, 146, 24},
                             {0, 500, 250, 8, 96},
                             {0, 500, 500, 8, 175},
                             {10, 20, 15, 146, 27},
                             {5, 5, 5, 161, 17},
                             {0, 20, 25, 146, 42},
                             {-10, -5, -7, 166, 17}}) {
        ScrollGeometry bar{200, 0, each.Min, each.Max};
        // The height has to be set first, since the pixels per value depend on the room that the
        // thumb leaves.
        bar.ThumbHeight = bar.FittingThumbHeight();
        EXPECT_EQ(bar.ThumbHeight, each.Height) << each.Max;
        EXPECT_DOUBLE_EQ(bar.TopFor(each.Value, bar.PixelsPerValue()), each.Top) << each.Max;
    }
    const ScrollGeometry twoPixelsEach{200, 146, 10, 20};
    // Halves round to the even value: top 18 is 10.5 and gives 10, top 20 is 11.5 and gives 12.
    // Tops off the track are clamped to the range.
    for (const auto& [top, value] : {std::pair(18, 10), {20, 12}, {0, 10}, {90, 20}}) {
        EXPECT_EQ(twoPixelsEach.ValueAt(top, 2), value) << top;
    }
}

// 200 pixels high with values 0 to 20: the thumb is 146 high and a value is one pixel.
class ScrollBarTest : public testing::Test {
protected:
    ScrollBarTest() {
        user::MoveTo(form->hwnd(), 390, 290);
        bar.Move(150, 10, 40, 200);
        bar.SetMax(20);
        bar.Change = [this] { events.push_back(L"Change " + std::to_wstring(bar.Value())); };
        bar.Scroll = [this] { events.push_back(L"Scroll " + std::to_wstring(bar.Value())); };
    }

    Texts TakeEvents() { return std::exchange(events, {}); }
    // The parts are child windows of the bar, found by their window text.
    HWND Part(const wchar_t* name) const { return FindWindowExW(bar.hwnd(), nullptr, nullptr, name); }
    HWND Thumb() const { return Part(L"VScrollBar1"); }

    // Its top and its height.
    std::pair<int, int> ThumbPlace() const {
        RECT rect;
        GetWindowRect(Thumb(), &rect);
        return {rect.top - bar.ScreenRect().top, rect.bottom - rect.top};
    }

    COLORREF PixelAt(int x, int y) const {
        // Renders the bar anew at each call, so the pixel shows its state at that moment.
        Surface picture(bar.Width(), bar.Height());
        bar.Render(picture, 0, 0);
        return picture.PixelAt(x, y);
    }

    // The first move takes the mouse from the part that is hovered.
    void PointAt(int x, int y) const {
        user::MoveTo(bar.hwnd(), x + 50, y);
        user::MoveTo(bar.hwnd(), x, y);
    }

    void PressAt(int x, int y, MouseButtons button = kLeftButton) const {
        PointAt(x, y);
        user::Press(button);
    }

    ManualClock clock;
    Texts events;
    ComPtr<TestForm> form = Make<TestForm>();
    vnVScroll& bar = form->Add<vnVScroll>(L"VS");
};

TEST_F(ScrollBarTest, SettersGuardTheRangeButNotTheValue) {
    // A minimum above the maximum and a maximum below the minimum are ignored, while a value of 25
    // is kept. Setters raise no events.
    bar.SetMin(21);
    bar.SetMax(-1);
    bar.SetValue(25);
    EXPECT_EQ(std::tuple(bar.Min(), bar.Max(), bar.Value(), bar.Width()), std::tuple(0, 20, 25, 17));
    EXPECT_EQ(ThumbPlace(), std::pair(42, 146));
    EXPECT_EQ(TakeEvents(), Texts{});

    // The thumb covers 42 to 188, so this click lands on it, and that alone brings the value back
    // from 25 to 20.
    user::Click(bar.hwnd(), 8, 100);
    EXPECT_EQ(TakeEvents(), (Texts{L"Scroll 20", L"Change 20"}));
}

TEST_F(ScrollBarTest, StoredSettingsComeBackWhateverTheFormerRange) {
    // Each range lies at least partly outside the one before it. Passing Min 500 through the
    // guarded setter while the maximum is still 20 would lose it.
    for (const auto& [min, max] : {std::pair(500, 600), {-10, -5}, {5, 50}}) {
        MemoryBag stored(
            {{L"Min", min}, {L"Max", max}, {L"ColorStyle", 2}, {L"LargeChange", 9}, {L"Enabled", false}});
        bar.ReadProperties(stored);
        MemoryBag written;
        bar.WriteProperties(written);
        EXPECT_TRUE(std::ranges::equal(written.Entries(), stored.Entries(), [](auto& a, auto& b) {
            return a.first == b.first && a.second.ToInt32() == b.second.ToInt32();
        })) << min;
    }
    EXPECT_FALSE(bar.WindowEnabled() || IsWindowVisible(Thumb()));
    EXPECT_EQ(PixelAt(0, 100), kWhite);
}

TEST_F(ScrollBarTest, TheThumbKeepsItsHeightThroughAResizeWhileItHasRoom) {
    bar.SetSize(17, 250);
    EXPECT_EQ(ThumbPlace().second, 146);
    // A thumb of 146 does not fit the track of 100 - 34 = 66, so it is sized anew to 66 - 20 = 46.
    // Between a track of 11 and one of 12 pixels it disappears.
    bar.SetSize(17, 100);
    EXPECT_EQ(ThumbPlace().second, 46);
    bar.SetSize(17, 45);
    EXPECT_FALSE(IsWindowVisible(Thumb()));
    bar.SetSize(17, 46);
    EXPECT_TRUE(IsWindowVisible(Thumb()));
}

TEST_F(ScrollBarTest, AHeldArrowRepeatsWhileThePointerIsOnIt) {
    PressAt(8, 190, kRightButton);
    // The press steps once at once and nothing repeats in the first 599 ms. By 1050 ms five
    // repeats have followed, so the value is 1 + 5 = 6. Off the arrow the repeats pause, and they
    // resume on return.
    clock.Advance(599);
    EXPECT_EQ(TakeEvents(), Texts{L"Change 1"});
    clock.Advance(451);
    EXPECT_EQ(bar.Value(), 6);
    user::MoveTo(bar.hwnd(), 60, 190);
    clock.Advance(500);
    EXPECT_EQ(bar.Value(), 6);
    user::MoveTo(bar.hwnd(), 8, 190);
    clock.Advance(100);
    EXPECT_EQ(bar.Value(), 7);
    user::Release(kRightButton);
    EXPECT_EQ(clock.RunningTimers(), 0U);

    bar.SetValue(0);
    TakeEvents();
    // The value is already at its minimum, yet the arrow still raises Change.
    user::Click(bar.hwnd(), 8, 8);
    EXPECT_EQ(TakeEvents(), Texts{L"Change 0"});
}

TEST_F(ScrollBarTest, ATrackPressRepeatsUntilTheThumbHasPassedIt) {
    PointAt(8, 190);  // Having left the arrow does not matter.
    // The thumb's bottom edge is at 163 plus the value. At 5 it ends just above y = 168, at 6 it
    // covers that point, and the repeats stop there although the button is still held.
    PressAt(8, 168);
    EXPECT_EQ(TakeEvents(), Texts{L"Change 1"});
    EXPECT_EQ(PixelAt(0, 182), 0xD3DEE3U);
    EXPECT_EQ(PixelAt(0, 100), 0xECF1F3U);
    clock.Advance(5000);
    EXPECT_EQ(bar.Value(), 6);
    EXPECT_EQ(PixelAt(0, 182), 0xECF1F3U);
    EXPECT_EQ(clock.RunningTimers(), 0U);
    user::Release();

    PressAt(8, 18);
    EXPECT_EQ(std::pair(bar.Value(), PixelAt(0, 17)), std::pair(5L, 0xD3DEE3UL));
    user::Release();
}

TEST_F(ScrollBarTest, DraggingFollowsThePointerWithinReach) {
    PressAt(8, 50);
    // The pointer may stray 129 pixels to either side of the 17 pixel bar, so x from -128 to 146
    // counts. The moves to 147 and -129 raise nothing, and the one to y = 280 is clamped to 20.
    for (const POINT to : {POINT{8, 55}, {146, 57}, {147, 59}, {-129, 61}, {-128, 62}, {8, 280}}) {
        user::MoveTo(bar.hwnd(), to.x, to.y);
    }
    user::Release();
    EXPECT_EQ(TakeEvents(), (Texts{L"Scroll 5", L"Scroll 7", L"Scroll 12", L"Scroll 20", L"Change 20"}));

    // Without active scrolling the thumb follows the pointer, here from 37 to 33, but both events
    // wait for the release.
    bar.SetActiveScrolling(false);
    PressAt(8, 50);
    user::MoveTo(bar.hwnd(), 8, 46);
    EXPECT_EQ(std::pair(ThumbPlace().first, TakeEvents()), std::pair(33, Texts{}));
    user::Release();
    EXPECT_EQ(TakeEvents(), (Texts{L"Scroll 16", L"Change 16"}));
}

TEST_F(ScrollBarTest, APressThatCannotMoveTheThumbKeepsTheValue) {
    bar.SetMax(100'000'000);
    // With so large a range one pixel stands for several hundred thousand values. Working the
    // value out again from the thumb's place would lose the final 1, so a press that does not move
    // the thumb must leave the value alone. The right button does not drag.
    bar.SetValue(50'000'001);
    user::Click(bar.hwnd(), 8, 100);
    PressAt(8, 100, kRightButton);
    user::MoveTo(bar.hwnd(), 8, 120);
    user::Release(kRightButton);
    EXPECT_EQ(TakeEvents(), Texts(2, L"Change 50000001"));

    bar.SetValue(0);
    bar.SetMax(0);
    PressAt(8, 100);
    user::MoveTo(bar.hwnd(), 8, 120);
    user::Release();
    EXPECT_EQ(TakeEvents(), Texts{L"Change 0"});
}

TEST_F(ScrollBarTest, PartsAreHotOnlyUnderThePointer) {
    for (const POINT spot : {POINT{4, 4}, {4, 50}, {4, 187}}) {
        const COLORREF normal = PixelAt(spot.x, spot.y);
        PointAt(spot.x, spot.y);
        const COLORREF hot = PixelAt(spot.x, spot.y);
        user::Press();
        const COLORREF pressed = PixelAt(spot.x, spot.y);
        user::Release();
        EXPECT_TRUE(normal != hot && hot != pressed && pressed != normal) << spot.y;
        user::MoveTo(bar.hwnd(), 60, spot.y);
        EXPECT_EQ(PixelAt(spot.x, spot.y), normal) << spot.y;
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(ScrollBarTest, TheThumbHasItsSchemesOutline) {
    for (const auto& [style, side, edge] :
         {std::tuple(0, kWhite, 0xD39F7CU), {2, kWhite, 0x619082U}, {1, 0xA29594UL, 0xAC9E9DU}}) {
        bar.SetColorStyle(style);
        // y = 162 is the last row of the thumb: 17 + 146 - 1.
        EXPECT_EQ(std::pair(PixelAt(1, 50), PixelAt(8, 162)), std::pair(side, COLORREF{edge})) << style;
    }
    PointAt(8, 50);
    EXPECT_EQ(PixelAt(1, 50), 0x65665BU);
}

TEST_F(ScrollBarTest, NoPressOutlastsAQuickReleaseOrTheLossOfTheMouse) {
    for (const auto& [window, y] : {std::pair(Part(L"VBtnDown1"), 8), {bar.hwnd(), 180}, {Thumb(), 8}}) {
        // The release is queued before the press is sent, so no later release will come to end the
        // press. Coordinates are those of the window in question, and for the bar itself y = 180
        // is track below the thumb.
        PostMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(8, y));
        SendMouse(window, WM_LBUTTONDOWN, 8, y, MK_LBUTTON);
        DrainMessages();
        EXPECT_EQ(std::pair(clock.RunningTimers(), PixelAt(0, 182)), std::pair(size_t{0}, 0xECF1F3UL));

        SendMouse(window, WM_LBUTTONDOWN, 8, y, MK_LBUTTON);
        ReleaseCapture();
        EXPECT_EQ(std::pair(clock.RunningTimers(), PixelAt(0, 182)), std::pair(size_t{0}, 0xECF1F3UL));
        // The thumb must follow the value again, which a drag still in progress could prevent. It
        // also clears the track at y = 180 for the next round.
        bar.SetValue(0);
        EXPECT_EQ(ThumbPlace().first, 17);
    }
}

TEST_F(ScrollBarTest, BadSettingsAreReportedOrHarmless) {
    bar.SetValue(LONG_MAX);
    bar.SetSize(-5, -5);
    bar.SetMax(LONG_MAX);
    EXPECT_EQ(TakeReports(), Texts{});
    // The distance from LONG_MIN to LONG_MAX does not fit a 32-bit long, hence error 6, overflow.
    bar.SetMin(LONG_MIN);
    EXPECT_EQ(TakeReports(), Texts{L"6 vnVScroll.GetIMX"});
    bar.SetColorStyle(3);
    EXPECT_EQ(TakeReports(), (Texts{L"9 VScrollBar.RedrawScroll", L"9 vnVScroll.ColorStyle"}));
}

TEST_F(ScrollBarTest, AHandlerMayDropTheLastReference) {
    HWND window = bar.hwnd();
    // The press raises Change, and the handler destroys the bar in the middle of it. The press
    // must not touch the bar after that or leave a repeat timer running.
    bar.Change = [this] { form = nullptr; };
    SendMouse(window, WM_LBUTTONDOWN, 8, 180, MK_LBUTTON);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(clock.RunningTimers(), 0U);
}

}  // namespace
}  // namespace tolvan
