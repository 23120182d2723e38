/*
 * Types into the grid's text box and checks when the text is stored, refused, kept or dropped.
 * Enter, a click, an arrow key, scrolling and resizing send typed text through
 * BeforePropertyChanged, where the host may cancel, then through validation, and end in
 * PropertyChanged or InvalidValue. Repaints by the host leave typed text alone, while Escape, a
 * new selection from code or the removal of the property drop it. Many tests therefore finish with
 * a click or Enter, which would bring out text still waiting.
 */
#include "support/GridFixture.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

class TextEditingTest : public GridFixture {
protected:
    // Whether the text was stored; otherwise it must have been refused as invalid.
    bool Accepts(const std::wstring& text) {
        // Each call starts from the same stored value, so a refused text can be told by the return
        // to old. The text under test must not be old itself.
        Item(L"k").Put(L"Value", L"old");
        Select(L"k");
        Retype(text + L'\r');
        const bool stored = Value(L"k") == text;
        // The events and the box are checked for both outcomes here, so a caller only has to say
        // which one it expects.
        EXPECT_EQ(TakeItemEvents(),
                  stored ? Changed(L"k") : (Texts{L"BeforePropertyChanged k", L"InvalidValue k " + text}));
        EXPECT_EQ(EditText(), stored ? text : L"old");
        return stored;
    }
};

TEST_F(TextEditingTest, EnterCommitsUnlessTheHostCancels) {
    Add(L"k", L"old");
    Select(L"k");
    // The host is asked before the value is stored, so it can still read the old one.
    On(L"BeforePropertyChanged", [&](EventArguments) { EXPECT_EQ(Value(L"k"), L"old"); });
    Retype(L"new\r");
    EXPECT_EQ(TakeItemEvents(), Changed(L"k"));
    EXPECT_EQ(Value(L"k"), L"new");

    CancelAlways(L"BeforePropertyChanged");
    Retype(L"newer\r");
    // A cancelled change raises neither PropertyChanged nor InvalidValue, and the box goes back to
    // the stored value.
    EXPECT_EQ(TakeItemEvents(), Texts{L"BeforePropertyChanged k"});
    EXPECT_EQ(EditText(), L"new");
}

TEST_F(TextEditingTest, AClickCommitsTypedTextBeforeItSelects) {
    AddCategories();
    user::Click(window, 50, RowMiddle(1));
    user::Type(L"x");
    TakeEvents();
    // y 35 lies in row 2, a2. The commit has to come before MouseDown and before the selection
    // moves, or the text could end up with a2.
    user::Click(window, 50, 35);
    EXPECT_EQ(TakeEvents(), (Texts{L"BeforePropertyChanged a1", L"PropertyChanged a1", L"MouseDown 1 0 50 35",
                                   L"PropertySelect a2", L"MouseUp 1 0 50 35", L"Click"}));
    EXPECT_EQ(Value(L"a1") + L'/' + Value(L"a2"), L"x/");
}

TEST_F(TextEditingTest, TextTypedAfterAClickBesideTheRowsIsCommittedToo) {
    AddRows(1);
    Select(L"p0");
    // A press below the last row hides the box but keeps p0 selected, so the next key still
    // belongs to p0 and the second press commits it.
    user::Click(window, 50, 90);
    EXPECT_FALSE(Shown(L"txtEdit"));
    user::Type(L"x");
    user::Click(window, 50, 90);
    EXPECT_EQ(Value(L"p0"), L"x");
}

TEST_F(TextEditingTest, EscapeDropsTypedTextForGood) {
    AddRows(2);
    Item(L"p0").Put(L"Value", L"old");
    Update();
    user::Click(window, 50, RowMiddle(0));
    TakeEvents();
    user::Type(L"Oops");
    user::HitKey(VK_ESCAPE);
    EXPECT_EQ(EditText(), L"old");
    user::Type(L"new");
    EXPECT_EQ(EditText(), L"new") << "the next key replaces the value again";
    user::HitKey(VK_ESCAPE);
    user::Click(window, 50, RowMiddle(1));
    user::HitKey(VK_UP);
    // The second text was dropped too, so neither the click nor the arrow key commits anything.
    // The arrow key raises no PropertySelect, which is why p1 is the only entry.
    EXPECT_EQ(TakeItemEvents(), Texts{L"PropertySelect p1"});
    EXPECT_EQ(Value(L"p0"), L"old");
}

TEST_F(TextEditingTest, TheUsersOwnMovesCommitTypedTextFirst) {
    const struct {
        const wchar_t* Move;
        std::function<void()> Make;
        // What the move itself raises after the commit. Only the wheel adds an event; the scroll
        // bar's arrow is quiet.
        Texts After = {};
    } moves[] = {
        {L"Down", [] { user::HitKey(VK_DOWN); }},
        {L"Up", [] { user::HitKey(VK_UP); }},
        {L"wheel", [] { user::TurnWheel(-120); }, {L"Scroll"}},
        {L"scroll bar", [&] { user::Click(Part(L"VS"), 8, 90); }},
        {L"resizing", [&] { Resize(302, 160); }},
    };
    AddRows(20);
    for (const auto& [move, make, after] : moves) {
        // The last move changes the size, so the starting size is set again for every round.
        Resize(302, 140);
        grid.Put(L"OrderStyle", cAlphabetical);
        // Brings the list back to its top after a round that scrolled; otherwise p01 could be out
        // of view when it is selected.
        SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, 600), 0);
        Select(L"p01");
        Retype(L"x");
        TakeEvents();
        make();
        Texts expected = Changed(L"p01");
        expected.insert(expected.end(), after.begin(), after.end());
        EXPECT_EQ(TakeItemEvents(), expected) << move;
        EXPECT_EQ(Value(L"p01"), L"x") << move;
        Item(L"p01").Put(L"Value", L"");
    }
}

TEST_F(TextEditingTest, AMoveGoesOnWhenTheCommitIsRefused) {
    AddRows(20);
    Item(L"p01").Put(L"Action", cActionNumber);
    Item(L"p01").Extend(cExValidity, L"# < 10");
    Select(L"p01");
    Retype(L"12");
    // 12 does not meet the expression and is refused, but the selection still moves on to p02.
    user::HitKey(VK_DOWN);
    EXPECT_EQ(TakeItemEvents(), (Texts{L"BeforePropertyChanged p01", L"InvalidValue p01 12"}));
    EXPECT_EQ(Selection(), L"p02");

    CancelAlways(L"BeforePropertyChanged");
    Retype(L"x");
    user::TurnWheel(-120);
    // The cancelled commit does not hold back the wheel: it scrolls three rows, which takes p02
    // out of view.
    EXPECT_EQ(TakeItemEvents(), (Texts{L"BeforePropertyChanged p02", L"Scroll"}));
    EXPECT_TRUE(ShowsRows({L"p03"}, More::Follow));
    user::TurnWheel(120);
    // Back in view, p02 shows its stored empty value; the refused x has not been kept.
    EXPECT_EQ(EditText(), L"");
}

TEST_F(TextEditingTest, TheHostsRepaintsAndSettingsKeepTypedTextUntilEnter) {
    AddCategories();
    const struct {
        const wchar_t* Call;
        std::function<void()> Make;
    } calls[] = {
        {L"Update", [&] { Update(); }},
        {L"ShowDescription", [&] { grid.Put(L"ShowDescription", !grid.Flag(L"ShowDescription")); }},
        {L"DescriptionHeight",
         [&] { grid.Put(L"DescriptionHeight", grid.Number(L"DescriptionHeight") ^ 1); }},
        {L"OrderStyle",
         [&] {
             // Both writes paint, and the second restores the order the other rounds rely on.
             grid.Put(L"OrderStyle", cAlphabetical);
             grid.Put(L"OrderStyle", cCategorical);
         }},
        {L"ColorStyle",
         [&] {
             grid.Put(L"ColorStyle", cXPOlive);
             Update();
         }},
        {L"another value",
         [&] {
             // The value changed here belongs to another row, a2; the text typed for a1 must
             // survive the repaint.
             Item(L"a2").Put(L"Value", L"other");
             Update();
         }},
    };
    for (const auto& [call, make] : calls) {
        Select(L"a1");
        Retype(L"new");
        TakeEvents();
        make();
        EXPECT_EQ(EditText(), L"new") << call;
        // Keeping the text is not the same as storing it: no change event may come before Enter.
        EXPECT_EQ(TakeItemEvents(), Texts{}) << call;
        user::Type(L"\r");
        EXPECT_EQ(TakeItemEvents(), Changed(L"a1")) << call;
        EXPECT_EQ(Value(L"a1") + L'/' + EditText(), L"new/new") << call;
        // Empties the value again so that the next round does not start with the new text already
        // stored.
        Item(L"a1").Put(L"Value", L"");
    }
}

TEST_F(TextEditingTest, TheHostsNewValueShowsWhereTheUserHasNotTyped) {
    Add(L"k", L"old");
    Select(L"k");
    Item(L"k").Put(L"Value", L"host");
    Update();
    EXPECT_EQ(EditText(), L"host");
    Retype(L"new");
    // The host's value is stored at once but stays behind the typed text until that is committed
    // or dropped.
    Item(L"k").Put(L"Value", L"later");
    Update();
    EXPECT_EQ(EditText(), L"new");
    user::HitKey(VK_ESCAPE);
    EXPECT_EQ(EditText(), L"later") << "Escape shows the value as it is now";
    Retype(L"later\r");
    // Enter raises the change events even though the typed text equals the stored value.
    EXPECT_EQ(TakeItemEvents(), Changed(L"k"));
    EXPECT_EQ(Value(L"k"), L"later");
}

TEST_F(TextEditingTest, TypedTextGoesWithItsProperty) {
    const TempFolder folder;
    const std::wstring file = folder.Path(L"k.dat");
    Add(L"k", L"old");
    // The file holds the value old and is read back in the last round, so nothing after this makes
    // sense if saving fails.
    ASSERT_TRUE(grid.Flag(L"PropertiesSave", file));
    const struct {
        const wchar_t* Call;
        std::function<void()> Make;
    } ends[] = {
        {L"Remove",
         [&] {
             properties.Do(L"Remove", L"k");
             // The new property has the same key, so text remembered by key alone would turn up in
             // it.
             Add(L"k", L"old");
         }},
        {L"Clear",
         [&] {
             properties.Do(L"Clear");
             Add(L"k", L"old");
         }},
        {L"PropertiesRead", [&] { ASSERT_TRUE(grid.Flag(L"PropertiesRead", file)); }},
    };
    for (const auto& [call, end] : ends) {
        Select(L"k");
        Retype(L"new");
        end();
        Select(L"k");
        EXPECT_EQ(EditText(), L"old") << call;
        // A press beside the rows commits text that is still waiting, so a value that stays old
        // proves that none is left.
        user::Click(window, 50, 50);
        EXPECT_EQ(Value(L"k"), L"old") << call;
        TakeEvents();
    }
}

// Rows that the host adds above take the row out of view: its typed text waits in the hidden box, and the
// next key brings the row back and goes on with it, unless the host has moved the selection meanwhile.
TEST_F(TextEditingTest, TypedTextWaitsWhileTheHostTakesItsRowOutOfView) {
    for (const bool moved : {false, true}) {
        properties.Do(L"Clear");
        Add(L"m", L"old");
        Add(L"n", L"");
        Update();
        Select(L"m");
        Retype(L"new");
        // Every new name begins with a and sorts before m, and 30 rows are more than fit, so m
        // leaves the view.
        for (int key = 0; key < 30; ++key) Add(L"a" + std::to_wstring(key));
        Update();
        EXPECT_FALSE(Shown(L"txtEdit"));
        if (moved) {
            // Selecting n and then m again ends on the same row, but the text is gone all the
            // same.
            grid.Do(L"SelectProperty", L"n");
            grid.Do(L"SelectProperty", L"m");
        }
        TakeEvents();
        user::Type(L"x\r");
        EXPECT_EQ(TakeItemEvents(), Changed(L"m")) << moved;
        // Without the detour x is added to the waiting text and gives newx. After it the box
        // starts again from the stored value, which the first key replaces, so only x is left.
        EXPECT_EQ(Value(L"m"), moved ? L"x" : L"newx");
    }
}

TEST_F(TextEditingTest, TheHostsNewSelectionDropsTypedText) {
    AddCategories();
    const std::function<void()> interruptions[] = {
        [&] { grid.Do(L"SelectCategory", L"A"); },
        [&] { grid.Do(L"SelectProperty", L"a2"); },
    };
    for (const auto& interrupt : interruptions) {
        Select(L"a1");
        Retype(L"x");
        interrupt();
        // At x 7 a property row has nothing to hit, so the press selects nothing. It would commit
        // waiting text, and the empty list shows that there was none.
        user::Click(window, 7, RowMiddle(1));
        EXPECT_EQ(TakeItemEvents(), Texts{});
    }
}

TEST_F(TextEditingTest, ThePointerAloneLeavesTypedTextInTheBox) {
    const auto lit = [&] { return Pixel(3, RowMiddle(0)) == RGB(106, 122, 147); };
    grid.Put(L"OfficeButtons", true);
    AddCategories();
    Select(L"a1");
    Retype(L"x");
    user::MoveTo(window, 7, RowMiddle(0));
    // The glyph must really have been repainted, or the rest would not show that such a paint
    // spares the text.
    ASSERT_TRUE(lit());
    user::MoveTo(window, 50, RowMiddle(3));
    user::MoveTo(window, 7, RowMiddle(0));
    user::MoveTo(window, -40, RowMiddle(0));
    ASSERT_TRUE(WaitUntil([&] { return !lit(); }));
    EXPECT_EQ(EditText(), L"x");
    TakeEvents();
    // The text was only left in the box; this click commits it before a2 is selected.
    user::Click(window, 50, RowMiddle(2));
    EXPECT_EQ(TakeItemEvents(),
              (Texts{L"BeforePropertyChanged a1", L"PropertyChanged a1", L"PropertySelect a2"}));
    EXPECT_EQ(Value(L"a1"), L"x");
}

TEST_F(TextEditingTest, EnterOnUnchangedTextCommitsTheValueAndNotItsDisplay) {
    Add(L"choice", 2, cActionEnum).Extend(cExEnumList, L"1|One|2|Two");
    // The format shows one decimal. If Enter stored the display, the value would lose its other
    // digits.
    Add(L"number", 1.2345, cActionNumber).Put(L"Format", L"0.0");
    // The value comes back as a signed 32-bit number: 0x8000000F is -2147483633.
    Add(L"color", 0x8000000FUL, cActionColor);
    Add(L"font", L"", cActionFont);
    for (const auto& [key, value] :
         {std::pair{L"choice", L"2"}, {L"number", L"1.2345"}, {L"color", L"-2147483633"}}) {
        Select(key);
        // Only Enter is typed, so the box still holds what the cell displayed.
        Retype(L"\r");
        EXPECT_EQ(TakeItemEvents(), Changed(key));
        EXPECT_EQ(Value(key), value);
    }

    Select(L"font");
    Retype(L"\r");
    // A font's box ignores Enter, so the value remains an object and is not replaced by its
    // description.
    EXPECT_EQ(TakeItemEvents(), Texts{});
    EXPECT_TRUE(Item(L"font").Get(L"Value").IsObject());
}

TEST_F(TextEditingTest, AChoiceCanBeTypedByItsCaptionOrAsItsCellShowsIt) {
    Add(L"choice", 1, cActionEnum).Extend(cExEnumList, L"1|One|2|Two");
    Add(L"yes", 0, cActionBoolean);
    const struct {
        const wchar_t *Key, *Typed, *Stored;
    } cases[] = {
        {L"choice", L"Two", L"2"},       {L"choice", L"1 - One", L"1"}, {L"choice", L"2", L"2"},
        {L"choice", L"Three", L"Three"}, {L"choice", L"two", L"two"},   {L"yes", L"True", L"-1"},
        {L"yes", L"False", L"0"},
    };
    for (const auto& [key, typed, stored] : cases) {
        Select(key);
        Retype(std::wstring(typed) + L'\r');
        EXPECT_EQ(Value(key), stored) << typed;
    }
}

TEST_F(TextEditingTest, ColorTextIsReadInTheRowsFormatAndTextThatNamesNoColourIsInvalid) {
    const struct {
        const wchar_t *Mode, *Typed, *Stored;
    } cases[] = {
        {L"RGB", L"16711680", L"16711680"},
        {L"HTML", L"0000FF", L"16711680"},
        {L"HTML", L"#0000ff", L"16711680"},
        {L"VB", L"&H00FF8040&", L"4227327"},
        {L"VB", L"&H8000000F&", L"-2147483633"},
        {L"RGB", L"blue", nullptr},
        {L"RGB", L"16777216", nullptr},
        {L"HTML", L"GG0000", nullptr},
        {L"HTML", L"FF00", nullptr},
        {L"HTML", L"00FF00zz", nullptr},
        {L"HTML", L"FF8000zzz", nullptr},
        {L"VB", L"&H00FF8000&zz", nullptr},
        {L"HTML", L"\b", nullptr},
        {L"VB", L"FF0000", nullptr},
        {L"VB", L"&H00FF&", nullptr},
        {L"VB", L"&H800000FF&", nullptr},
    };
    const Scripted property = Add(L"k", 1, cActionColor);
    for (const auto& [mode, typed, stored] : cases) {
        property.Put(L"Value", 1);
        // The mode changes with each case and decides which notation is accepted: FF0000 without
        // its prefix is refused in VB mode.
        property.Extend(cExColor, std::wstring(L"Border=1|BorderColor=0|ColorMode=") + mode);
        Select(L"k");
        const std::wstring old = EditText();
        Retype(std::wstring(typed) + L'\r');
        EXPECT_EQ(Value(L"k"), stored ? stored : L"1") << typed;
        // A backspace empties the box instead of adding a character, so the text that is refused
        // is the empty one.
        const std::wstring text = typed == std::wstring(L"\b") ? L"" : typed;
        EXPECT_EQ(TakeItemEvents(),
                  stored ? Changed(L"k") : (Texts{L"BeforePropertyChanged k", L"InvalidValue k " + text}));
        if (!stored) {
            // A refused text gives way to what the box showed before, still in the row's own
            // notation.
            EXPECT_EQ(EditText(), old);
        }
    }
}

TEST_F(TextEditingTest, ASubstituteTextIgnoresEnterAndDeleteEmptiesItsValue) {
    AddCategories();
    // The first text stands for an empty value, the second for any other, so the box never shows
    // a.bmp itself.
    Add(L"a0", L"a.bmp", cActionPicture, L"A").Extend(cExValueText, L"(none)|(picture)");
    Select(L"a0");
    Retype(L"x\r");
    EXPECT_EQ(Value(L"a0"), L"a.bmp");
    // Delete empties the value directly, without asking the host or raising any event.
    user::HitKey(VK_DELETE);
    EXPECT_EQ(Value(L"a0"), L"");
    EXPECT_EQ(EditText(), L"(none)");
    EXPECT_EQ(TakeItemEvents(), Texts{});
}

TEST_F(TextEditingTest, NumbersAndDatesMustMeetTheirExpression) {
    const Scripted property = Add(L"k", 0, cActionNumber);
    // The typed text takes the place of the # sign: 200 lies within 0 to 255, while 300 and -1
    // fail on one side each.
    property.Extend(cExValidity, L"#>=0 And #<=255");
    EXPECT_TRUE(Accepts(L"200"));
    EXPECT_FALSE(Accepts(L"300"));
    EXPECT_FALSE(Accepts(L"-1"));

    property.Put(L"Action", cActionDate);
    property.Extend(cExValidity, L"Year(#) >= 2000");
    EXPECT_TRUE(Accepts(L"1/2/2003"));
    EXPECT_FALSE(Accepts(L"1/2/1999"));
    // Text that is no date is accepted, although the expression asks for a year.
    EXPECT_TRUE(Accepts(L"no date"));

    // The expression is still set, but a plain text row does not use it, so the year 1999 passes
    // now.
    property.Put(L"Action", cActionEdit);
    EXPECT_TRUE(Accepts(L"1/2/1999"));
}

TEST_F(TextEditingTest, TypedTextIsNeverRunAsCode) {
    Add(L"k", 0, cActionNumber).Extend(cExValidity, L"IsNumeric(#)");
    EXPECT_TRUE(Accepts(L"2"));
    // Run as code, Len(Now) would give a number and pass; taken as text it is not numeric.
    EXPECT_FALSE(Accepts(L"Len(Now)"));
    // Pasted between quotes this would make IsNumeric("") Or ("1"="1"), which is true. It is
    // refused because the text stays a value and cannot become part of the expression.
    EXPECT_FALSE(Accepts(L"\") Or (\"1\"=\"1"));
}

TEST_F(TextEditingTest, APathThatMustExistIsLookedUp) {
    const TempFolder folder;
    const Scripted property = Add(L"k", L"", cActionFile);
    // The demand is one entry among several, separated by bars, and the spaces around it do not
    // matter.
    property.Extend(cExValidity, L"other| must exist ");
    EXPECT_TRUE(Accepts(folder.Write(L"a.txt", "")));
    EXPECT_FALSE(Accepts(L"C:\\absent.txt"));
    // A pattern is refused, whether or not files match it: the text has to name one file.
    EXPECT_FALSE(Accepts(L"C:\\windows\\*.ini"));

    property.Put(L"Action", cActionFolder);
    // For a folder a closing backslash is allowed, for the root of a drive as well as below it.
    EXPECT_TRUE(Accepts(L"C:\\"));
    EXPECT_TRUE(Accepts(L"C:\\windows\\"));
}

}  // namespace
}  // namespace tolvan
