/*
 * Checks what keys do in the grid: arrows move the selection, typing opens the text box of the
 * selected row, and the host sees, changes or swallows keys through its events. Most tests send
 * keys straight to the focused window; the one that goes through the X server has to wait for its
 * effects. Walk records the selection after each hit, so a name repeated at the end of a path
 * shows that the key stopped at the last row.
 */
#include "support/GridFixture.h"
#include "support/XServerInput.h"

namespace tolvan {
namespace {

class KeyboardTest : public GridFixture {
protected:
    // The selections that a key leads to, hit after hit.
    std::wstring Walk(BYTE key, int hits) const {
        std::wstring path;
        for (int hit = 0; hit < hits; ++hit) {
            user::HitKey(key);
            path += (hit > 0 ? L" " : L"") + Selection();
        }
        return path;
    }
};

TEST_F(KeyboardTest, ArrowsWalkTheSortedRowsWithoutAskingOrSkipping) {
    AddRows(3);
    // The disabled row is still a stop on the way, as the path p1 p2 p2 shows.
    Item(L"p1").Put(L"Enabled", false);
    user::Click(window, 50, 90);
    // With no row selected, an arrow key does not pick one.
    EXPECT_EQ(Walk(VK_DOWN, 1), L"");
    Select(L"p0");
    EXPECT_EQ(Walk(VK_DOWN, 3), L"p1 p2 p2");
    user::Click(Part(L"txtEdit"), 5, 5);
    EXPECT_EQ(Walk(VK_UP, 3), L"p1 p0 p0") << "also from inside the text box";
    // Selecting by arrow key raises no PropertySelect, unlike a click on a row.
    EXPECT_EQ(TakeItemEvents(), Texts{});
}

TEST_F(KeyboardTest, ArrowsWalkHeadersAndTheMembersOfOpenCategories) {
    AddCategories();
    user::Click(window, 50, RowMiddle(0));
    EXPECT_EQ(Walk(VK_DOWN, 7), L"a1 a2 B C D d1 d1");
    EXPECT_EQ(Walk(VK_UP, 7), L"D C B a2 a1 A A");
}

// p stands in A's list alone, q names B and stands in A's list too.
TEST_F(KeyboardTest, ArrowsWalkTheRowsAsShownWhicheverListAMemberStandsIn) {
    for (const wchar_t* key : {L"A", L"B"}) categories.Do(L"Add", key, key, true);
    Add(L"p");
    Add(L"q", L"", cActionEdit, L"B");
    for (const wchar_t* key : {L"p", L"q"}) Category(L"A").Child(L"Properties").Do(L"Add", key);
    grid.Put(L"OrderStyle", cCategorical);
    ASSERT_TRUE(ShowsRows({L"A", L"p", L"q", L"B", L"q"}));

    user::Click(window, 50, RowMiddle(0));
    // q is passed twice, once under A and once under B, so the walk must keep track of the shown
    // row and not just of the property.
    EXPECT_EQ(Walk(VK_DOWN, 5), L"p q B q q");
    EXPECT_EQ(Walk(VK_UP, 5), L"B q p A A");
    user::Click(window, 50, RowMiddle(4));
    EXPECT_EQ(Walk(VK_UP, 1), L"B") << "from the row that was clicked";
    user::Click(window, 50, RowMiddle(2));
    EXPECT_EQ(Walk(VK_UP, 1), L"p");

    user::Click(window, 50, RowMiddle(2));
    // A click this far left on the header closes the category. The selected q under A disappears,
    // while the one under B stays.
    user::Click(window, 7, RowMiddle(0));
    ASSERT_TRUE(ShowsRows({L"A", L"B", L"q"}));
    EXPECT_EQ(Walk(VK_UP, 2), L"B A") << "from where q is still shown, once A is closed";
    EXPECT_EQ(Walk(VK_DOWN, 3), L"B q q");
}

TEST_F(KeyboardTest, ArrowsDoNotScrollButTypingBringsTheRowIntoView) {
    categories.Do(L"Add", L"c", L"c", true);
    AddRows(20, L"c");
    for (const cOrderStyle order : {cAlphabetical, cCategorical}) {
        grid.Put(L"OrderStyle", order);
        // The second round starts from the list as the first one left it, so it is scrolled to the
        // top again.
        for (int notch = 0; notch < 7; ++notch) SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
        const bool header = order == cCategorical;
        // Both clicks hit p01, since the header takes one row in categorical order. Sixteen steps
        // down lead to p17.
        user::Click(window, 50, RowMiddle(header ? 2 : 1));
        Walk(VK_DOWN, 16);
        EXPECT_EQ(Selection(), L"p17");
        // The selection is far below the view by now, but the first row has not moved.
        EXPECT_TRUE(ShowsRows({header ? L"c" : L"p00"}, More::Follow));
        TakeEvents();
        user::Type(L"x");
        EXPECT_EQ(EditText(), L"x");
        EXPECT_EQ(GetFocus(), Part(L"txtEdit"));
        user::Type(L"\r");
        // The list scrolls just far enough: p17 becomes the last of the seven visible rows.
        EXPECT_TRUE(ShowsRows({L"p11", L"p12", L"p13", L"p14", L"p15", L"p16", L"p17"}));
        EXPECT_EQ(Value(L"p17"), L"x");

        user::TurnWheel(120);
        user::TurnWheel(120);
        EXPECT_FALSE(Shown(L"txtEdit"));
        // Return brings the row back and focuses its box, without changing the value.
        user::HitKey(VK_RETURN);
        EXPECT_TRUE(ShowsRows({L"p11"}, More::Follow));
        EXPECT_EQ(GetFocus(), Part(L"txtEdit"));

        Walk(VK_UP, 15);
        EXPECT_TRUE(ShowsRows({L"p11"}, More::Follow));
        user::Type(L"y\r");
        // Coming from below, the row stops at the top edge, so p02 is the first one shown.
        EXPECT_TRUE(ShowsRows({L"p02"}, More::Follow));
        EXPECT_EQ(Value(L"p02"), L"y");
        // The two Scroll events belong to the two wheel notches; bringing a row into view raises
        // none.
        EXPECT_EQ(TakeItemEvents(), (Texts{L"BeforePropertyChanged p17", L"PropertyChanged p17", L"Scroll",
                                           L"Scroll", L"BeforePropertyChanged p02", L"PropertyChanged p02"}));
    }
}

TEST_F(KeyboardTest, DeleteAndBackspaceActOnTheFirstPress) {
    Add(L"a", L"value");
    Add(L"b", L"a.bmp", cActionPicture).Extend(cExValueText, L"(none)|(picture)");
    Update();
    for (const BYTE key : {VK_DELETE, VK_BACK}) {
        user::Click(window, 50, RowMiddle(0));
        user::HitKey(key);
        // The first press already empties the box, but the value changes only with Return.
        EXPECT_EQ(EditText(), L"");
        user::HitKey(VK_RETURN);
        EXPECT_EQ(Value(L"a"), L"");
        Item(L"a").Put(L"Value", L"value");
        Update();
    }
    user::Click(window, 50, RowMiddle(1));
    user::HitKey(VK_DELETE);
    // A picture is cleared at once, without Return, and the box shows the first of the two texts,
    // the one for no picture.
    EXPECT_EQ(Value(L"b"), L"");
    EXPECT_EQ(EditText(), L"(none)");
}

TEST_F(KeyboardTest, KeysReachTheHostOnceFromTheGridAndTwiceFromTheTextBox) {
    AddRows(1);
    user::Click(window, 50, 90);
    TakeEvents();
    user::Type(L"a");
    // 65 is the virtual key code of the A key, 97 the character code of the small letter.
    EXPECT_EQ(TakeEvents(), (Texts{L"KeyDown 65 0", L"KeyPress 97", L"KeyUp 65 0"}));

    Select(L"p0");
    user::Click(Part(L"txtEdit"), 5, 5);
    TakeEvents();
    user::Type(L"a");
    EXPECT_EQ(TakeEvents(), (Texts{L"KeyDown 65 0", L"KeyDown 65 0", L"KeyPress 97", L"KeyPress 97",
                                   L"KeyUp 65 0", L"KeyUp 65 0"}));
    // Although each event came twice, the letter is entered once.
    EXPECT_EQ(EditText(), L"a");
}

TEST_F(KeyboardTest, TheHostMayChangeOrSwallowAKey) {
    AddRows(2);
    user::Click(window, 50, RowMiddle(0));
    On(L"KeyDown", [](EventArguments arguments) {
        // The argument points at the key code, so writing to it changes the key that the grid acts
        // on.
        if (*arguments[0].piVal == VK_F3) *arguments[0].piVal = VK_DOWN;
    });
    On(L"KeyPress", [](EventArguments arguments) {
        short& key = *arguments[0].piVal;
        // Zero swallows the key. Of "aba\r" the box gets xbx, and as Return never arrives, the
        // value stays empty.
        key = key == L'a' ? L'x' : key == L'\r' ? 0 : key;
    });
    EXPECT_EQ(Walk(VK_F3, 1), L"p1");
    user::Type(L"aba\r");
    EXPECT_EQ(EditText(), L"xbx");
    EXPECT_EQ(Value(L"p1"), L"");
}

TEST_F(KeyboardTest, TypingStartsWithTheCharacterThatTheKeyGives) {
    AddRows(1);
    // Covers a shifted letter, a digit, a space and a minus sign as the first key, which must open
    // the box and still be entered.
    for (const wchar_t* text : {L"ab", L"Ab", L"1.", L" x", L"-5"}) {
        Update();
        user::Click(window, 50, RowMiddle(0));
        user::Type(text);
        EXPECT_EQ(EditText(), text);
    }
}

TEST_F(KeyboardTest, EachNewStartOfTypingReplacesTheTextAndAClickPlacesTheCaret) {
    Add(L"n", 5, cActionNumber).Extend(cExValidity, L"#>=0 And #<=10");
    Add(L"t", L"text");
    Update();
    user::Click(window, 50, RowMiddle(0));
    user::Type(L"7\r");
    EXPECT_EQ(Value(L"n"), L"7");
    // 12 breaks the rule and is refused. The 3 typed next has to replace it, as adding to it would
    // give 123 and be refused too.
    user::Type(L"12\r");
    user::Type(L"3\r");
    EXPECT_EQ(Value(L"n"), L"3");
    user::HitKey(VK_DOWN);
    user::Type(L"Hello\r");
    EXPECT_EQ(Value(L"t"), L"Hello");

    // The click near the right edge puts the caret behind the text, so the next key is added to it
    // and does not replace it.
    user::Click(Part(L"txtEdit"), PlaceOf(L"txtEdit").Width - 2, 5);
    user::Type(L"!\r");
    EXPECT_EQ(Value(L"t"), L"Hello!");
}

TEST_F(KeyboardTest, AKeyWithoutACharacterOnlyFocusesTheBox) {
    Add(L"k", L"value");
    Update();
    for (const BYTE key : {VK_F2, VK_ESCAPE, VK_RETURN}) {
        user::Click(window, 50, RowMiddle(0));
        user::HitKey(key);
        EXPECT_EQ(GetFocus(), Part(L"txtEdit"));
        EXPECT_EQ(EditText(), L"value");
    }
    user::Click(window, 50, 90);
    // One event for each of the three rounds; the keys add none, and leaving the untouched box
    // commits nothing.
    EXPECT_EQ(TakeItemEvents(), Texts(3, L"PropertySelect k"));
}

TEST_F(KeyboardTest, KeysWorkAfterAButtonOrTheScrollBarWasUsed) {
    AddRows(20);
    Item(L"p01").Put(L"Action", cActionDate);
    Select(L"p01");
    user::Click(Part(L"cmdCombo"), 5, 5);
    // The leading space matters: if the button had kept the focus, a space would press it again.
    user::Type(L" x");
    EXPECT_EQ(EditText(), L" x");
    user::Click(Part(L"cmdCombo"), 5, 5);
    EXPECT_EQ(Walk(VK_DOWN, 2), L"p02 p03");
    user::Click(Part(L"VS"), 8, 90);
    EXPECT_EQ(Walk(VK_DOWN, 1), L"p04");
    // The click moved the list by one row, and the arrow key after it did not move it back.
    EXPECT_TRUE(ShowsRows({L"p01"}, More::Follow));
}

TEST_F(KeyboardTest, ALockedOrReadOnlyBoxTakesNoText) {
    Add(L"a", L"own", cActionCustomDialog);
    Add(L"b", L"a.bmp", cActionPicture).Extend(cExValueText, L"(none)|(picture)");
    Update();
    for (const auto& [row, text] : {std::pair{0, L"own"}, {1, L"(picture)"}}) {
        user::Click(window, 50, RowMiddle(row));
        user::Type(L"xy");
        // The typed letters are dropped in both cases, and the picture's box goes on showing its
        // display text and not the file name.
        EXPECT_EQ(EditText(), text);
    }
    user::Click(window, 50, 90);
    EXPECT_EQ(TakeItemEvents(), (Texts{L"PropertySelect a", L"PropertySelect b"}));
}

// As a person's keys come through the X server, those behind the first wait while it brings the row back.
TEST_F(KeyboardTest, EveryCharacterTypedIntoARowOutOfViewLandsAndAModifierAloneStartsNothing) {
    AddRows(20);
    const auto scrollAway = [&] {
        Update();
        user::Click(window, 50, RowMiddle(0));
        // Button 5 is the wheel turned down in X. Three notches move the list by nine rows, from
        // p00 to p09.
        return xserver::Send({"click --repeat 3 --delay 20 5"},
                             [&] { return ShowsRows({L"p09"}, More::Follow); });
    };
    // What the box shows and the value holds after the keys, typed at once.
    const struct {
        const char* keys;
        bool enter;
        const wchar_t* text;
        const wchar_t* value;
    } cases[] = {{"Z", false, L"Z", L"old"},
                 {"QR", false, L"QR", L"old"},
                 {"&", false, L"&", L"old"},
                 {"z", true, L"z", L"z"},
                 {"7", true, L"7", L"7"}};
    for (const auto& [keys, enter, text, value] : cases) {
        Item(L"p00").Put(L"Value", L"old");
        ASSERT_TRUE(scrollAway());
        TakeEvents();
        std::vector<std::string> typing{std::string("type '") + keys + "'"};
        if (enter) typing.emplace_back("key Return");
        // Input sent through the X server arrives later, so the condition is passed along to be
        // waited for.
        EXPECT_TRUE(xserver::Send(typing, [&] { return EditText() == text && Value(L"p00") == value; }))
            << keys;
        EXPECT_EQ(EditText(), text);
        EXPECT_EQ(Value(L"p00"), value);
        EXPECT_EQ(GetFocus(), Part(L"txtEdit"));
        EXPECT_TRUE(ShowsRows({L"p00"}, More::Follow));
        EXPECT_EQ(TakeItemEvents(), enter ? Changed(L"p00") : Texts{});
        user::HitKey(VK_ESCAPE);  // Uncommitted keys would outlive the next Update.
    }

    ASSERT_TRUE(scrollAway());
    TakeEvents();
    // Alt alone puts the form in menu mode, which Escape ends before the grid sees it.
    for (const char* modifier : {"shift", "ctrl", "alt Escape"}) {
        bool released = false;
        const auto hearRelease = [&] {
            // TakeEvents empties the queue, so the result is kept from one call to the next or a
            // release seen earlier would be lost.
            for (const std::wstring& event : TakeEvents()) released |= event.starts_with(L"KeyUp");
            return released;
        };
        EXPECT_TRUE(xserver::Send({std::string("key ") + modifier}, hearRelease)) << modifier;
        EXPECT_FALSE(Shown(L"txtEdit")) << modifier;
        EXPECT_NE(GetFocus(), Part(L"txtEdit")) << modifier;
        EXPECT_TRUE(ShowsRows({L"p09"}, More::Follow)) << modifier;
    }
    // The row is still selected after the modifiers alone, so a letter opens its box as usual.
    EXPECT_TRUE(xserver::Send({"type x"}, [&] { return EditText() == L"x"; }));
}

}  // namespace
}  // namespace tolvan
