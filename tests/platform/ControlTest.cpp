/*
 * Sends real and simulated input to a small control on a test form and compares the order of the
 * handlers that ran with an expected log. The parent and child probes write to the same log, which
 * makes the order between them visible. The last test checks the message pump alone.
 */
#include <gtest/gtest.h>

#include "platform/ui/MessagePump.h"
#include "support/Reports.h"
#include "support/TestForm.h"
#include "support/UserInput.h"

namespace tolvan {
namespace {

class Probe final : public Control {
public:
    Probe(Control& parent, const wchar_t* name, const ControlStyle& style, Texts& log)
        : Control(parent, {kUserControl, L"Probe"}, name, style), m_Log(log) {
        // The size matters to the tests: a point at x = 90 lies outside the control.
        Move(10, 10, 50, 50);
    }

    void Show(Color color) {
        Canvas().Clear(color);
        Present();
    }

    Event<> Pressed;

private:
    void Log(const std::wstring& what) { m_Log.push_back(Name() + L' ' + what); }
    void OnMouseDown(MouseEvent mouse) override {
        // The handler runs before the entry is logged. If it throws, nothing is logged; if it
        // drops the form, the control must still be usable for the next line.
        Pressed();
        Log(L"down " + std::to_wstring(mouse.Button));
    }
    void OnMouseUp(MouseEvent) override { Log(L"up"); }
    void OnClick(short) override { Log(L"click"); }
    void OnDblClick() override { Log(L"double"); }
    void OnKeyDown(KeyEvent& key) override {
        Log(L"key");
        // Setting the code to 0 swallows the key.
        if (key.KeyCode == VK_F2) key.KeyCode = 0;
    }
    void OnKeyPress(short& key) override { Log({static_cast<wchar_t>(key)}); }

    Texts& m_Log;
};

class ControlTest : public testing::Test {
protected:
    Texts TakeLog() { return std::exchange(log, {}); }

    Texts log;
    // The log is declared before the form, so it outlives the probes that refer to it.
    ComPtr<TestForm> form = Make<TestForm>();
    Probe& outer = form->Add<Probe>(L"outer", ControlStyle{.DoubleClicks = true, .KeyPreview = true}, log);
};

TEST_F(ControlTest, AClickIsAPressAndAReleaseOnTheControl) {
    user::Click(outer.hwnd(), 5, 5, kRightButton);
    EXPECT_EQ(TakeLog(), (Texts{L"outer down 2", L"outer up", L"outer click"}));

    user::Press();
    // Releasing outside still reports the button going up, but no click.
    user::MoveTo(outer.hwnd(), 90, 5);
    user::Release();
    EXPECT_EQ(TakeLog(), (Texts{L"outer down 1", L"outer up"}));

    user::DoubleClick(outer.hwnd(), 5, 5);
    // The second press arrives as a double click and not as another press.
    EXPECT_EQ(TakeLog(), (Texts{L"outer down 1", L"outer up", L"outer click", L"outer double", L"outer up"}));
}

TEST_F(ControlTest, APreviewingParentHearsKeysFirstAndMaySwallowThem) {
    Probe inner(outer, L"inner", {.Focusable = true}, log);
    user::Click(inner.hwnd(), 5, 5);
    // Drops the entries of the click, which served to give the inner control the focus.
    TakeLog();
    user::Type(L"a");
    user::HitKey(VK_F2);
    // The letter reaches both controls, the outer one first at each stage. F2 stops at the outer
    // one.
    EXPECT_EQ(TakeLog(), (Texts{L"outer key", L"inner key", L"outer a", L"inner a", L"outer key"}));
}

TEST_F(ControlTest, TheImageReachesTheScreenAndComesBackAfterBeingCovered) {
    outer.Show(0x123456);
    DrainMessages();
    outer.SetVisible(false);
    DrainMessages();
    outer.SetVisible(true);
    DrainMessages();
    HDC screen = GetDC(outer.hwnd());
    EXPECT_EQ(GetPixel(screen, 20, 20), 0x123456U);
    ReleaseDC(outer.hwnd(), screen);
}

TEST_F(ControlTest, AHandlerMayDropTheLastReferenceOrFail) {
    // The handle is kept because outer refers to nothing once the form is gone.
    HWND window = outer.hwnd();
    outer.Pressed = [] { throw Failure(kOverflow); };
    SendMouse(window, WM_LBUTTONDOWN, 5, 5);
    EXPECT_EQ(TakeReports(), Texts{L"6 Probe.UserControl_MouseDown"});

    outer.Pressed = [&] { form = nullptr; };
    SendMouse(window, WM_LBUTTONDOWN, 5, 5);
    // A single entry: the press that failed before left none.
    EXPECT_EQ(TakeLog(), Texts{L"outer down 1"});
    EXPECT_FALSE(IsWindow(window));
}

TEST(MessagePump, LeavesTheQuitMessageForTheHost) {
    DrainMessages();
    PostQuitMessage(7);
    PumpMessages();
    MSG message{};
    // The quit message must still be in the queue, with its exit code, after pumping.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7U);
}

}  // namespace
}  // namespace tolvan
