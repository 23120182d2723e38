/*
 * Drives the editors of a selected row as a user would: double clicks, the drop-down list, the
 * file, folder and font dialogs, and a calendar that the host lends to the grid. Most tests add
 * properties, select one, work its button or text box, and then compare the stored value, the text
 * shown and the events raised since the last look. Reading the events also empties their queue, so
 * each check covers just the steps since the one before. DateEditorTest adds a host calendar and a
 * date row whose rule refuses every value until a test lifts it.
 */
#include <dlgs.h>

#include "platform/gdi/Font.h"
#include "support/Dialogs.h"
#include "support/GridFixture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

class EditorsTest : public GridFixture {
protected:
    // Opens the selected row's dialog, lets `fill` work on it and leaves it by the button.
    void RunDialog(
        int button, const std::function<void(HWND)>& fill = [](HWND) {}) const {
        // The answer has to be in place before the click, because a modal dialog runs its own
        // message loop and the click is not finished until the dialog closes.
        const DialogAnswer answer([&](HWND dialog) {
            fill(dialog);
            PressDialogButton(dialog, button);
        });
        user::Click(Part(L"cmdDialog"), 5, 5);
    }

    HWND DropList() const {
        user::Click(Part(L"cmdCombo"), 5, 5);
        // GetComboBoxInfo fails unless the structure's size is filled in first. The list it yields
        // is a window of its own, apart from the combo box.
        COMBOBOXINFO info{sizeof info};
        GetComboBoxInfo(Part(L"cboCombo"), &info);
        EXPECT_TRUE(IsWindowVisible(info.hwndList));
        return info.hwndList;
    }
};

TEST_F(EditorsTest, ADoubleClickTakesTheNextChoiceAndWraps) {
    Add(L"a", -1, cActionBoolean);
    // The list holds pairs of value and text. The trailing "odd" has no partner and is not a
    // choice, so the values run y, z, x and back to y.
    Add(L"b", L"y", cActionEnum).Extend(cExEnumList, L"x|X|y|Y|z|Z|odd");
    Update();
    user::DoubleClick(window, 50, RowMiddle(0));
    EXPECT_EQ(TakeItemEvents(),
              (Texts{L"PropertySelect a", L"BeforePropertyChanged a", L"PropertyChanged a"}));
    EXPECT_EQ(Value(L"a"), L"0");
    // At y 90 the pointer is below both rows, yet the double click still works on the selected one
    // and turns its 0 back into True.
    user::DoubleClick(window, 50, 90);
    EXPECT_EQ(EditText(), L"True");

    Select(L"b");
    for (const wchar_t* next : {L"z", L"x", L"y"}) {
        user::DoubleClick(Part(L"txtEdit"), 5, 5);
        EXPECT_EQ(Value(L"b"), next);
        // Taking the next choice leaves the focus on the grid and not in the text box that was
        // clicked.
        EXPECT_EQ(GetFocus(), window);
    }
}

TEST_F(EditorsTest, ADoubleClickOnTheValueOfAnotherRowOpensItsEditorToo) {
    Add(L"a", -1, cActionBoolean);
    Add(L"b", L"", cActionCustomDialog);
    Update();
    user::DoubleClick(window, 200, RowMiddle(0));
    EXPECT_EQ(TakeItemEvents(),
              (Texts{L"PropertySelect a", L"BeforePropertyChanged a", L"PropertyChanged a"}));
    user::DoubleClick(window, 200, RowMiddle(1));
    // For a custom dialog the double click raises ButtonClick in place of the two change events.
    EXPECT_EQ(TakeItemEvents(), (Texts{L"PropertySelect b", L"ButtonClick b"}));

    // Two single clicks only select, and on the selected row a double click acts as before.
    user::Click(window, 200, RowMiddle(0));
    user::Click(window, 200, RowMiddle(0));
    // Two clicks give one event, since the second finds the row already selected.
    EXPECT_EQ(TakeItemEvents(), Texts{L"PropertySelect a"});
    EXPECT_EQ(Value(L"a"), L"0");
    user::DoubleClick(window, 200, RowMiddle(0));
    EXPECT_EQ(Value(L"a"), L"-1");
}

TEST_F(EditorsTest, TheDropDownListCommitsWhatIsPicked) {
    Add(L"k", 1, cActionEnum).Extend(cExEnumList, L"1|One|2|Two|3|Three");
    Add(L"next");
    Select(L"k");
    // The second round picks the value that the property already holds, and this still raises the
    // change events.
    for (int again = 0; again < 2; ++again) {
        HWND list = DropList();
        // List items are 13 pixels high, so y = 2 * 13 + 6 = 32 falls in the middle of the third
        // one.
        user::Click(list, 10, 2 * 13 + 6);
        EXPECT_FALSE(IsWindowVisible(list));
        EXPECT_EQ(TakeItemEvents(), Changed(L"k"));
        EXPECT_EQ(Value(L"k"), L"3");
        EXPECT_EQ(EditText(), L"3 - Three");
    }

    HWND list = DropList();
    user::HitKey(VK_ESCAPE);
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(TakeItemEvents(), Texts{});

    DropList();
    // The highlight starts on the current value 3, so one step up and Return commit 2.
    user::HitKey(VK_UP);
    user::HitKey(VK_RETURN);
    EXPECT_EQ(TakeItemEvents(), Changed(L"k"));
    EXPECT_EQ(Value(L"k"), L"2");
    // With the list closed, the arrow key belongs to the grid again and moves the selection.
    user::HitKey(VK_DOWN);
    EXPECT_EQ(Selection(), L"next");
    EXPECT_EQ(TakeItemEvents(), Texts{});
}

TEST_F(EditorsTest, ADroppedListClosesWithoutAChoiceWhenItsRowIsLeft) {
    Add(L"a", 0, cActionBoolean);
    Add(L"b", 0, cActionBoolean);
    // Removing "a" has to stay last, because every round begins by selecting it.
    const std::function<void()> interruptions[] = {
        [&] { user::Click(window, 50, 90); },
        [&] { Select(L"b"); },
        [&] { properties.Do(L"Remove", L"a"); },
    };
    for (const auto& interrupt : interruptions) {
        Select(L"a");
        HWND list = DropList();
        // Moves the highlight first, so that there is a choice which leaving the row could wrongly
        // commit.
        user::HitKey(VK_DOWN);
        interrupt();
        EXPECT_FALSE(IsWindowVisible(list));
        EXPECT_EQ(TakeItemEvents(), Texts{});
    }

    Select(L"b");
    HWND list = DropList();
    // The handler destroys the grid while the click on the list is still being handled.
    On(L"BeforePropertyChanged", [&](EventArguments) { Destroy(); });
    user::Click(list, 10, 20);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(EditorsTest, OnlyACustomDialogIsLeftToTheHost) {
    Add(L"k", L"", cActionCustomDialog);
    Add(L"plain");
    Select(L"k");
    user::Click(Part(L"cmdDialog"), 5, 5);
    user::DoubleClick(Part(L"txtEdit"), 5, 5);
    Select(L"plain");
    user::DoubleClick(Part(L"txtEdit"), 5, 5);
    // One event comes from the button and one from the double click in the text box; the plain row
    // adds none.
    EXPECT_EQ(TakeItemEvents(), Texts(2, L"ButtonClick k"));
}

TEST_F(EditorsTest, TheFileDialogCommitsAPath) {
    const TempFolder folder;
    const std::wstring path = folder.Write(L"a.txt", "");
    for (const auto& [key, action] : {std::pair{L"file", cActionFile}, {L"picture", cActionPicture}}) {
        const Scripted property = Add(key, L"", action);
        property.Extend(cExFilter, L"Texts|*.txt");
        // The title contains an equals sign itself, so a setting must be split at its first one
        // only.
        property.Extend(cExFileFolder, L"DialogTitle=Pick = one|DefaultExt=txt|InitDir=" + folder.Path());
        Select(key);
        RunDialog(IDCANCEL, [](HWND dialog) { EXPECT_EQ(WindowText(dialog), L"Pick = one"); });
        EXPECT_EQ(TakeItemEvents(), Texts{});

        RunDialog(IDOK, [](HWND dialog) {
            // The name is typed without folder or extension; InitDir and DefaultExt complete it to
            // the path of a.txt. Depending on the dialog's style the name field is the combo box
            // cmb13 or the edit box edt1.
            SetDlgItemTextW(dialog, GetDlgItem(dialog, cmb13) ? cmb13 : edt1, L"a");
        });
        EXPECT_EQ(TakeItemEvents(), Changed(key));
        EXPECT_EQ(Value(key), path);
        EXPECT_EQ(EditText(), path);
    }

    Item(L"picture").Extend(cExFileFolder, L"NoSuchSetting=1");
    // No answer is prepared here: an unknown setting must keep the dialog from opening, or the
    // click would wait for it.
    user::Click(Part(L"cmdDialog"), 5, 5);
    EXPECT_EQ(TakeItemEvents(), Texts{});
}

TEST_F(EditorsTest, TheFolderBrowserStartsAtTheValueOrElseAtTheSetting) {
    const Scripted property = Add(L"k", L"", cActionFolder);
    property.Extend(cExFileFolder, L"Where?|C:\\windows");
    Select(L"k");
    RunDialog(IDCANCEL);
    EXPECT_EQ(TakeItemEvents(), Texts{});
    // OK is pressed without picking anything, so the result is the folder at which the browser
    // started.
    RunDialog(IDOK);
    EXPECT_EQ(TakeItemEvents(), Changed(L"k"));
    EXPECT_EQ(EditText(), L"C:\\windows");

    // Once the value names a folder, it wins over the one in the setting.
    property.Put(L"Value", L"C:\\Program Files");
    RunDialog(IDOK);
    EXPECT_EQ(EditText(), L"C:\\Program Files");
}

TEST_F(EditorsTest, TheFontDialogStoresANewFontWithoutEvents) {
    const Scripted property = Add(L"k", L"", cActionFont);
    // Keeps a reference to the first font object, to tell a replaced font from one changed in
    // place: after OK the property has size 20 while this object still has 8.
    const Scripted before = property.Child(L"Value");
    Select(L"k");
    RunDialog(IDCANCEL);
    EXPECT_EQ(property.Child(L"Value").Dispatch(), before.Dispatch());

    RunDialog(IDOK, [](HWND dialog) {
        EXPECT_EQ(WindowText(GetDlgItem(dialog, cmb1)), L"Tahoma");
        SendDlgItemMessageW(dialog, cmb3, CB_SELECTSTRING, -1, LPARAM(L"20"));
        // Selecting an entry by message sends no CBN_SELCHANGE, so the dialog has to be told by
        // hand that its size changed.
        SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(cmb3, CBN_SELCHANGE), LPARAM(GetDlgItem(dialog, cmb3)));
    });
    EXPECT_EQ(property.Child(L"Value").Number(L"Size"), 20);
    EXPECT_EQ(before.Number(L"Size"), 8);
    EXPECT_EQ(TakeItemEvents(), Texts{});

    property.Put(L"Value", L"Liberation Mono");
    RunDialog(IDOK);
    EXPECT_EQ(property.Child(L"Value").Text(L"Name"), L"Liberation Mono");
    EXPECT_EQ(EditText(), L"Liberation Mono");
}

class DateEditorTest : public GridFixture {
protected:
    DateEditorTest() {
        Add(L"date", L"old", cActionDate).Extend(cExValidity, L"False");
        Add(L"other");
        // The date row is selected before each test begins, so DropDown finds its button in place.
        Select(L"date");
        calendar.SetValue(kDate);
    }

    void DropDown() const { user::Click(Part(L"cmdCombo"), 5, 5); }

    static constexpr DATE kDate = 36526;
    // Initialised before the constructor's body runs, which is why the body can already set its
    // value.
    host::MonthView& calendar = form->AddMonthView(L"Calendar");
};

TEST_F(DateEditorTest, TheHostsCalendarDropsBelowTheButtonAndItsDateGoesThroughTheChangePath) {
    grid.Put(L"MonthView", L"Calendar");
    // With no calendar dropped down, the call must leave the value alone.
    grid.Do(L"SetDateValue");
    EXPECT_EQ(Value(L"date"), L"old");

    DropDown();
    EXPECT_TRUE(calendar.Visible());
    RECT button{};
    GetWindowRect(Part(L"cmdCombo"), &button);
    const int frame = GetSystemMetrics(SM_CXFRAME);
    EXPECT_EQ(calendar.ScreenRect().right, button.right - 1 + frame);
    EXPECT_EQ(calendar.ScreenRect().top, button.bottom + 5 - frame);

    calendar.DateClick = [&] { grid.Do(L"SetDateValue"); };
    user::Click(calendar.hwnd(), calendar.Width() / 2, calendar.Height() / 2);
    EXPECT_FALSE(calendar.Visible());
    EXPECT_EQ(Value(L"date"), L"old") << "the rule refuses every date";
    const Texts refused = TakeItemEvents();
    // Stops the test here if the count is wrong, as the next lines index both entries.
    ASSERT_EQ(refused.size(), 2U);
    EXPECT_EQ(refused[0], L"BeforePropertyChanged date");
    EXPECT_TRUE(refused[1].starts_with(L"InvalidValue date ")) << refused[1];

    Item(L"date").Extend(cExValidity, L"");
    calendar.SetValue(kDate);
    DropDown();
    user::Click(calendar.hwnd(), calendar.Width() / 2, calendar.Height() / 2);
    EXPECT_FALSE(calendar.Visible());
    EXPECT_EQ(Item(L"date").Get(L"Value").vt, VT_DATE);
    // A DATE counts days. The click in the middle may hit any day near the middle of the month, so
    // 36530 to 36550 is accepted.
    EXPECT_NEAR(Item(L"date").Get(L"Value").date, kDate + 14, 10);
    EXPECT_EQ(EditText(), Value(L"date"));
    EXPECT_EQ(TakeItemEvents(), Changed(L"date"));
}

TEST_F(DateEditorTest, LeavingTheCalendarTakesItsDateOnlyWhenTheUserChangedIt) {
    grid.Put(L"MonthView", L"Calendar");
    Item(L"date").Extend(cExValidity, L"");
    Retype(L"tomorrow");
    DropDown();
    EXPECT_TRUE(calendar.Visible());
    TakeEvents();
    user::Click(window, 20, RowMiddle(1));
    EXPECT_FALSE(calendar.Visible());
    EXPECT_EQ(Value(L"date"), L"tomorrow");
    // The calendar was opened but not touched, so the typed text is committed, and that happens
    // before the other row is selected.
    EXPECT_EQ(TakeItemEvents(),
              (Texts{L"BeforePropertyChanged date", L"PropertyChanged date", L"PropertySelect other"}));

    Select(L"date");
    DropDown();
    user::Click(calendar.hwnd(), calendar.Width() / 2, calendar.Height() / 2);
    EXPECT_TRUE(calendar.Visible()) << "this host leaves the calendar open";
    user::Click(window, 20, RowMiddle(1));
    EXPECT_FALSE(calendar.Visible());
    EXPECT_NEAR(Item(L"date").Get(L"Value").date, kDate + 14, 10);
    // After a click in the calendar the order is the reverse: the new row is selected first, then
    // the date goes to the row that was left.
    EXPECT_EQ(TakeItemEvents(),
              (Texts{L"PropertySelect other", L"BeforePropertyChanged date", L"PropertyChanged date"}));
}

TEST_F(DateEditorTest, TheCalendarClosesWhenTheListScrollsOrItsRowLeavesTheView) {
    grid.Put(L"MonthView", L"Calendar");
    AddRows(10);
    const std::function<void()> moves[] = {
        [&] { user::TurnWheel(-120); },
        [&] { user::Click(Part(L"VS"), 8, 90); },
        [&] {
            categories.Do(L"Add", L"c");
            Item(L"date").Put(L"Category", L"c");
            grid.Put(L"OrderStyle", cCategorical);
        },
        [&] {
            // These ten keys sort before "date" and push it beyond the seven rows that fit in the
            // list.
            for (int key = 0; key < 10; ++key) Add(L"a" + std::to_wstring(key));
            Update();
        },
    };
    for (const auto& move : moves) {
        SCOPED_TRACE(&move - moves);
        grid.Put(L"OrderStyle", cAlphabetical);
        // Scrolls back to the top, as an earlier move may have left the list further down.
        for (int notch = 0; notch < 5; ++notch) SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
        Select(L"date");
        DropDown();
        ASSERT_TRUE(calendar.Visible());
        move();
        EXPECT_FALSE(calendar.Visible());
        EXPECT_EQ(Value(L"date"), L"old");
    }
}

TEST_F(DateEditorTest, AnUnknownNameKeepsTheCalendarAndABlankOneDropsIt) {
    // The rounds build on each other: the second "Unknown" meets a calendar that is already bound,
    // the first does not.
    for (const auto& [name, bound] :
         {std::pair{L"Unknown", false}, {L"Calendar", true}, {L"Unknown", true}, {L" ", false}}) {
        grid.Put(L"MonthView", name);
        DropDown();
        EXPECT_EQ(calendar.Visible(), bound) << name;
        // Taking the date also hides the calendar, so the next round cannot pass on one left open.
        grid.Do(L"SetDateValue");
    }
}

}  // namespace
}  // namespace tolvan
