#include "widgets/Wheel.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include "support/TestForm.h"
#include "support/UserInput.h"

namespace tolvan {
namespace {

using Actions = std::vector<short>;

class WheelTest : public testing::Test {
protected:
    WheelTest() {
        wheel.WheelScroll = [this](short action, short, float, float) { actions.push_back(action); };
        wheel.SethWndCapture(window);
        wheel.EnableWheel();
    }

    Actions Turn(std::initializer_list<int> distances) {
        for (const int distance : distances) SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, distance), 0);
        return std::exchange(actions, {});
    }

    Actions actions;
    ComPtr<TestForm> form = Make<TestForm>();
    HWND window = form->hwnd();
    LONG_PTR ownProcedure = GetWindowLongPtrW(window, GWLP_WNDPROC);
    Wheel& wheel = form->Add<Wheel>(L"Wheel1");
};

TEST_F(WheelTest, RoundsToNotchesAndCarriesWhatIsLeftOver) {
    const struct {
        std::initializer_list<int> Distances;
        Actions Notches;
    } cases[] = {
        {{120}, {1}},
        {{-240}, {-2}},
        {{90}, {1}},
        {{60}, {0}},
        {{180}, {2}},
        {{-60}, {0}},
        {{30, 30, 30, 30, 30, 30, 30, 30}, {0, 0, 1, 0, 0, 0, 1, 0}},
        {{40, 40, 40, 40, 40, 40}, {0, 1, 0, 0, 1, 0}},
        {{90, 180, 90}, {1, 1, 1}},
        {{30, -120}, {0, -1}},
        {{90, -60}, {1, 0}},
    };
    for (const auto& [distances, notches] : cases) {
        wheel.DisableWheel();
        wheel.EnableWheel();
        EXPECT_EQ(Turn(distances), notches) << distances.begin()[0] << " first";
    }
}

TEST_F(WheelTest, HearsTheRealWheelAndPassesKeysAndPosition) {
    user::Click(window, 50, 50);
    user::TurnWheel(-120);
    EXPECT_EQ(actions, Actions{-1});

    std::tuple<short, float, float> heard;
    wheel.WheelScroll = [&](short, short keys, float x, float y) { heard = {keys, x, y}; };
    SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, 120), MAKELPARAM(-300, 40));
    EXPECT_EQ(heard, std::tuple(MK_CONTROL, -300, 40));
}

TEST_F(WheelTest, OneDisableLeavesTheWindowAsItWas) {
    wheel.EnableWheel();
    EXPECT_EQ(Turn({120}), Actions{1});
    EXPECT_EQ(GetPropW(window, L"WheelWnd"), wheel.hwnd());
    EXPECT_EQ(GetPropW(wheel.hwnd(), L"WheelPtr"), &wheel);
    EXPECT_EQ(reinterpret_cast<LONG_PTR>(GetPropW(wheel.hwnd(), L"OldWheelProc")), ownProcedure);

    wheel.SethWndCapture(wheel.hwnd());
    wheel.DisableWheel();
    EXPECT_EQ(Turn({120}), Actions{});
    EXPECT_EQ(GetWindowLongPtrW(window, GWLP_WNDPROC), ownProcedure);
    EXPECT_FALSE(GetPropW(window, L"WheelWnd") || GetPropW(wheel.hwnd(), L"WheelPtr") ||
                 GetPropW(wheel.hwnd(), L"OldWheelProc"));
}

LRESULT CALLBACK AnswerAsHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) {
    return message == WM_APP ? 42 : DefSubclassProc(window, message, wParam, lParam);
}

TEST_F(WheelTest, AHostsLaterSubclassIsNotCutOff) {
    SetWindowSubclass(window, AnswerAsHost, 0, 0);
    wheel.DisableWheel();
    EXPECT_EQ(SendMessageW(window, WM_APP, 0, 0), 42);
    EXPECT_EQ(Turn({120}), Actions{});
    wheel.EnableWheel();
    EXPECT_EQ(Turn({120}), Actions{1});
    DestroyWindow(window);
    EXPECT_EQ(form->hwnd(), nullptr);
}

TEST_F(WheelTest, TheWindowMayGoFirst) {
    DestroyWindow(window);
    EXPECT_EQ(form->hwnd(), nullptr);
    wheel.DisableWheel();
    wheel.EnableWheel();
}

TEST_F(WheelTest, AHandlerMayDropTheLastReference) {
    wheel.WheelScroll = [this](short, short, float, float) { form = nullptr; };
    Turn({120});
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace tolvan
