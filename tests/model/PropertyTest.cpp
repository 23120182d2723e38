/*
 * Drives single properties through their late-bound interface and checks what reading them back
 * gives, which writes change other fields, and which reach the sorted lists or ask for a repaint.
 * Several tests run a table of steps on one property, so a step starts from the state that the one
 * before left behind and the rows can't be reordered freely.
 */
#include "model/ItemsFixture.h"

namespace tolvan {
namespace {

using PropertyTest = ItemsFixture;

TEST_F(PropertyTest, AKeyAloneGivesAnEnabledTextPropertyOfEmptyTexts) {
    const Scripted property = properties.Child(L"Add", L"k");
    for (const wchar_t* field :
         {L"Name", L"Value", L"Default", L"Category", L"Description", L"Tag", L"Format"}) {
        EXPECT_TRUE(property.Get(field).IsText()) << field;
        EXPECT_EQ(property.Text(field), L"") << field;
    }
    // A parameter that was never written reads as Empty, unlike the fields above, which read as
    // empty texts.
    EXPECT_TRUE(property.Do(L"ExtendedParams", cExFilter).IsEmpty());
    EXPECT_EQ(property.Number(L"Action"), cActionEdit);
    EXPECT_TRUE(property.Flag(L"Enabled"));
    EXPECT_TRUE(property.Flag(L"AllowEdit"));
}

// They share one block that the first of them makes; the empty text writes nothing at first.
TEST_F(PropertyTest, TheRarelySetFieldsKeepWhatWasWrittenInAnyOrder) {
    const Scripted property = AddProperty(L"k");
    property.Put(L"Description", L"");
    property.Put(L"Tag", 7);
    property.Put(L"Default", L"d");
    property.Extend(cExFilter, L"*.txt");
    property.Put(L"Format", L"0.0");
    property.Put(L"Description", L"help");
    // The tag keeps the type that it was given; the number is not turned into text.
    EXPECT_EQ(property.Get(L"Tag").vt, VT_I4);
    EXPECT_EQ(property.Text(L"Tag") + property.Text(L"Default") +
                  property.Text(L"ExtendedParams", cExFilter) + property.Text(L"Format") +
                  property.Text(L"Description"),
              L"7d*.txt0.0help");
    EXPECT_TRUE(property.Do(L"ExtendedParams", cExFlags).IsEmpty());
}

TEST_F(PropertyTest, AKindPresetsItsParameterUnlessTheHostHasFilledIt) {
    const struct {
        cPropertyAction Action;
        cExtendedParams Slot;
        const wchar_t* Preset;
    } cases[] = {
        {cActionBoolean, cExEnumList, L"0|False|-1|True"},
        {cActionFolder, cExFileFolder, L"Bitte Ordner auswählen:|D:"},
        {cActionColor, cExColor, L"Border=1|BorderColor=0|ColorMode=VB|Colors=Palette,System"},
    };
    const Scripted property = AddProperty(L"k");
    for (const auto& [action, slot, preset] : cases) {
        // Blanks count as not filled, so setting the action replaces them by the preset. The text
        // "own" survives the same assignment.
        property.Extend(slot, L"  ");
        property.Put(L"Action", action);
        EXPECT_EQ(property.Text(L"ExtendedParams", slot), preset);
        property.Extend(slot, L"own");
        property.Put(L"Action", action);
        EXPECT_EQ(property.Text(L"ExtendedParams", slot), L"own");
    }
    // The property began with an empty value, which is not in the list "0|False|-1|True", so the
    // first value, 0, took its place. The later actions left it alone.
    EXPECT_EQ(property.Text(L"Value"), L"0") << "the yes/no preset is checked like any list";
    EXPECT_EQ(properties.Child(L"Add", L"b", L"", L"", L"", cActionBoolean).Text(L"Value"), L"")
        << "Add stores the value after the preset";
}

// The lists alternate between a value and its caption. In "a|A|b|B" the text "B" is only a
// caption, so it gives way to the first value "a". The lone "c" at the end of "a|A|b|B|c" has no
// caption and doesn't count as a value. A list of a single pair leaves "q" as it is. The number -1
// matches by its text, while true does not match "-1" and becomes "0".
TEST_F(PropertyTest, AChoiceListReplacesAValueThatIsNotAmongItsValues) {
    const struct {
        Variant Value;
        const wchar_t* List;
        const wchar_t* Expected;
    } cases[] = {
        {L"b", L"a|A|b|B", L"b"},   {L"B", L"a|A|b|B", L"a"},        {L"q", L"x|X", L"q"},
        {L"c", L"a|A|b|B|c", L"a"}, {-1, L"0|False|-1|True", L"-1"}, {true, L"0|False|-1|True", L"0"},
    };
    const Scripted property = AddProperty(L"k");
    for (const auto& [value, list, expected] : cases) {
        // The value goes in first because it is the writing of the list that checks it.
        property.Put(L"Value", value);
        property.Extend(cExEnumList, list);
        EXPECT_EQ(property.Text(L"Value"), expected) << list;
    }
}

TEST_F(PropertyTest, AnUnknownParameterSlotIsReported) {
    const Scripted property = AddProperty(L"k");
    for (const int slot : {-1, 7}) {
        property.Extend(slot, L"x");
        EXPECT_TRUE(property.Do(L"ExtendedParams", slot).IsEmpty());
        // Two reports for each slot: one from the write and one from the read, which gives Empty.
        EXPECT_EQ(TakeReports(), Texts(2, L"9 Property.ExtendedParams"));
    }
}

TEST_F(PropertyTest, SetKeepsTheObjectAndLetItsPlainValue) {
    // A font property takes the form's font in place of the value passed to Add.
    const Scripted property = properties.Child(L"Add", L"k", L"", L"unused", L"", cActionFont);
    EXPECT_EQ(property.Get(L"Value").ToObject(), formFont.ToVariant().ToObject());

    const Variant font = Font(L"Tahoma", 12).ToVariant();
    // PutRef stores the object itself, so reading gives back the same one. Put with the same font
    // stores its default value instead, the name "Tahoma".
    property.PutRef(L"Value", font.pdispVal);
    EXPECT_EQ(property.Get(L"Value").ToObject(), font.ToObject());
    property.Put(L"Value", font);
    EXPECT_TRUE(property.Get(L"Value").IsText());
    EXPECT_EQ(property.Text(L"Value"), L"Tahoma");

    // Nothing has no value to give.
    property.Put(L"Value", Variant(static_cast<IDispatch*>(nullptr)));
    EXPECT_EQ(TakeReports(), Texts{L"91 Property.Value"});
    // The failed assignment leaves the earlier value in place.
    EXPECT_EQ(property.Text(L"Value"), L"Tahoma");
}

TEST_F(PropertyTest, ChangingTheCategoryMovesTheKeyBetweenMemberLists) {
    AddCategories({L"c1", L"c2"});
    const Scripted property = AddProperty(L"k", L"c1");
    // Each row continues from the one before. "C1" finds the category whatever its case and is
    // stored in the category's own spelling, "c1". Giving "c1" again doesn't list the key twice.
    // "nowhere" is stored although no category has that key, and the property then stands in no
    // member list.
    const struct {
        const wchar_t *Given, *Stored, *Lists;
    } steps[] = {
        {L"c2", L"c2", L"k / k / c1: c2:k|"},         {L"", L"", L"k / k / c1: c2:"},
        {L"C1", L"c1", L"k / k / c1:k| c2:"},         {L"c1", L"c1", L"k / k / c1:k| c2:"},
        {L"nowhere", L"nowhere", L"k / k / c1: c2:"},
    };
    for (const auto& [given, stored, lists] : steps) {
        property.Put(L"Category", given);
        EXPECT_EQ(property.Text(L"Category"), stored);
        EXPECT_EQ(Lists(), lists);
    }
    // Only a key that names no category keeps the type that it was given.
    const struct {
        Variant Given;
        VARTYPE Type;
        const wchar_t* Lists;
    } kinds[] = {{7, VT_I4, L"k / k / c1: c2:"},
                 {Variant(), VT_EMPTY, L"k / k / c1: c2:"},
                 {Variant(L"C2"), VT_BSTR, L"k / k / c1: c2:k|"},
                 {2, VT_I4, L"k / k / c1: c2:"}};
    // Numbers are not taken as positions: with two categories present, 2 doesn't select the
    // second. "C2" does name a category and reads back as text.
    for (const auto& [given, type, lists] : kinds) {
        property.Put(L"Category", given);
        EXPECT_EQ(property.Get(L"Category").vt, type);
        EXPECT_EQ(Lists(), lists);
    }
}

TEST_F(PropertyTest, OnlyWhatShowsAsksForARepaint) {
    const Scripted category = categories.Child(L"Add", L"c");
    const Scripted property = AddProperty(L"k");
    for (const wchar_t* field : {L"Key", L"Tag"}) property.Put(field, 1);
    for (const wchar_t* field : {L"Key", L"Enabled"}) category.Put(field, 1);
    EXPECT_EQ(redraws, 0);

    for (const wchar_t* field : {L"Name", L"Value", L"Default", L"Description", L"Action", L"Enabled",
                                 L"AllowEdit", L"Category", L"Format"}) {
        property.Put(field, 1);
        // The counter is set back to 0 with each check, so every field must account for exactly
        // one repaint of its own.
        EXPECT_EQ(std::exchange(redraws, 0), 1) << field;
    }
    for (const wchar_t* field : {L"Name", L"Opened"}) category.Put(field, 1);
    EXPECT_EQ(redraws, 2);
}

// The lists go by the key that the property was added with. After "a" is renamed to "z", sorting
// still puts it before "b", looking for "z" finds nothing, and removing "a" takes it out of the
// collection, the index and the category's member list.
TEST_F(PropertyTest, ANewKeyOrNameDoesNotReachTheLists) {
    AddCategories({L"c"});
    AddProperty(L"b");
    const Scripted property = AddProperty(L"a", L"c");
    property.Put(L"Key", L"z");
    property.Put(L"Name", L"z");
    items->Sort();
    EXPECT_EQ(Lists(), L"b a / a b / c:a|");
    EXPECT_FALSE(properties.Flag(L"Exist", L"z"));
    properties.Do(L"Remove", L"a");
    EXPECT_EQ(Lists(), L"b / b / c:");
}

}  // namespace
}  // namespace tolvan
