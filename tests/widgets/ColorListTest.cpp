/*
 * Fills a list of colours with items of the form number|label, then scrolls and clicks it and
 * reads the painted swatches and row highlights back from its image. A picked colour arrives
 * through a callback and is collected in a vector. The last tests cover items that cannot be
 * painted and stored settings.
 */
#include <gtest/gtest.h>

#include "support/Reports.h"
#include "support/TestForm.h"
#include "support/UserInput.h"
#include "widgets/ctlList.h"

namespace tolvan {
namespace {

// Item n has the colour n. Rows are 15 pixels apart, and nine of them are painted.
class ColorListTest : public testing::Test {
protected:
    ColorListTest() {
        list.Move(10, 10, 150, 153);
        for (int n = 1; n <= 27; ++n) list.Add(std::to_wstring(n) + L"|Colour");
        list.Update();
        list.ColorPicked = [this](long color) { picked.push_back(color); };
    }

    COLORREF Swatch(int row) const { return list.Image().PixelAt(8, 8 + 15 * row); }
    COLORREF Bar(int row) const { return list.Image().PixelAt(120, 8 + 15 * row); }

    // Declared before the form, so it outlives the list whose callback writes to it.
    std::vector<long> picked;
    ComPtr<TestForm> form = Make<TestForm>();
    ctlList& list = form->Add<ctlList>(L"lstSysColor");
};

TEST_F(ColorListTest, ScrollsUntilTheLastItemIsInTheLastRow) {
    EXPECT_EQ(std::tuple(Swatch(0), Swatch(8), Swatch(9)), std::tuple(1U, 9U, kWhite));
    user::MoveTo(list.hwnd(), 140, 40);
    user::Press();
    user::MoveTo(list.hwnd(), 140, 140);
    // With 27 items and nine rows the last possible top item is 27 - 9 + 1 = 19. The click at y =
    // 20 then falls in the second row, which holds item 20.
    EXPECT_EQ(std::tuple(Swatch(0), Swatch(8)), std::tuple(19U, 27U));
    user::Release();
    user::Click(list.hwnd(), 50, 20);
    EXPECT_EQ(picked, std::vector{20L});
}

TEST_F(ColorListTest, ThePressDecidesTheRowAndTheReleasePicksIt) {
    list.Clear();
    list.Add(L"255|Red");
    list.Add(L"-2147483633|Button face|ignored");
    list.SetColorStyle(2);
    list.Update();
    EXPECT_EQ(Swatch(1), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(std::pair(list.Image().PixelAt(0, 0), list.Image().PixelAt(2, 2)),
              std::pair(0x7FB9A4UL, 0xB99D7FUL));

    // The press at y = 15 is in the second row, and the release at y = 3 over the first still
    // picks the second. A release without a press and a click below the last item add no further
    // pick.
    SendMouse(list.hwnd(), WM_RBUTTONDOWN, 50, 15);
    EXPECT_EQ(std::pair(Bar(0), Bar(1)), std::pair(kWhite, 0x70A093UL));
    SendMouse(list.hwnd(), WM_RBUTTONUP, 50, 3);
    SendMouse(list.hwnd(), WM_LBUTTONUP, 50, 15);
    user::Click(list.hwnd(), 50, 30);
    EXPECT_EQ(picked, std::vector{-2147483633L});
    EXPECT_EQ(Bar(1), kWhite);
}

TEST_F(ColorListTest, ABadItemEndsThePaintWithOneReport) {
    // A colour that is no number gives error 13, type mismatch, and an item without a label gives
    // 9, subscript out of range. The item is added twice to show that painting stops at the first.
    for (const auto& [item, report] :
         {std::pair(L"red|Red", L"13 ctlList.Redraw"), {L"255", L"9 ctlList.Redraw"}}) {
        list.Clear();
        list.Add(item);
        list.Add(item);
        list.Redraw();
        EXPECT_EQ(TakeReports(), Texts{report});
    }
}

TEST_F(ColorListTest, KeepsItsStoredSettings) {
    MemoryBag stored({{L"BackColor", 0x102030}, {L"ColorStyle", 1}});
    list.ReadProperties(stored);
    list.Redraw();
    // The back colour where the first swatch would be shows that no item is painted there after
    // the settings were read.
    EXPECT_EQ(Swatch(0), 0x102030U);
    MemoryBag written;
    list.WriteProperties(written);
    EXPECT_EQ(written.Read(L"BackColor", 0).ToInt32(), 0x102030);
    EXPECT_EQ(written.Read(L"ColorStyle", 0).ToInt32(), 1);
}

}  // namespace
}  // namespace tolvan
