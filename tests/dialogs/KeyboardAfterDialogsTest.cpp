// After each dialog, message box and pop-up that the grid opens, the keys work on at once, on the same row.
#include "colorpopup/PopupOnScreen.h"
#include "platform/com/DynamicObject.h"
#include "support/AtlContainer.h"
#include "support/Dialogs.h"
#include "support/FakeComponent.h"
#include "support/GridFixture.h"

namespace tolvan {
namespace {

enum class Container { Own, Atl };

class KeyboardAfterDialogsTest : public GridFixture, public testing::WithParamInterface<Container> {
protected:
    KeyboardAfterDialogsTest() {
        if (GetParam() == Container::Atl) MoveIntoAtl();
    }
    ~KeyboardAfterDialogsTest() override {
        if (m_Atl) DestroyWindow(m_Atl);
    }

    host::EventSink& Events() const { return m_Atl ? *m_AtlEvents.Get() : site->Events(); }

    // Opens the dialog with `open`, and leaves it by the button.
    static void Answer(int button, const std::function<void()>& open) {
        const DialogAnswer answer([button](HWND dialog) { PressDialogButton(dialog, button); });
        open();
    }
    void Press(const wchar_t* part) const { user::Click(Part(part), 5, 5); }

    struct Case {
        const char* Name;
        cPropertyAction Action;
        std::function<void(const Scripted&)> Prepare;
        std::function<void()> OpenAndLeave;
    };
    // The property "k" with the editor of the case, and "next" below it. Whatever the user leaves the case
    // with, typing goes into k's box and Down moves on.
    void ExpectKeysToWorkAfter(const Case& each) {
        SCOPED_TRACE(each.Name);
        properties.Do(L"Clear");
        each.Prepare(Add(L"k", L"", each.Action));
        Add(L"next");
        Select(L"k");
        user::Click(Part(L"txtEdit"), 5, 5);
        const bool locked = each.Action == cActionFont || each.Action == cActionCustomDialog;
        each.OpenAndLeave();
        const std::wstring shown = EditText();
        user::Type(L"z");
        EXPECT_EQ(EditText(), locked ? shown : L"z");
        user::HitKey(VK_DOWN);
        EXPECT_EQ(Selection(), L"next");
    }

    std::vector<Case> Cases() {
        const auto none = [](const Scripted&) {};
        return {
            {"file dialog", cActionFile, none, [&] { Answer(IDCANCEL, [&] { Press(L"cmdDialog"); }); }},
            {"picture", cActionPicture, none, [&] { Answer(IDCANCEL, [&] { Press(L"cmdDialog"); }); }},
            {"folder browser", cActionFolder,
             [](const Scripted& k) { k.Extend(cExFileFolder, L"Where?|C:\\windows"); },
             [&] { Answer(IDOK, [&] { Press(L"cmdDialog"); }); }},
            {"font dialog", cActionFont, none, [&] { Answer(IDOK, [&] { Press(L"cmdDialog"); }); }},
            {"host's dialog", cActionCustomDialog,
             [&](const Scripted&) {
                 Events().On[L"ButtonClick"] = [](auto) {
                     MessageBoxW(GetActiveWindow(), L"", L"Host", MB_OK);
                 };
             },
             [&] { Answer(IDOK, [&] { Press(L"cmdDialog"); }); }},
            {"error report", cActionFile, [](const Scripted& k) { k.Extend(cExFlags, L"many"); },
             [&] {
                 const FakeComponent broken(L"TolvanErrorHandler.ErrorHandler", Make<DynamicObject>().Get());
                 Answer(IDOK, [&] { Press(L"cmdDialog"); });
             }},
            {"colour pop-up", cActionColor, none,
             [&] {
                 Press(L"cmdCombo");
                 popup::ClickCell(3, 3);
             }},
            {"colour dialog", cActionColor,
             [](const Scripted& k) { k.Extend(cExColor, L"Border=1|ColorMode=VB|Colors=Palette+CmdDlg"); },
             [&] {
                 Press(L"cmdCombo");
                 Answer(IDOK, [] { popup::ClickCell(2, 8, kRightButton); });
                 popup::ClickCell(2, 8);
             }},
            {"choice list", cActionBoolean, none,
             [&] {
                 Press(L"cmdCombo");
                 user::HitKey(VK_DOWN);
                 user::HitKey(VK_RETURN);
             }},
        };
    }

private:
    void MoveIntoAtl() {
        Destroy();
        m_Atl = atl::CreateContainer(form->hwnd(), L"TolvanPropertyList.voDizevareVodi", {10, 10, 312, 150});
        window = GetWindow(m_Atl, GW_CHILD);
        const ComPtr<IUnknown> control = atl::ControlOf(m_Atl);
        m_AtlEvents->Connect(control.Get());
        grid = Scripted(Query<IDispatch>(control.Get()));
        properties = grid.Child(L"Properties");
        categories = grid.Child(L"Categories");
    }

    HWND m_Atl = nullptr;
    ComPtr<host::EventSink> m_AtlEvents = Make<host::EventSink>();
};

TEST_P(KeyboardAfterDialogsTest, TheKeysWorkOnTheSameRowAfterEveryDialogAndPopUp) {
    for (const Case& each : Cases()) ExpectKeysToWorkAfter(each);
}

TEST_P(KeyboardAfterDialogsTest, TheKeysWorkAfterTheCalendar) {
    if (GetParam() == Container::Atl) GTEST_SKIP() << "ATL's container offers no form to hold a calendar";
    host::MonthView& calendar = form->AddMonthView(L"Calendar");
    grid.Put(L"MonthView", L"Calendar");
    calendar.DateClick = [&] { grid.Do(L"SetDateValue"); };
    ExpectKeysToWorkAfter({"calendar", cActionDate, [](const Scripted&) {},
                           [&] {
                               Press(L"cmdCombo");
                               user::Click(calendar.hwnd(), calendar.Width() / 2, calendar.Height() / 2);
                           }});
}

TEST_P(KeyboardAfterDialogsTest, AControlThatTheHostFocusesKeepsTheKeyboard) {
    HWND other = CreateWindowW(L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 200, 100, 20, form->hwnd(), nullptr,
                               nullptr, nullptr);
    Add(L"k", L"", cActionCustomDialog);
    Select(L"k");
    Events().On[L"ButtonClick"] = [&](auto) {
        Answer(IDOK, [] { MessageBoxW(GetActiveWindow(), L"", L"Host", MB_OK); });
        SetFocus(other);
    };
    Press(L"cmdDialog");
    EXPECT_EQ(GetFocus(), other);
    user::Type(L"z");
    EXPECT_EQ(WindowText(other), L"z");
    DestroyWindow(other);
}

INSTANTIATE_TEST_SUITE_P(InEitherContainer, KeyboardAfterDialogsTest,
                         testing::Values(Container::Own, Container::Atl),
                         [](const auto& info) { return info.param == Container::Own ? "Own" : "Atl"; });

}  // namespace
}  // namespace tolvan
