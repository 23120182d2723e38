/*
 * Tests the pop-up's page control on a test form: what it paints in run and design mode, which
 * cells it accepts, and what it stores.
 */
#include <gtest/gtest.h>

#include "colorpopup/ctlTabContainer.h"
#include "support/Reports.h"
#include "support/TestForm.h"

namespace tolvan {
namespace {

TEST(TabContainer, ShowsItsGradientAtRunTimeAndAFrameInADesigner) {
    const auto form = Make<TestForm>();
    auto& page = form->Add<ctlTabContainer>(L"page", L"system");
    EXPECT_FALSE(page.Visible());
    page.Move(0, 0, 100, 100);
    // Equal end colours make the gradient flat, so one pixel is enough to check it.
    page.SetData({0, 0, 100, 100}, 0x102030, 0x102030, kBottomToTop);
    page.SetVisible(true);
    EXPECT_EQ(page.Image().PixelAt(10, 10), 0x102030U);

    form->Offered.UserMode = false;
    // A change of any ambient property, here an unrelated name, must make the page look at
    // UserMode again.
    page.AmbientChanged(L"DisplayName");
    EXPECT_EQ(page.Image().PixelAt(99, 99), GetSysColor(COLOR_BTNSHADOW));
}

TEST(TabContainer, RefusesCellsOutsideThePaletteAndStoresOnlyEnabled) {
    const auto form = Make<TestForm>();
    auto& page = form->Add<ctlTabContainer>(L"page", L"palette");
    EXPECT_EQ(page.ColorValue({9, 1}), 0U);
    page.SetColorValue({1, 0}, kWhite);
    // Column 9 and row 0 lie just outside. Reading and writing report under the same name, hence
    // two equal texts.
    EXPECT_EQ(TakeReports(), Texts(2, L"9 ctlTabContainer.ColorValue"));

    MemoryBag bag;
    page.SetEnabled(false);
    page.WriteProperties(bag);
    auto& restored = form->Add<ctlTabContainer>(L"restored", L"palette");
    restored.ReadProperties(bag);
    EXPECT_EQ(bag.Entries().size(), 1U);
    EXPECT_FALSE(restored.Enabled() || restored.WindowEnabled());
}

}  // namespace
}  // namespace tolvan
