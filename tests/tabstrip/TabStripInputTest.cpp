/*
 * Drives a tab strip with simulated mouse and key input and checks which events it raises, which
 * tab ends up selected and where tabs, scroll arrows and pages come to lie. TabStripInputTest
 * begins with three tabs and handlers that append to one log, which Drag hands back and empties.
 * TabPagesTest adds two Page controls that note the calls made on them, so their logs show the
 * order of steps in a page change. Some handlers select again or destroy the strip in the middle
 * of an event.
 */
#include "tabstrip/StripFixture.h"
#include "tabstrip/TabPage.h"

namespace tolvan {
namespace {

class TabStripInputTest : public StripFixture {
protected:
    TabStripInputTest() {
        AddTabs(3);
        strip.MouseDown = [this](auto&&...) { log += "down "; };
        strip.MouseUp = [this](auto&&...) { log += "up "; };
        strip.BeforeClick = [this](short button, short tab, bool& cancel) {
            Log("before", button, tab);
            cancel = veto;
        };
        strip.Click = [this](short button, short tab) { Log("click", button, tab); };
    }

    void Log(const std::string& event, short button, short tab) {
        log += event + '(' + std::to_string(button) + ',' + std::to_string(tab) + ") ";
    }

    // The events of a press at one place along the first row and a release at another.
    std::string Drag(int from, int to, MouseButtons button = kLeftButton) {
        user::MoveTo(strip.hwnd(), from, 10);
        clock.Advance(1);
        user::Press(button);
        user::MoveTo(strip.hwnd(), to, 10);
        user::Release(button);
        // Emptying the log here lets each expected string cover one drag alone.
        return std::exchange(log, {});
    }

    HWND Arrows() const { return FindWindowExW(strip.hwnd(), nullptr, L"SCROLLBAR", nullptr); }

    // The scroll bar handles a press in a loop of its own, so the release must already be waiting.
    void ClickArrows(int x) const {
        PostMessageW(Arrows(), WM_LBUTTONUP, 0, MAKELPARAM(x, 10));
        SendMouse(Arrows(), WM_LBUTTONDOWN, x, 10, MK_LBUTTON);
        DrainMessages();
    }

    std::string log;
    bool veto = false;
};

// In this row x 43 to 83 is tab 2, 42 is still tab 1 and 84 already tab 3, while 125 lies past the
// last tab. BeforeClick names the tab under the press and Click the one under the release, so a
// drag from 42 to 84 gives before(1,1) and click(1,3).
TEST_F(TabStripInputTest, APressSelectsAndAReleaseClicksWhateverBecameOfThePress) {
    EXPECT_EQ(Drag(43, 83, kRightButton), "down before(2,2) up click(2,2) ");
    EXPECT_EQ(Selection(), "2");
    EXPECT_EQ(Drag(42, 84), "down before(1,1) up click(1,3) ");
    EXPECT_EQ(Drag(125, 125), "down up ");
    tabs.Item(2)->Enabled = false;
    EXPECT_EQ(Drag(60, 60), "down before(1,2) up click(1,2) ");
    veto = true;
    EXPECT_EQ(Drag(100, 100), "down before(1,3) up click(1,3) ");
    // Tab 1 is selected since the drag from 42. Neither the press on the disabled tab 2 nor the
    // vetoed one on tab 3 moved the selection.
    EXPECT_EQ(Selection(), "1");
}

TEST_F(TabStripInputTest, AHandlerMayMoveThePressAndOnlyAPointerSeenInsideClicks) {
    // This handler replaces the logging one, hence no "down " in the log. Its x of 100 makes a
    // press at 10 count for tab 3. No mouse move is sent before the release, so no click follows.
    strip.MouseDown = [](short, short, float& x, float) { x = 100; };
    SendMouse(strip.hwnd(), WM_LBUTTONDOWN, 10, 10);
    SendMouse(strip.hwnd(), WM_LBUTTONUP, 10, 10);
    EXPECT_EQ(log, "before(1,3) up ");
    EXPECT_EQ(Selection(), "3");
}

TEST_F(TabStripInputTest, ArrowKeysStepToTheNeighbourButNeverOverATab) {
    strip.TakeFocus();
    std::string visited;
    // Starting at tab 1, Left and Right stop at the ends and Down does nothing.
    for (const BYTE key : {VK_LEFT, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_RIGHT, VK_LEFT, VK_LEFT}) {
        user::HitKey(key);
        visited += Selection();
    }
    EXPECT_EQ(visited, "1223321");
    EXPECT_EQ(log, "");

    tabs.Item(2)->Enabled = false;
    user::HitKey(VK_RIGHT);
    tabs.Item(2)->Enabled = true;
    strip.KeyDown = [](short& key, short) { key = 0; };
    user::HitKey(VK_RIGHT);
    // One check serves both presses: Right does not jump across a disabled tab 2, and a KeyDown
    // handler that sets the key to 0 cancels the step.
    EXPECT_EQ(Selection(), "1");
}

TEST_F(TabStripInputTest, TheSelectedTabsRowComesToTheClientAreaAndStaysThroughNewSizes) {
    AddTabs(4);
    const auto tops = [&] {
        return std::vector{tabs.Item(1)->DrawRect.top, tabs.Item(4)->DrawRect.top,
                           tabs.Item(7)->DrawRect.top};
    };
    // Tabs 1, 4 and 7 each begin a row. Tab 7's row lies at the top until this press selects it,
    // then moves to 42, next to the client area. With tabs 10 high the rows keep their order at 2,
    // 12 and 22.
    Drag(10, 10);
    EXPECT_EQ(Selection(), "7");
    EXPECT_EQ(tops(), (std::vector{22L, 2L, 42L}));
    strip.SetTabFixedHeight(10);
    EXPECT_EQ(tops(), (std::vector{12L, 2L, 22L}));
}

TEST_F(TabStripInputTest, ASingleRowFollowsSelectTabAndItsArrows) {
    strip.SetMultiRow(false);
    strip.SelectTab(3);
    EXPECT_FALSE(IsWindowVisible(Arrows()));

    tabs.Add();
    tabs.Add({}, L"last");
    strip.SelectTab(L"last");
    EXPECT_EQ(Selection(), "5");
    // Tabs stand 41 pixels apart, so showing tab 5 beside the arrows scrolls tab 3 to the start of
    // the row at x 2.
    EXPECT_EQ(tabs.Item(3)->Left, 2);
    strip.SelectTab(2);
    EXPECT_EQ(tabs.Item(2)->Left, 2);

    // x 3 hits the arrow that scrolls back and x 20 the one that scrolls on, by one tab each; the
    // selection stays.
    ClickArrows(3);
    EXPECT_EQ(tabs.Item(1)->Left, 2);
    ClickArrows(20);
    EXPECT_EQ(tabs.Item(2)->Left, 2);
    EXPECT_EQ(Selection(), "2");

    strip.SelectTab(8);
    strip.SelectTab(L"unknown");
    EXPECT_EQ(TakeReports(), (Texts{L"380 ctlTabStrip.SelectTab", L"5 Tabs.Item"}));
}

TEST_F(TabStripInputTest, TheArrowsOfADisabledStripStayDisabledThroughALayout) {
    strip.SetMultiRow(false);
    strip.SetEnabled(false);
    // Adding tabs after disabling makes the layout that brings up the arrows run on a disabled
    // strip.
    AddTabs(2);
    EXPECT_TRUE(IsWindowVisible(Arrows()));
    EXPECT_FALSE(IsWindowEnabled(Arrows()));
    strip.SetEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(Arrows()));
}

TEST_F(TabStripInputTest, TheArrowsSitAtTheFarEndOfTheRow) {
    // "0000" is 24 pixels wide in the form's font.
    const Edges expected[] = {{126, 0, 150, 20}, {126, 80, 150, 100}, {0, 0, 20, 24}, {130, 76, 150, 100}};
    // On the left the row runs upward, so its far end is the top of the strip.
    for (long placement = 0; placement < 4; ++placement) {
        strip.SetPlacement(placement);
        RECT rect{};
        GetWindowRect(Arrows(), &rect);
        OffsetRect(&rect, -strip.ScreenRect().left, -strip.ScreenRect().top);
        EXPECT_EQ(EdgesOf(rect), expected[placement]);
    }
}

TEST_F(TabStripInputTest, AnEventMayDestroyTheStrip) {
    strip.BeforeClick = [&](auto&&...) { form = nullptr; };
    // The handle is read first, because the strip is gone once the handler has dropped the form.
    HWND window = strip.hwnd();
    SendMouse(window, WM_LBUTTONDOWN, 60, 10);
    EXPECT_FALSE(IsWindow(window));
}

class Page final : public Control, public TabPage {
public:
    explicit Page(Control& strip) : Control(strip, {kUserControl, L"Page"}, L"page", {.Visible = false}) {}

    std::string Log;
    Edges Rect{};
    std::pair<Color, Color> Colors;
    Event<> Yielded;

private:
    void SetData(const RECT& rect, Color color1, Color color2, GradientDirection) override {
        Rect = EdgesOf(rect);
        Colors = {color1, color2};
        Log += "data ";
    }
    void InitColors() override { Log += "colors "; }
    void OnShow() override { Log += "show "; }
    void OnResize() override {
        Log += "move ";
        // The posted message is handled only when messages are dispatched, so "yield " in the log
        // marks the point where that happens during a page change.
        PostMessageW(hwnd(), WM_APP, 0, 0);
    }
    std::optional<LRESULT> OnMessage(UINT message, WPARAM, LPARAM) override {
        if (message != WM_APP) return std::nullopt;
        Log += "yield ";
        // No member is used after this call, since a handler may let go of the object that owns
        // the page.
        Yielded();
        return 0;
    }
};

class TabPagesTest : public StripFixture {
protected:
    TabPagesTest() {
        // The pages are registered before the tabs, because adding the first tab already selects
        // it and brings up its page.
        strip.AddContainer(L"pages", 1, first);
        strip.AddContainer(L"pages", 2, second);
        strip.SetContainersUsed(true);
        strip.SetContainersName(L"pages");
        AddTabs(2);
    }

    HWND FrontPage() const { return GetWindow(strip.hwnd(), GW_CHILD); }

    Page first{strip};
    Page second{strip};
};

TEST_F(TabPagesTest, TheSelectedTabsPageIsPlacedShownAndFollowsTheStripsSize) {
    EXPECT_FALSE(second.Visible());
    strip.SelectTab(2);
    EXPECT_EQ(second.Log, "move yield data colors show ");
    EXPECT_EQ((Edges{second.Left(), second.Top(), second.Width(), second.Height()}), (Edges{3, 24, 142, 71}));
    EXPECT_EQ(second.Rect, (Edges{-2, -23, 148, 119}));
    EXPECT_EQ(second.Colors, std::pair(0xEEF3F4UL, 0xFEFCFCUL));
    EXPECT_EQ(FrontPage(), second.hwnd());
    // The earlier page is covered, not hidden. Only the page in front follows a new size: 200 - 8
    // gives 192, while the other keeps 150 - 8.
    EXPECT_TRUE(first.Visible());

    strip.SetSize(200, 100);
    EXPECT_EQ(second.Width(), 192);
    EXPECT_EQ(first.Width(), 142);
    strip.SelectTab(1);
    EXPECT_EQ(FrontPage(), first.hwnd());
}

TEST_F(TabPagesTest, AMissingPageIsReportedButItsTabIsSelected) {
    tabs.Add()->SetSelected(true);
    strip.SetContainersName(L"others");
    strip.SelectTab(2);
    EXPECT_EQ(TakeReports(), (Texts{L"340 ctlTabStrip.SetNewSelected", L"730 ctlTabStrip.SetNewSelected"}));
    EXPECT_EQ(Selection(), "2");
    EXPECT_EQ(FrontPage(), first.hwnd());
}

TEST_F(TabPagesTest, TheYieldMaySelectAnotherTab) {
    second.Yielded = [&] { strip.SelectTab(1); };
    strip.SelectTab(2);
    EXPECT_EQ(Selection(), "1");
    // The inner selection wins: the outer call, resumed after the yield, must not bring its own
    // page to the front.
    EXPECT_EQ(FrontPage(), first.hwnd());
}

TEST(TabPages, TheYieldMayDropTheLastReferenceToTheStrip) {
    struct Owner final : Object {
        Control Root{this, {kForm, L"Owner"}, L"owner", {}};
        ctlTabStrip Strip{Root, L"strip"};
        Page Only{Strip};
    };
    auto owner = Make<Owner>();
    owner->Strip.SetSize(150, 100);
    owner->Strip.AddContainer({}, 1, owner->Only);
    owner->Strip.SetContainersUsed(true);
    owner->Only.Yielded = [&] { owner = nullptr; };
    HWND window = owner->Strip.hwnd();
    // Add selects the new tab, which places the page and so runs the handler above. The strip is
    // gone when Add returns, yet the tab it returns still answers.
    EXPECT_TRUE(owner->Strip.Tabs().Add()->Selected());
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace tolvan
