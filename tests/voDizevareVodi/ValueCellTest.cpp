/*
 * Checks what a property grid paints in a value cell and what its editor then holds, for values of
 * many kinds. A row is added under the key k, given its action, parameter, value, default and
 * format through scripted calls, and the grid is updated. The tests then compare painted text or
 * pixels, select the row and read the editor or the choice list. Where a table adds a row per
 * case, the properties are cleared first, since the checks look at the fixed place of the first
 * row.
 */
#include <array>
#include <cwchar>
#include <functional>
#include <optional>

#include "platform/com/DynamicObject.h"
#include "support/GridFixture.h"
#include "support/UserInput.h"
#include "support/ValueWithoutText.h"

namespace tolvan {
namespace {

using ValueCellTest = GridFixture;

TEST_F(ValueCellTest, EachKindShowsItsTextInTheCellAndInTheEditor) {
    // The button face colour depends on the system's settings, so the expected HTML text is made
    // from the live colour.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    std::array<wchar_t, 8> digits{};
    // Six hex digits and the terminator take seven of the eight places. HTML writes red first,
    // while a COLORREF holds red in its lowest byte.
    swprintf(digits.data(), digits.size(), L"%02X%02X%02X", GetRValue(face), GetGValue(face),
             GetBValue(face));
    const std::wstring buttonFace = digits.data();
    // A choice shows as key, dash and text, but a text that already starts with its key is not
    // given it twice: 2 - Two stays as it is. A value without a pair shows as itself and skips the
    // format, so words stays in lower case under >. One pair alone makes no choice list: 1 with
    // 1|One shows 1.
    const struct {
        cPropertyAction Action;
        Variant Value;
        // Colour 33023 is 0x0080FF: red 0xFF in the low byte, green 0x80, blue 0. Both &H00FF8000&
        // and FF8000 therefore write red first. 0x8000000F is the system's button face and reads
        // -2147483633 as a signed number.
        const wchar_t* Shown;
        // The two parts ColorMode=HTML|Border=0 still give the &H form, while the same options
        // with a third part give HTML. Names ignore case and blanks, and a later ColorMode beats
        // an earlier one.
        const wchar_t* Parameter = L"";
        // Day 36526 is a Saturday, and the format w counts from Sunday as 1, so it gives 7. Text
        // that is no number passes through 0.00 unchanged.
        const wchar_t* Format = L"";
        Variant Default = L"";
    } cases[] = {
        {cActionEdit, 3, L"3", L"", L" "},
        {cActionEdit, 3, L"3.00", L"", L"0.00"},
        {cActionEdit, L"words", L"words", L"", L"0.00"},
        {cActionNumber, 0.256, L"25.60%", L"", L"Percent"},
        {cActionDate, Variant::FromDate(36526), L"2000-01-01", L"", L"yyyy-mm-dd"},
        {cActionDate, Variant::FromDate(36527), L"1", L"", L"w"},  // a Sunday
        {cActionDate, Variant::FromDate(36526), L"7", L"", L"w"},
        {cActionDate, L"", L"", L"", L"yyyy-mm-dd"},
        {cActionCustomDialog, 3, L"3.00", L"", L"0.00"},
        {cActionFont, 3, L"3", L"", L"0.00"},
        {cActionBoolean, -1, L"True", L"0|False|-1|True"},
        {cActionBoolean, L"0", L"False", L"0|False|-1|True", L"", -1},
        {cActionEnum, 2, L"2 - Two", L"1|One|2|Two"},
        {cActionEnum, 2, L"2 - Two", L"1|1 - One|2|2 - Two"},
        {cActionEnum, 2, L"2 - TWO", L"1|One|2|Two", L">"},
        {cActionEnum, 7, L"7", L"1|One|2|Two"},
        {cActionEnum, L"words", L"words", L"1|One|2|Two", L">"},
        {cActionEnum, 1, L"1", L"1|One"},
        {cActionFile, L"a.txt", L"A.TXT", L"", L">"},
        {cActionFolder, L"C:\\", L"C:\\", L"(none)"},
        {cActionPicture, L"", L"(none)", L"(none)|(picture)"},
        {cActionPicture, L"a.bmp", L"(picture)", L"(none)|(picture)"},
        {cActionColor, 33023, L"&H00FF8000&"},
        {cActionColor, 33023, L"&H00FF8000&", L"ColorMode=HTML|Border=0"},
        {cActionColor, 33023, L"FF8000", L"ColorMode = html | Border = 0 | Colors = System"},
        {cActionColor, 33023, L"&H00FF8000&", L"Border=1|BorderColor=0|Colors=System"},
        {cActionColor, 0x8000000FUL, L"-2147483633", L"ColorMode=HTML|x|colormode=rgb"},
        {cActionColor, 0x8000000FUL, L"&H8000000F&"},
        {cActionColor, 0x8000000FUL, buttonFace.c_str(), L"ColorMode=HTML|Border=0|Colors=System"},
    };
    for (const auto& [action, value, shown, parameter, format, defaultValue] : cases) {
        properties.Do(L"Clear");
        const Scripted property = Add(L"k", L"", action);
        const bool choice = action == cActionBoolean || action == cActionEnum;
        // The slot depends on the action: choice rows keep their pairs in cExEnumList, colour rows
        // their options in cExColor, and the other rows use cExValueText.
        property.Extend(action == cActionColor ? cExColor : choice ? cExEnumList : cExValueText, parameter);
        property.Put(L"Value", value);
        property.Put(L"Default", defaultValue);
        property.Put(L"Format", format);
        Update();
        // The text of a colour row starts 20 pixels further right to leave room for the swatch.
        // DT_NOPREFIX keeps the ampersands in &H00FF8000& from being taken as underline marks.
        EXPECT_TRUE(
            ShowsText({action == cActionColor ? 171 : 151, 1, 120, 13}, shown, {.Format = DT_NOPREFIX}));
        Select(L"k");
        EXPECT_EQ(EditText(), shown);
    }
}

// Null, Nothing and an omitted argument hold no value, and an array has no text.
TEST_F(ValueCellTest, AFieldWithoutAValueShowsAsAnEmptyCellWithoutAReport) {
    // A case is a function and not a value, because the empty text may come from the value, the
    // format, the parameter or the default, and Nothing has to go through PutRef.
    const std::function<void(const Scripted&)> cases[] = {
        [](const Scripted& p) { p.Put(L"Value", Variant::Null()); },
        [](const Scripted& p) { p.Put(L"Value", Variant::Missing()); },
        [](const Scripted& p) { p.PutRef(L"Value", nullptr); },
        [](const Scripted& p) { p.Put(L"Format", Variant::Null()); },
        [](const Scripted& p) {
            p.Put(L"Action", cActionPicture);
            p.Extend(cExValueText, Variant::Null());
        },
        [&](const Scripted& p) {
            p.Put(L"Action", cActionBoolean);
            p.Put(L"Default", Variant::Null());
            grid.Do(L"SetDefaultValues");
        },
        [](const Scripted& p) {
            p.Put(L"Action", cActionEnum);
            p.Extend(cExEnumList, L"1|One|2|Two");
            // An empty choice falls back on its default, so the default must lack a text as well
            // for the cell to stay empty.
            p.Put(L"Default", ValueWithoutText());
            p.Put(L"Value", L"");
        },
        [](const Scripted& p) {
            p.Put(L"Action", cActionDate);
            p.Put(L"Format", L"Long Date");
            p.Put(L"Value", Variant::Null());
        },
        // An array has no text form: the cell shows nothing, as for Null, while the files refuse it.
        [](const Scripted& p) { p.Put(L"Value", ValueWithoutText()); },
        [](const Scripted& p) {
            p.Put(L"Action", cActionColor);
            p.Put(L"Value", ValueWithoutText());
        },
        [](const Scripted& p) {
            const auto holder = Make<DynamicObject>();
            // This object does have a value to give, but one without text, unlike the bare object
            // further down.
            holder->DefineValue(L"Value", ValueWithoutText());
            p.PutRef(L"Value", holder.Get());
        },
        // So have an error value and an object without a default value.
        [](const Scripted& p) { p.Put(L"Value", ErrorValue()); },
        [](const Scripted& p) { p.PutRef(L"Value", Make<DynamicObject>().Get()); },
    };
    for (const auto& given : cases) {
        properties.Do(L"Clear");
        given(Add(L"k"));
        Update();
        // The colour case is checked at 151 too, since without a colour there is no swatch to move
        // the text.
        EXPECT_TRUE(ShowsText({151, 1, 120, 13}, L""));
        Select(L"k");
        EXPECT_EQ(EditText(), L"");
        // Enter in the untouched box keeps the value as it is.
        SetFocus(Part(L"txtEdit"));
        user::HitKey(VK_RETURN);
    }
}

// The data file and the INI file keep such a value as its text, and where the default names no colour either,
// the cell shows the same.
TEST_F(ValueCellTest, AColourRowWhoseValueAndDefaultNameNoColourShowsItsTextWithoutASwatch) {
    // Makes a setter for a plain value. The inner lambda copies the argument, which is gone by the
    // time the loop calls it.
    const auto value = [](Variant given) { return [=](const Scripted& p) { p.Put(L"Value", given); }; };
    const struct {
        std::function<void(const Scripted&)> Give;
        // Trailing characters spoil a colour, so 00FF00zz is shown as it stands. 0x12345678 is
        // 305419896, which is above 0xFFFFFF and has no system colour bit.
        const wchar_t* Shown;
        const wchar_t* Options = L"";
        Variant Default = L"";
    } cases[] = {
        {value(Variant::Null()), L""},
        {value(Variant::Missing()), L"", L"ColorMode=HTML|Border=1|Colors=System"},
        {[](const Scripted& p) { p.PutRef(L"Value", nullptr); }, L""},
        {value(L"red"), L"red", L"ColorMode=RGB||", L"blue"},
        {value(L"00FF00zz"), L"00FF00zz", L"ColorMode=HTML|Border=1|Colors=System"},
        {value(L"&H00FF00&zz"), L"&H00FF00&zz"},
        {value(0x12345678), L"305419896"},
    };
    for (const auto& [give, shown, options, defaultValue] : cases) {
        SCOPED_TRACE(testing::Message() << '"' << shown << "\" " << options);
        properties.Do(L"Clear");
        const Scripted property = Add(L"k", 0, cActionColor);
        property.Extend(cExColor, options);
        property.Put(L"Default", defaultValue);
        give(property);
        Update();
        // This point lies inside the swatch of a colour row, so white proves that none was
        // painted.
        EXPECT_EQ(Pixel(153, 3), kWhite);
        EXPECT_TRUE(ShowsText({151, 1, 120, 13}, shown, {.Format = DT_NOPREFIX}));
        Select(L"k");
        EXPECT_EQ(EditText(), shown);
        EXPECT_EQ(PlaceOf(L"txtEdit").Left, 151);
    }
}

// An unset value is shown as its default: a choice row's empty value as the default's entry, and a colour
// that names none as the default's colour.
TEST_F(ValueCellTest, ARowThatHoldsNoEntryOrColourShowsItsDefault) {
    const wchar_t* const yesNo = L"0|False|-1|True";
    const wchar_t* const numbers = L"1|One|2|Two";
    const struct {
        cPropertyAction Action;
        // 255 is pure red in a COLORREF and shows as &H00FF0000& or FF0000. 0x1000000 is one more
        // than the highest colour, 0xFFFFFF: it gives way to a default that is a colour, but shows
        // its own number if the default is empty.
        Variant Value, Default;
        const wchar_t* Shown;
        const wchar_t* Parameter = L"";
        // An unset Fill also tells the loop that text and editor start at 151 and not at 171.
        std::optional<Color> Fill = std::nullopt;  // Of the swatch, if there is one.
        const wchar_t* Format = L"";
    } cases[] = {
        {cActionBoolean, L"", 0, L"False", yesNo},
        {cActionBoolean, Variant::Null(), -1, L"True", yesNo},
        {cActionEnum, L"", 2, L"2 - Two", numbers},
        {cActionEnum, Variant::Missing(), L"2", L"2 - TWO", numbers, {}, L">"},
        {cActionEnum, L"", 7, L"7", numbers},
        {cActionColor, L"red", 255, L"&H00FF0000&", L"", 255},
        {cActionColor, L"", 255, L"FF0000", L"ColorMode=HTML|Border=0|Colors=System", 255},
        {cActionColor, Variant::Null(), L"33023", L"33023", L"ColorMode=RGB|Border=0|Colors=System", 33023},
        {cActionColor, 0x1000000, 0x8000000FUL, L"&H8000000F&", L"", GetSysColor(COLOR_BTNFACE)},
        // Beyond the colours, and no system colour: a palette's entry is none of ours.
        {cActionColor, 0x1000000, L"", L"16777216"},
        {cActionColor, 0x20000FF, L"", L"33554687"},
    };
    for (const auto& [action, value, defaultValue, shown, parameter, fill, format] : cases) {
        SCOPED_TRACE(testing::Message() << '"' << shown << '"');
        properties.Do(L"Clear");
        const Scripted property = Add(L"k", L"", action);
        property.Extend(action == cActionColor ? cExColor : cExEnumList, parameter);
        property.Put(L"Format", format);
        property.Put(L"Default", defaultValue);
        property.Put(L"Value", value);
        Update();
        const int left = fill ? 171 : 151;
        if (fill) {
            EXPECT_EQ(Pixel(160, 6), *fill);
        }
        EXPECT_TRUE(ShowsText({left, 1, 120, 13}, shown, {.Format = DT_NOPREFIX}));
        Select(L"k");
        EXPECT_EQ(EditText(), shown);
        EXPECT_EQ(PlaceOf(L"txtEdit").Left, left);
    }
}

// The list opens on the entry that the cell shows.
TEST_F(ValueCellTest, AnEmptyChoiceOpensItsListOnTheDefaultsEntry) {
    const Scripted property = Add(L"k", L"", cActionEnum);
    property.Extend(cExEnumList, L"1|One|2|Two|3|Three");
    property.Put(L"Default", 2);
    property.Put(L"Value", L"");
    Select(L"k");
    HWND list = Part(L"cboCombo");
    // The entry for 2 has index 1. With nothing selected this would be CB_ERR, the next message
    // would copy no text, and the zeroed buffer would fail the comparison.
    const LRESULT current = SendMessageW(list, CB_GETCURSEL, 0, 0);
    std::array<wchar_t, 32> text{};
    SendMessageW(list, CB_GETLBTEXT, current, reinterpret_cast<LPARAM>(text.data()));
    EXPECT_EQ(std::wstring(text.data()), EditText());
    EXPECT_EQ(EditText(), L"2 - Two");
}

TEST_F(ValueCellTest, TheChoiceListHoldsThePairsAndStandsOnTheValue) {
    // Reads the list as it stands at the time of the call and marks the current entry with >, so
    // one comparison covers texts, order and selection.
    const auto choices = [&] {
        HWND list = Part(L"cboCombo");
        Texts texts;
        for (LRESULT i = 0; i < SendMessageW(list, CB_GETCOUNT, 0, 0); ++i) {
            // CB_GETLBTEXT is told no buffer size, so the entries used here must stay below 32
            // characters.
            wchar_t text[32]{};
            SendMessageW(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            texts.push_back((i == SendMessageW(list, CB_GETCURSEL, 0, 0) ? L">" : L"") + std::wstring(text));
        }
        return texts;
    };
    const Scripted property = Add(L"k", 2, cActionEnum);
    // The trailing 3 has no text, so it makes no pair and no entry.
    property.Extend(cExEnumList, L"1|One|2|Two|3");
    Select(L"k");
    EXPECT_EQ(choices(), (Texts{L"1 - One", L">2 - Two"}));

    grid.Put(L"ShowValueBeforeEnumeration", false);
    Update();
    EXPECT_EQ(choices(), (Texts{L"One", L">Two"}));
    EXPECT_EQ(EditText(), L"Two");

    // A single pair fills no list, even though the value 2 matches it, but the button stays.
    property.Extend(cExEnumList, L"2|Two");
    Update();
    EXPECT_EQ(choices(), Texts{});
    EXPECT_TRUE(Shown(L"cmdCombo"));
}

// Border=0 paints the frame in the fill colour, so 33023 is expected for both. A border that is no
// number, as in border=x, keeps the frame, here in the BorderColor 255.
TEST_F(ValueCellTest, AColorHasASwatchWithTheFrameOfItsOptions) {
    const struct {
        Color Value;
        const wchar_t* Options;
        Color Fill, Frame;
    } cases[] = {
        {33023, L"", 33023, kBlack},
        {33023, L"ColorMode = html | Border = 0 | Colors = System", 33023, 33023},
        {33023, L"border=x|bordercolor=255|colormode=rgb", 33023, 255},
        {33023, L"a|b|c", 33023, kBlack},
        {0x8000000F, L"", GetSysColor(COLOR_BTNFACE), kBlack},
    };
    // One row serves all the cases, so an option that outlived its string would show: after 255
    // the frame must be black again for a|b|c.
    const Scripted property = Add(L"k", 0, cActionColor);
    for (const auto& [value, options, fill, frame] : cases) {
        SCOPED_TRACE(testing::Message() << options);
        property.Put(L"Value", value);
        property.Extend(cExColor, options);
        Update();
        EXPECT_EQ(Pixel(153, 3), fill);
        EXPECT_EQ(Pixel(152, 2), frame);
        // Together with (152, 2) this is the opposite corner of the frame. One pixel further, at
        // (169, 13), the white of the cell begins again.
        EXPECT_EQ(Pixel(168, 12), frame);
        EXPECT_EQ(Pixel(169, 13), kWhite);
    }
}

TEST_F(ValueCellTest, TheEditorTakesTheEditColors) {
    grid.Put(L"EditForeColor", 0x0000FF);
    grid.Put(L"EditBackColor", 0x00FFFF);
    Add(L"k", L"123");
    Select(L"k");
    // With red in the low byte these colours are red text on yellow. The area reaches to 300, so
    // the back colour must fill the box that far and not just behind the digits.
    EXPECT_TRUE(ShowsText({151, 1, 149, 13}, L"123", {0x0000FF, 0x00FFFF}));
}

}  // namespace
}  // namespace tolvan
