/*
 * Drives the grid's property and category collections by member name, as a host would, and checks
 * that keys, positions and lists agree. Lists() shows the state in three parts: the properties in
 * order of addition, the index, which only a Sort puts in order, and each category with the keys
 * of its member list. TakeEvents and TakeReports hand over what has gathered since they were last
 * called, so a test empties them before the step that it measures. Throughout, a number is a
 * position counted from 1 and a text is a key, compared without regard to case.
 */
#include "model/ItemsFixture.h"
#include "platform/com/DynamicObject.h"
#include "reports/basError.h"
#include "support/ValueWithoutText.h"

namespace tolvan {
namespace {

using CollectionsTest = ItemsFixture;

TEST_F(CollectionsTest, ItemsAreFoundByPositionAndByKeyInAnyCase) {
    for (const Scripted& facade : {properties, categories}) {
        facade.Do(L"Add", L"zwölf");
        // The second item gets the key "1", so that the text "1" must find it while the number 1
        // still finds the first item.
        const Scripted second = facade.Child(L"Add", L"1");
        EXPECT_EQ(facade.Number(L"Count"), 2);
        EXPECT_EQ(facade.Child(L"Item", L"ZWÖLF").Text(L"Key"), L"zwölf");
        EXPECT_EQ(facade.Child(L"Item", 1).Text(L"Key"), L"zwölf");
        // DISPID_VALUE calls the default member, which has to look up exactly as Item does.
        EXPECT_EQ(facade.Call(DISPID{DISPID_VALUE}, {Variant(L"1")}).pdispVal, second.Dispatch());
        EXPECT_TRUE(facade.Flag(L"Exist", 2));
        // The text "2" is absent although position 2 exists, since a text is never tried as a
        // position. Null is merely absent too, where other members report it.
        for (const Variant& absent : {Variant(L"2"), Variant(0), Variant(3), Variant::Null()})
            EXPECT_FALSE(facade.Flag(L"Exist", absent));
    }
    // Without further arguments a category starts opened and enabled; the third argument of Add
    // sets Opened.
    EXPECT_TRUE(categories.Child(L"Item", 1).Flag(L"Opened"));
    EXPECT_TRUE(categories.Child(L"Item", 1).Flag(L"Enabled"));
    EXPECT_FALSE(categories.Child(L"Add", L"closed", L"", false).Flag(L"Opened"));
}

// Case is ignored one letter at a time, so a letter that is two in capitals matches neither of them.
TEST_F(CollectionsTest, KeysIgnoreCaseLetterByLetter) {
    // The letter ß is tried once in the kept key and once in the asked one, so neither side may be
    // widened to two letters before comparing.
    const struct {
        const wchar_t *Key, *Asked;
        bool Found;
    } cases[] = {
        {L"é", L"É", true},
        {L"straße", L"STRASSE", false},
        {L"STRASSE", L"straße", false},
    };
    for (const auto& [key, asked, found] : cases) {
        for (const Scripted& facade : {properties, categories}) {
            facade.Do(L"Add", key);
            EXPECT_EQ(facade.Flag(L"Exist", asked), found) << asked;
            facade.Do(L"Clear");
        }
    }
}

// A category keeps the key that it was added with in the grid, also when the host changes its Key.
TEST_F(CollectionsTest, APropertyNamesItsCategoryByKeyPositionOrObject) {
    // While there are no categories at all, a number ends nothing: the property is listed without
    // a category. Once one exists, a number out of range is an error, as
    // ACategoryNumberThatNamesNoneEndsTheAdditionUnlessSilent checks.
    EXPECT_EQ(AddProperty(L"early", 1).Text(L"Category"), L"");
    AddCategories({L"c1", L"c2", L"1", L"c3", L"c4", L""});
    const Variant renamed = categories.Do(L"Item", L"c3");
    // Its Key now reads like that of the real c4, so a look-up by the current Key would put
    // property f into the wrong category.
    Scripted(renamed).Put(L"Key", L"c4");
    // Once removed, it gives its Key as it reads.
    const Variant removed = categories.Do(L"Add", L"gone");
    // This object is in no list, so only its Key can lead anywhere: C1 finds c1, and property k
    // joins that one.
    Scripted(removed).Put(L"Key", L"C1");
    categories.Do(L"Remove", L"gone");
    // The texts "1" and "7" are looked up as keys. "1" gives the third category, not the first,
    // and "7" gives none. What names no category, be it Null or an object of another kind, still
    // leaves the property added.
    const std::pair<Variant, const wchar_t*> cases[] = {
        {L"c1", L"c1"},
        {L"C1", L"c1"},
        {2, L"c2"},
        {categories.Do(L"Item", L"c2"), L"c2"},
        {L"1", L"1"},
        {renamed, L"c3"},
        {L"nowhere", L""},
        {L"7", L""},
        {Variant::Null(), L""},
        {formFont.ToVariant(), L""},
        {removed, L"c1"},
        // The empty key stands for no category, so no property joins a category of that key.
        {L"", L""},
        {6, L""},
        {categories.Do(L"Item", L""), L""},
    };
    // Each case adds a property under the next letter, a to n, so the member lists below show
    // which case went where.
    wchar_t key[] = L"a";
    for (const auto& [category, expected] : cases) {
        EXPECT_EQ(AddProperty(key, category).Text(L"Category"), expected) << key;
        ++key[0];
    }
    // The lone colon at the end is the category with the empty key, which has no members although
    // l, m and n all named it.
    EXPECT_EQ(
        Lists(),
        L"early a b c d e f g h i j k l m n / early a b c d e f g h i j k l m n / c1:a|b|k| c2:c|d| 1:e| "
        L"c3:f| c4: :");
}

TEST_F(CollectionsTest, TheHostMayVetoAnAddition) {
    // Returning true vetoes: Add gives no object, and the event that follows an addition is not
    // raised.
    beforeAdded = [](const Scripted&) { return true; };
    EXPECT_FALSE(categories.Child(L"Add", L"c"));
    EXPECT_FALSE(AddProperty(L"k"));
    EXPECT_EQ(TakeEvents(), (Texts{L"BeforeCategoryAdded c", L"BeforePropertyAdded k"}));
    EXPECT_EQ(Lists(), L"/ /");
}

TEST_F(CollectionsTest, AnItemIsAddedAsTheHandlerLeftIt) {
    beforeAdded = [](const Scripted& item) {
        // The handler names the category as C2, and the property reads back c2, the spelling under
        // which the category is listed.
        if (item.Text(L"Key") == L"k") item.Put(L"Category", L"C2");
        item.Put(L"Key", item.Text(L"Key") + L'2');
        return false;
    };
    AddCategories({L"c"});
    EXPECT_EQ(AddProperty(L"k").Text(L"Category"), L"c2");
    // The first event of each pair shows the key as it was passed, the second the key that the
    // handler left.
    EXPECT_EQ(TakeEvents(), (Texts{L"BeforeCategoryAdded c", L"CategoryAdded c2", L"BeforePropertyAdded k",
                                   L"PropertyAdded k2"}));
    EXPECT_EQ(Lists(), L"k2 / k2 / c2:k2|");
}

TEST_F(CollectionsTest, RemovingTakesTheItemOutOfEveryList) {
    AddCategories({L"c1", L"c2", L"c3"});
    for (const wchar_t* key : {L"d", L"c", L"b", L"a"}) AddProperty(key, L"c1");
    items->Sort();
    TakeEvents();

    // Position 2 counts in order of addition, d c b a, and so takes out c. In the sorted index the
    // second entry would be b.
    properties.Do(L"Remove", 2);
    EXPECT_EQ(Lists(), L"d b a / a b d / c1:d|b|a| c2: c3:");
    properties.Do(L"Remove", L"B");
    categories.Do(L"Remove", 2);
    EXPECT_EQ(Lists(), L"d a / a d / c1:d|a| c3:");
    categories.Do(L"Remove", L"C1");
    EXPECT_EQ(Lists(), L"d a / a d / c3:");
    // Removing a category does not touch its properties: a stays listed and still reads the
    // category that has gone.
    EXPECT_EQ(properties.Child(L"Item", L"a").Text(L"Category"), L"c1");
    EXPECT_EQ(TakeEvents(), Texts{});
}

// The list keeps keys and names in blocks of its own, and keeps them anew once removals have left most
// unused.
TEST_F(CollectionsTest, TheListKeepsTheKeysAndNamesOfAddingThroughManyRemovals) {
    const auto nameOf = [](int i) { return L"a rather long name for property " + std::to_wstring(i); };
    // Pairs of name and key, in that order, so that sorting them gives the order of the index. One
    // name is far longer than the rest, and the last pair is added only after the removals.
    std::vector<std::pair<std::wstring, std::wstring>> expected{{std::wstring(20'000, L'z'), L"long"},
                                                                {L"a late name", L"late"}};
    properties.Do(L"Add", expected[0].second, expected[0].first);
    for (int i = 0; i < 3'000; ++i) {
        properties.Do(L"Add", std::to_wstring(i), nameOf(i));
        // Keeps 7, 107 and so on up to 2907: 30 of 3,000, which with the two pairs above makes 32
        // entries.
        if (i % 100 == 7) expected.emplace_back(nameOf(i), std::to_wstring(i));
    }
    // The index goes on listing the name of adding, so the expected pair for 7 is left as it is.
    properties.Child(L"Item", L"7").Put(L"Name", L"renamed");
    for (int i = 0; i < 3'000; ++i) {
        if (i % 100 != 7) properties.Do(L"Remove", std::to_wstring(i));
    }
    properties.Do(L"Add", expected[1].second, expected[1].first);
    items->Sort();

    std::ranges::sort(expected);
    std::vector<std::pair<std::wstring, std::wstring>> listed;
    for (const auto& entry : items->PropertyCollection().Index())
        listed.emplace_back(std::wstring(entry.Name), std::wstring(entry.Item->ListedKey()));
    EXPECT_EQ(listed, expected);
    // Besides the index, the look-up by key must still reach the item whose long name was there
    // before the removals.
    EXPECT_EQ(properties.Child(L"Item", L"long").Text(L"Name"), expected.back().first);
}

// Removals leave holes in each list, which positions, additions, sorts and every later look-up see through.
TEST_F(CollectionsTest, ManyRemovalsByKeyAndPositionKeepEveryListInStep) {
    AddCategories({L"c"});
    std::vector<std::wstring> order;
    // Added in falling order, so that the order of addition and the sorted index run in opposite
    // directions and cannot be mistaken for each other.
    for (int i = 199; i >= 100; --i) order.push_back(L"k" + std::to_wstring(i));
    for (const std::wstring& key : order) AddProperty(key.c_str(), L"c");
    items->Sort();
    std::vector<std::wstring> index = order;
    std::ranges::sort(index);
    const auto removed = [&](const std::wstring& key) {
        std::erase(order, key);
        std::erase(index, key);
    };
    // Takes out 34 of the 100 keys, from K100 to K199 in steps of three, which leaves 66.
    for (int i = 100; i < 200; i += 3) {
        properties.Do(L"Remove", L"K" + std::to_wstring(i));
        removed(L"k" + std::to_wstring(i));
    }
    // Removes from within the list by position: with 66 left, order[22] is position 23. Three of
    // the 30 rounds also add a property, so 66 - 30 + 3 = 39 remain.
    for (int i = 0; i < 30; ++i) {
        const std::wstring key = order[order.size() / 3];
        properties.Do(L"Remove", static_cast<int>(order.size() / 3 + 1));
        removed(key);
        if (i % 10 == 0) {
            const std::wstring added = L"a" + std::to_wstring(i);
            AddProperty(added.c_str(), L"c");
            order.push_back(added);
            // A new entry goes to the end of the index even when that breaks its order: a0 stands
            // behind the k keys until the next Sort.
            index.push_back(added);
        }
        // The last position is the one most easily thrown off, as every hole lies before it.
        ASSERT_EQ(properties.Child(L"Item", static_cast<int>(order.size())).Text(L"Name"), order.back());
    }
    EXPECT_EQ(TakeReports(), Texts{});

    std::wstring expected;
    for (const std::wstring& key : order) expected += key + L' ';
    expected += L"/ ";
    for (const std::wstring& key : index) expected += key + L' ';
    expected += L"/ c:";
    for (const std::wstring& key : order) expected += key + L'|';
    EXPECT_EQ(Lists(), expected);
    // Sorting moves a0 to the front of the index, but position 1 still means the property that was
    // added first.
    items->Sort();
    std::ranges::sort(index);
    EXPECT_EQ(items->PropertyCollection().Index().front().Name, index.front());
    EXPECT_EQ(properties.Child(L"Item", 1).Text(L"Key"), order.front());
}

TEST_F(CollectionsTest, AMemberListFindsPositionsAndKeysThroughRemovals) {
    AddCategories({L"c"});
    const Scripted members = categories.Child(L"Item", L"c").Child(L"Properties");
    for (const wchar_t* key : {L"a", L"b", L"c", L"d"}) AddProperty(key, L"c");
    // The keys are now a b c d x B. Removing property a and then position 2, which is c by then,
    // leaves b d x B.
    members.Do(L"Add", L"x", L"kx");
    members.Do(L"Add", L"B");
    properties.Do(L"Remove", L"a");
    members.Do(L"Remove", 2);
    EXPECT_EQ(members.Text(L"Item", 2) + members.Text(L"Item", L"kx") + members.Text(L"Item", 4), L"dxB");
    // The arguments after the item are its key, the place before and the place after. y goes
    // before kx and z after position 1, which gives b z d y x B.
    members.Do(L"Add", L"y", Variant::Missing(), L"kx");
    members.Do(L"Add", L"z", L"kz", Variant::Missing(), 1);
    members.Do(L"Add", L"D");
    members.Do(L"Add", L"d");
    // With D and d appended, position 7 is D. Taking a position removes that one entry and leaves
    // both other entries for d.
    members.Do(L"Remove", 7);
    // Removing the property takes out every entry of its key in any case, here b and B, which
    // leaves z d y x d.
    properties.Do(L"Remove", L"b");
    EXPECT_EQ(members.Text(L"Item", 4) + members.Text(L"Count"), L"x5");
    members.Do(L"Remove", L"kz");
    // Once its entry has gone, a key is free again, so KZ now leads to w.
    members.Do(L"Add", L"w", L"KZ");
    EXPECT_EQ(Members(L"c"), L"d|y|x|d|w|");
    properties.Do(L"Remove", L"d");
    EXPECT_EQ(members.Text(L"Item", L"kz") + members.Text(L"Item", 3), L"ww");
    EXPECT_EQ(Lists(), L"c / c / c:y|x|w|");
    EXPECT_EQ(TakeReports(), Texts{});
}

TEST_F(CollectionsTest, ClearingOneListLeavesTheOther) {
    AddCategories({L"c"});
    AddProperty(L"a", L"c");
    // Clearing the properties empties the member lists as well, while clearing the categories
    // leaves the properties in both of their lists.
    properties.Do(L"Clear");
    EXPECT_EQ(Lists(), L"/ / c:");
    AddProperty(L"a", L"c");
    categories.Do(L"Clear");
    EXPECT_EQ(Lists(), L"a / a /");
}

TEST_F(CollectionsTest, MessagesHandledDuringARemovalSeeTheListsInStep) {
    // Static because a window procedure is a plain function pointer: its lambda can capture
    // nothing and has to reach the handler by other means.
    static std::function<void()> handler;
    std::wstring seen;
    handler = [&] { seen = Lists(); };
    AddProperty(L"a");
    AddProperty(L"b");
    HWND window = CreateWindowW(L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    const WNDPROC procedure = [](HWND, UINT message, WPARAM, LPARAM) WINAPI -> LRESULT {
        if (message == WM_APP) handler();
        return 0;
    };
    // Set only after creation, so the messages of creating the window still go to the procedure of
    // its class.
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    // Posted, not sent, so the handler waits until something takes messages from the queue.
    PostMessageW(window, WM_APP, 0, 0);
    // The test takes no messages itself. The handler can run only if the removal does so, and it
    // must then find a gone from both lists; if it never runs, seen stays empty and the test
    // fails.
    properties.Do(L"Remove", L"a");
    DestroyWindow(window);
    EXPECT_EQ(seen, L"b / b /");
}

TEST_F(CollectionsTest, TheMemberListIsALiveCollection) {
    const Scripted category = categories.Child(L"Add", L"c");
    const Scripted members = category.Child(L"Properties");
    // Asking twice gives the same object, so a list that a host holds is the one that later
    // additions change.
    EXPECT_EQ(category.Child(L"Properties").Dispatch(), members.Dispatch());
    AddProperty(L"a", L"c");
    AddProperty(L"b", L"c");
    members.Do(L"Add", L"x");
    members.Do(L"Remove", 1);
    EXPECT_EQ(Members(L"c"), L"b|x|");
    EXPECT_EQ(members.Number(L"Count"), 2);
    EXPECT_EQ(members.Text(L"Item", 2), L"x");

    const auto each = Query<IEnumVARIANT>(members.Call(DISPID_NEWENUM).punkVal);
    Texts keys;
    // Next fills its output without releasing what was there, so the key is emptied after each
    // round.
    for (Variant key; each->Next(1, &key, nullptr) == S_OK; key = {}) keys.push_back(key.ToText());
    EXPECT_EQ(keys, (Texts{L"b", L"x"}));

    // Two entries are left, so position 3 gives 9. The entry b joined through its property and has
    // no collection key, so asking for it by text gives 5.
    members.Do(L"Remove", 3);
    members.Do(L"Item", L"b");
    EXPECT_EQ(TakeReports(), (Texts{L"9 Category.Properties.Remove", L"5 Category.Properties.Item"}));
}

TEST_F(CollectionsTest, TheMemberListTakesKeysAndPlacesLikeAnyKeyedCollection) {
    const Scripted members = categories.Child(L"Add", L"c").Child(L"Properties");
    const Variant none = Variant::Missing();
    members.Do(L"Add", L"x", L"kx");
    members.Do(L"Add", L"y", none, 1);
    members.Do(L"Add", L"z", L"kz", none, L"KX");
    // Placed before kz, w lands between x and z.
    members.Do(L"Add", L"w", none, L"kz");
    EXPECT_EQ(Members(L"c"), L"y|x|w|z|");
    EXPECT_EQ(members.Text(L"Item", L"KZ") + members.Text(L"Item", 2), L"zx");
    members.Do(L"Remove", L"kx");
    members.Do(L"Remove", 1);
    // Removing kx freed the key, so it can be used again.
    members.Do(L"Add", L"x", L"kx");
    EXPECT_EQ(Members(L"c"), L"w|z|x|");

    // The list holds w, z and x under no key, kz and kx. So w cannot serve as a place although it
    // is an entry, position 4 lies one past the end, and a key has to be a text. Each failure must
    // leave the list as it was.
    const std::pair<std::function<void()>, const wchar_t*> cases[] = {
        {[&] { members.Do(L"Add", L"v", L"KZ"); }, L"457 Category.Properties.Add"},
        {[&] { members.Do(L"Add", L"v", none, 1, 1); }, L"5 Category.Properties.Add"},
        {[&] { members.Do(L"Add", L"v", none, 4); }, L"9 Category.Properties.Add"},
        {[&] { members.Do(L"Add", L"v", none, none, L"w"); }, L"5 Category.Properties.Add"},
        {[&] { members.Do(L"Add", L"v", 7); }, L"13 Category.Properties.Add"},
        {[&] { members.Do(L"Item", 0); }, L"9 Category.Properties.Item"},
        {[&] { members.Do(L"Remove", L"absent"); }, L"5 Category.Properties.Remove"},
    };
    for (const auto& [call, report] : cases) {
        call();
        EXPECT_EQ(TakeReports(), Texts{report});
        EXPECT_EQ(Members(L"c"), L"w|z|x|") << report;
    }
}

// A host may put a key into any list, and take it out of any. The property's Category stays as it was,
// setting it joins that list again, and the property's removal takes the key only from that list.
TEST_F(CollectionsTest, AKeyInAnotherCategorysListStaysThereWhenItsPropertyGoes) {
    AddCategories({L"c", L"d"});
    const Scripted property = AddProperty(L"a", L"c");
    categories.Child(L"Item", L"d").Child(L"Properties").Do(L"Add", L"A");
    EXPECT_EQ(Lists(), L"a / a / c:a| d:A|");
    categories.Child(L"Item", L"c").Child(L"Properties").Do(L"Remove", 1);
    EXPECT_EQ(Lists() + L' ' + property.Text(L"Category"), L"a / a / c: d:A| c");
    property.Put(L"Category", L"c");
    EXPECT_EQ(Lists(), L"a / a / c:a| d:A|");
    properties.Do(L"Remove", L"a");
    EXPECT_EQ(Lists(), L"/ / c: d:A|");
}

TEST_F(CollectionsTest, AKeyStandsInAMemberListOnceAndLeavesWithItsProperty) {
    AddCategories({L"c"});
    const Scripted members = categories.Child(L"Item", L"c").Child(L"Properties");
    members.Do(L"Add", L"A");
    members.Do(L"Add", L"b");
    // The host has already put A into the list, so the property joining under a adds no second
    // entry. The same goes for b.
    AddProperty(L"a").Put(L"Category", L"c");
    AddProperty(L"b", L"C");
    EXPECT_EQ(Members(L"c"), L"A|b|");

    // Add on the list itself does accept the key again, and the removal then has to take out both
    // A and a.
    members.Do(L"Add", L"a");
    properties.Do(L"Remove", L"a");
    properties.Child(L"Item", L"b").Put(L"Category", L"");
    EXPECT_EQ(Members(L"c"), L"");
}

// A member list names its properties by the keys that they are listed under, also once they are gone.
TEST_F(CollectionsTest, AMemberListKeepsItsKeysAfterItsCategoryHasLeft) {
    AddCategories({L"c", L"d"});
    const Scripted c = categories.Child(L"Item", L"c").Child(L"Properties");
    const Scripted d = categories.Child(L"Item", L"d").Child(L"Properties");
    // The property is still listed under a, and that is what the member list must go on giving,
    // not the new Key.
    AddProperty(L"a", L"c").Put(L"Key", L"z");
    AddProperty(L"b", L"d");
    categories.Do(L"Remove", L"c");
    // The categories go first: a category that is still listed would lose its members when the
    // properties are cleared.
    categories.Do(L"Clear");
    properties.Do(L"Clear");
    EXPECT_EQ(c.Text(L"Item", 1) + d.Text(L"Item", 1), L"ab");
    // The list keeps working on its own: b is added a second time, one of the two is removed, and
    // one is left.
    d.Do(L"Add", L"b");
    d.Do(L"Remove", 1);
    EXPECT_EQ(d.Text(L"Item", 1) + d.Text(L"Count"), L"b1");
}

TEST_F(CollectionsTest, BadInputGivesOneReportAndChangesNothing) {
    AddCategories({L"c"});
    const Scripted property = AddProperty(L"a", L"c");
    const Variant array = ValueWithoutText();
    // Each call fails for one reason and gives one report. Properties.Remove reports under
    // Properties.Item, while Categories.Remove reports under its own name.
    const std::pair<std::function<void()>, const wchar_t*> cases[] = {
        {[&] { EXPECT_FALSE(AddProperty(L"A", L"c")); }, L"457 Properties.Add"},
        {[&] { EXPECT_FALSE(categories.Child(L"Add", L"C")); }, L"457 Categories.Add"},
        {[&] { EXPECT_FALSE(properties.Child(L"Item", L"x")); }, L"5 Properties.Item"},
        {[&] { EXPECT_FALSE(categories.Child(L"Item", 2)); }, L"9 Categories.Item"},
        {[&] { properties.Do(L"Remove", L"x"); }, L"5 Properties.Item"},
        {[&] { properties.Do(L"Remove", 0); }, L"9 Properties.Item"},
        {[&] { properties.Do(L"Remove", array); }, L"13 Properties.Item"},
        {[&] { categories.Do(L"Remove", L"x"); }, L"5 Categories.Remove"},
        {[&] { categories.Do(L"Remove", Variant::Null()); }, L"94 Categories.Remove"},
        {[&] { properties.Do(L"Add", Variant::Null()); }, L"94 Properties.Add"},
        {[&] { categories.Do(L"Add", array); }, L"13 Categories.Add"},
        {[&] { property.Put(L"Category", Variant::Null()); }, L"94 Property.Category"},
        {[&] { property.Put(L"Category", array); }, L"13 Property.Category"},
        // An object without a default value, assigned without Set.
        {[&] { property.Put(L"Value", Variant(Make<DynamicObject>().Get())); }, L"13 Property.Value"},
    };
    TakeEvents();
    // Silence drops only the reports; the same calls must still fail and change nothing.
    for (const bool silent : {false, true}) {
        bSilentError = silent;
        for (const auto& [call, report] : cases) {
            call();
            EXPECT_EQ(TakeReports(), silent ? Texts{} : Texts{report});
            EXPECT_EQ(Lists(), L"a / a / c:a|") << report;
        }
        // Only the two duplicates get as far as the handler, which may still change the key, so a
        // key is checked after it. The other calls fail before any event.
        EXPECT_EQ(TakeEvents(), (Texts{L"BeforePropertyAdded A", L"BeforeCategoryAdded C"}));
    }
}

// Nothing holds no value, as Null does, and is kept as it was given.
TEST_F(CollectionsTest, NothingIsAValueAndADefaultLikeAnyOther) {
    const Variant nothing(static_cast<IDispatch*>(nullptr));
    for (const Variant& value : {nothing, Variant::Null()}) {
        const Scripted added = properties.Child(L"Add", L"k", L"K", value, value);
        ASSERT_TRUE(added);
        for (const wchar_t* field : {L"Value", L"Default"}) {
            // Both values read as empty text, so the type is compared too: Nothing must not come
            // back as Null.
            const Variant kept = added.Do(field);
            EXPECT_EQ(kept.vt, value.vt) << field;
            EXPECT_EQ(kept.ToTextOrEmpty(), L"") << field;
        }
        properties.Do(L"Remove", L"k");
    }
    EXPECT_EQ(TakeReports(), Texts{});
}

TEST_F(CollectionsTest, ACategoryNumberThatNamesNoneEndsTheAdditionUnlessSilent) {
    AddCategories({L"c"});
    TakeEvents();
    // Only position 1 exists. The number is checked before the handler is asked, so no event is
    // raised.
    EXPECT_FALSE(AddProperty(L"a", 2));
    EXPECT_EQ(TakeReports(), Texts{L"9 Properties.Add"});
    EXPECT_EQ(TakeEvents(), Texts{});

    // With errors silenced the same call goes on, and the property is listed without a category.
    bSilentError = true;
    EXPECT_EQ(AddProperty(L"a", 2).Text(L"Category"), L"");
    EXPECT_EQ(Lists(), L"a / a / c:");
}

TEST_F(CollectionsTest, AHandlerMayEmptyTheListsDuringAnAddition) {
    AddCategories({L"c"});
    // The category that was given for the property disappears while the property is still being
    // added.
    beforeAdded = [&](const Scripted&) {
        categories.Do(L"Clear");
        return false;
    };
    // Here the property itself leaves the list before Add returns, yet the caller must still
    // receive it.
    added = [&] { properties.Do(L"Clear"); };
    EXPECT_EQ(AddProperty(L"a", L"c").Text(L"Key"), L"a");
    EXPECT_EQ(Lists(), L"/ /");
}

TEST_F(CollectionsTest, APropertyJoinsTheCategoryListedUnderItsKeyAfterTheHandler) {
    AddCategories({L"c"});
    beforeAdded = [&](const Scripted& item) {
        // The handler is called again for the category that it adds itself. Without this test that
        // inner call would add a category again, and so on without end.
        if (item.Text(L"Key") != L"a") return false;
        categories.Do(L"Remove", L"c");
        AddCategories({L"C"});
        return false;
    };
    AddProperty(L"a", L"c");
    // The category named in the call has gone, but its key is looked up after the handler and, in
    // any case, finds the new C.
    EXPECT_EQ(Lists(), L"a / a / C:a|");
}

TEST_F(CollectionsTest, WhatAHostKeepsStaysSafeAfterTheGridHasGone) {
    const Scripted category = categories.Child(L"Add", L"c");
    const Scripted orphanedMembers = categories.Child(L"Add", L"gone").Child(L"Properties");
    const Scripted property = AddProperty(L"a", L"c");
    const Scripted members = category.Child(L"Properties");
    members.Do(L"Add", L"x");
    const Scripted held = categories.Child(L"Add", L"h");  // Its list is asked for only afterwards.
    const Scripted member = AddProperty(L"m", L"h");
    items->Abandon();
    // The list of h is first asked for after this change and must still give m, the key under
    // which the property was listed.
    member.Put(L"Key", L"z");
    EXPECT_EQ(members.Text(L"Item", 1) + members.Text(L"Item", 2), L"ax");
    EXPECT_EQ(held.Child(L"Properties").Text(L"Item", 1), L"m");

    // The objects still take new values without the grid, but nothing may be redrawn for them.
    property.Put(L"Value", 5);
    property.Put(L"Category", L"gone");
    category.Put(L"Opened", false);
    orphanedMembers.Do(L"Add", L"a");
    properties.Do(L"Clear");
    EXPECT_EQ(property.Number(L"Value"), 5);
    EXPECT_EQ(redraws, 0);
    EXPECT_EQ(properties.Number(L"Count") + categories.Number(L"Count"), 0);

    // Adding needs the grid and gives 91. As these are the only two reports, the calls above ran
    // without one.
    EXPECT_FALSE(AddProperty(L"b"));
    EXPECT_FALSE(categories.Child(L"Add", L"d"));
    EXPECT_EQ(TakeReports(), (Texts{L"91 Properties.Add", L"91 Categories.Add"}));
}

}  // namespace
}  // namespace tolvan
