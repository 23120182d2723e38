/*
 * Lets an event handler damage the grid in the middle of the action that raised the event, and
 * checks that a property outside that action keeps its value. Tour performs a fixed series of user
 * and host actions; the handler for the event under test runs Do once and sets struck, which ends
 * the tour. InterruptedEditTest covers single cases in which the selection, the row or the grid
 * changes while a value is on its way.
 */
#include "support/Dialogs.h"
#include "support/GridFixture.h"

namespace tolvan {
namespace {

enum class Mischief { RemoveTheRow, ReplaceTheRows, Update, SelectAnother, DestroyTheGrid };

// Every event is raised by one tour of the user's, and in one of them the handler does its mischief.
class HostileHostTest : public GridFixture,
                        public testing::WithParamInterface<std::tuple<const wchar_t*, Mischief>> {
protected:
    void Do(Mischief mischief) {
        switch (mischief) {
            case Mischief::RemoveTheRow:
                // The event may come before the row or its category has been added, so both are
                // looked up first.
                if (properties.Flag(L"Exist", L"edited")) properties.Do(L"Remove", L"edited");
                if (categories.Flag(L"Exist", L"c")) categories.Do(L"Remove", L"c");
                return;
            case Mischief::ReplaceTheRows:
                properties.Do(L"Clear");
                categories.Do(L"Clear");
                // The new row has the key of the one being edited, so an edit that finds its
                // target by key would overwrite "untouched".
                bystander = properties.Child(L"Add", L"edited", L"", L"untouched");
                return;
            case Mischief::Update: return Update();
            case Mischief::SelectAnother: return Select(L"other");
            case Mischief::DestroyTheGrid: return Destroy();
        }
    }

    void Tour() {
        const auto type = [&](const wchar_t* text) {
            // Sends one character at a time, so that none follows once the handler has struck and
            // the window may be gone.
            for (; *text && !struck; ++text) user::Type({text, 1});
        };
        // The order matters, as later steps use what earlier ones set up. In "99\r1\r2" the 99
        // breaks the rule #<10 and raises InvalidValue, the 1 is committed, and the 2 is left
        // pending for the next click.
        const std::function<void()> steps[] = {
            [&] { categories.Do(L"Add", L"c"); },
            [&] { Add(L"edited", L"", cActionNumber, L"c"); },
            [&] { Item(L"edited").Extend(cExValidity, L"#<10"); },
            [&] { AddRows(10, L"c"); },
            [&] { grid.Put(L"OrderStyle", cCategorical); },
            [&] { user::Click(window, 50, RowMiddle(1)); },
            [&] { type(L"99\r1\r2"); },
            [&] { user::Click(window, 50, RowMiddle(1)); },
            [&] { Item(L"edited").Put(L"Action", cActionCustomDialog); },
            [&] { user::DoubleClick(window, 50, RowMiddle(1)); },
            [&] { user::TurnWheel(-120); },
            [&] { user::TurnWheel(120); },
            [&] { user::DoubleClick(window, 50, RowMiddle(0)); },
        };
        for (const auto& step : steps) {
            if (!struck) step();
        }
    }

    // Added before a test sets its handler, so this row's own events never trigger the mischief.
    Scripted bystander = Add(L"other", L"untouched");
    bool struck = false;
};

TEST_P(HostileHostTest, NothingCrashesAndNoOtherPropertyChanges) {
    const auto [event, mischief] = GetParam();
    On(event, [&](EventArguments) {
        // The flag is set before the mischief starts, because the mischief raises events itself
        // and would otherwise call itself again.
        if (!std::exchange(struck, true)) Do(mischief);
    });
    Tour();
    EXPECT_TRUE(struck);
    // After DestroyTheGrid there is no grid to update, but the bystander can still be read through
    // its own reference.
    if (grid) Update();
    EXPECT_EQ(bystander.Text(L"Value"), L"untouched");
    // An addition whose key the handler has taken, or whose grid it has destroyed, is rightly reported.
    if (std::wstring_view(event).ends_with(L"Added")) TakeReports();
}

// Twenty events with five kinds of mischief each make 100 cases.
INSTANTIATE_TEST_SUITE_P(
    InEveryEvent, HostileHostTest,
    testing::Combine(testing::Values(L"Click", L"Scroll", L"ButtonClick", L"InvalidValue",
                                     L"BeforePropertyAdded", L"PropertyAdded", L"BeforePropertyChanged",
                                     L"PropertyChanged", L"BeforeCategoryAdded", L"CategoryAdded",
                                     L"BeforeCategoryStateChanged", L"CategoryStateChanged",
                                     L"PropertySelect", L"CategorySelect", L"MouseUp", L"MouseMove",
                                     L"MouseDown", L"KeyDown", L"KeyPress", L"KeyUp"),
                     testing::Values(Mischief::RemoveTheRow, Mischief::ReplaceTheRows, Mischief::Update,
                                     Mischief::SelectAnother, Mischief::DestroyTheGrid)));

using InterruptedEditTest = GridFixture;

TEST_F(InterruptedEditTest, AValueGoesToThePropertyThatItWasTypedFor) {
    AddRows(2);
    Select(L"p0");
    // The selection moves to p1 after x was typed for p0 but before it is stored.
    On(L"BeforePropertyChanged", [&](EventArguments) { Select(L"p1"); });
    Retype(L"x\r");
    EXPECT_EQ(Value(L"p0") + L'/' + Value(L"p1"), L"x/");
}

TEST_F(InterruptedEditTest, APropertyOrTheGridMayGoWhileItsDialogIsOpen) {
    const auto confirmAfter = [&](const std::function<void()>& interruption) {
        Select(L"k");
        const DialogAnswer answer([&](HWND dialog) {
            interruption();
            PressDialogButton(dialog, IDOK);
        });
        user::Click(Part(L"cmdDialog"), 5, 5);
    };
    Add(L"k", L"C:\\windows", cActionFolder);
    confirmAfter([&] {
        // The new property shares key and kind with the removed one, yet the dialog's answer must
        // not reach it: no events, and the value stays as added.
        properties.Do(L"Remove", L"k");
        Add(L"k", L"C:\\", cActionFolder);
    });
    EXPECT_EQ(TakeItemEvents(), Texts{});
    EXPECT_EQ(Value(L"k"), L"C:\\");

    confirmAfter([&] { Destroy(); });
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
}  // namespace tolvan
