/*
 * Draws random steps for a grid, weighted by the state of the model passed in. Next first asks
 * Focused whether one list is being worked on and mostly hands such a step to DeepListStep;
 * otherwise dice choose between steps on whole collections, ListStep and ItemStep. The helpers
 * below them pick keys, positions and texts that mostly hit an existing item and now and then
 * miss. All draws come from one engine and all new names from one counter, so a seed gives the
 * same steps as long as the model and the order of draws stay the same. One draw more or less
 * changes what follows it. Describe turns a step into the line that a failing run prints.
 */
#include "abuse/CollectionSteps.h"

#include <algorithm>
#include <array>
#include <cwctype>

#include "platform/base/Text.h"

namespace tolvan {
namespace {

// Indexed by the value of Op, so the texts must stand in the order of that enum, with one for each
// of its values.
constexpr std::array kOps{"Properties.Add",    "Properties.Remove",
                          "Properties.Item",   "Properties.Exist",
                          "Properties.Clear",  "Categories.Add",
                          "Categories.Remove", "Categories.Clear",
                          "Members.Add",       "Members.Remove",
                          "Members.Item",      "For Each member",
                          "Property.Key",      "Property.Name",
                          "Property.Category", "Category.Key",
                          "Category.Opened",   "Update",
                          "OrderStyle",        "data file round trip",
                          "INI round trip",    "Fill",
                          "Members fill"};

constexpr size_t kSmall = 5;  // Items of a tiny grid, at most.

// Quotes keep a text apart from a number: the key "3" and the position 3 name different items.
std::string Describe(const Arg& arg) {
    switch (arg.Kind) {
        case Arg::Kind::Missing: return "-";
        case Arg::Kind::Text: return '"' + ToAnsi(arg.Text) + '"';
        case Arg::Kind::Number: return std::to_string(arg.Number);
        case Arg::Kind::CategoryObject: return "Categories(" + std::to_string(arg.Number) + ")";
    }
    return "?";
}

Arg Text(std::wstring text) { return {Arg::Kind::Text, std::move(text)}; }
Arg Number(int number) { return {Arg::Kind::Number, {}, number}; }

}  // namespace

// Target and number are printed even for steps that do not use them; text and name only where they
// are not empty.
std::string Describe(const Step& step) {
    std::string text = kOps[static_cast<size_t>(step.Op)];
    text += " target " + std::to_string(step.Target) + " number " + std::to_string(step.Number);
    if (!step.Text.empty()) text += " text \"" + ToAnsi(step.Text) + '"';
    if (!step.Name.empty()) text += " name \"" + ToAnsi(step.Name) + '"';
    return text + ' ' + Describe(step.A) + ' ' + Describe(step.B) + ' ' + Describe(step.C);
}

// Few names, so that many are equal, and some that differ in case alone.
std::wstring StepMaker::SomeName() {
    // A quarter of the names are new. The others come from sixteen, n0 to n7 and N0 to N7.
    if (OneIn(4)) return Fresh(L"n");
    return std::wstring(1, OneIn(3) ? L'N' : L'n') + std::to_wstring(Below(8));
}

// Half of the time the key as it is, otherwise wholly in upper case, so that k12 becomes K12.
std::wstring StepMaker::AnyCase(std::wstring key) {
    if (OneIn(2)) return key;
    for (wchar_t& character : key) character = static_cast<wchar_t>(std::towupper(character));
    return key;
}

// Mostly a key or a position that names an item, sometimes one that names none.
template <class T>
Arg StepMaker::IndexIn(const std::vector<T>& items) {
    const auto count = static_cast<int>(items.size());
    // Of 20 throws, 0 to 8 give a key and 9 to 16 a position; 17 to 19 miss. The tests of count
    // come first because Below must not be given 0, which would divide by zero. With no items,
    // every throw ends in a miss.
    const int dice = Below(20);
    if (count > 0 && dice < 9) return Text(AnyCase(items[Below(count)].ListedKey));
    if (count > 0 && dice < 17) return Number(1 + Below(count));
    // The misses are a key not made before, position 0, and the position just past the end: 4
    // where there are 3 items.
    return OneIn(2) ? Text(Fresh(L"x")) : Number(OneIn(2) ? 0 : count + 1);
}

// How Properties.Add is told the category: mostly one that is there, in any of the ways.
Arg StepMaker::CategoryArgument(const plain::Grid& grid) {
    const auto count = static_cast<int>(grid.Categories.size());
    const int dice = Below(20);
    // A quarter of the calls leave the category out. Without categories nearly all do, and only a
    // throw of 19 passes an unknown key.
    if (dice < 5 || count == 0) return dice < 19 ? Arg{} : Text(Fresh(L"x"));
    if (dice < 12) return Text(AnyCase(grid.Categories[Below(count)].ListedKey));
    if (dice < 15) return Number(1 + Below(count));
    // The step holds the position and not the object, so that it stays plain data that can be run
    // again on another grid.
    if (dice < 18) return {Arg::Kind::CategoryObject, {}, 1 + Below(count)};
    return dice < 19 ? Text(Fresh(L"x")) : Number(count + 1);
}

// Entries without a collection key can be reached by position alone, so the keys are gathered
// first. If there are none, the throws meant for them go to positions as well.
Arg StepMaker::MemberIndex(const plain::MemberList& list) {
    const auto count = static_cast<int>(list.Entries.size());
    std::vector<std::wstring> keys;
    for (const plain::Entry& entry : list.Entries) {
        if (entry.CollectionKey) keys.push_back(*entry.CollectionKey);
    }
    const int dice = Below(20);
    if (!keys.empty() && dice < 7) return Text(AnyCase(keys[Below(static_cast<int>(keys.size()))]));
    if (count > 0 && dice < 17) return Number(1 + Below(count));
    return OneIn(2) ? Text(Fresh(L"y")) : Number(OneIn(2) ? 0 : count + 1);
}

// Six in ten are new texts. The others are an empty text, one with spaces at both ends or with
// quotes, and numbers, so that the file round trips meet them too.
Arg StepMaker::Value() {
    switch (Below(10)) {
        case 0: return Text(L"");
        case 1: return Text(OneIn(2) ? L" spaced " : L"\"quoted\"");
        case 2:
        case 3: return Number(Below(1000));
        default: return Text(Fresh(L"v"));
    }
}

// On the list of a category of the grid, or one that a host kept of a category gone.
Step StepMaker::ListStep(const plain::Grid& grid) {
    const size_t lists = grid.Lists();
    // Without a list there is nothing to work on, so a category is made, which brings one.
    if (lists == 0) return {.Op = Op::AddCategory, .Text = Fresh(L"c"), .Name = SomeName(), .Number = 1};
    Step step{.Target = static_cast<size_t>(Below(static_cast<int>(lists)))};
    // List may be dereferenced untested because the target was drawn below Lists().
    const plain::MemberList& list = *grid.List(step.Target);
    const int dice = Below(20);
    if (dice < 8) {
        step.Op = Op::AddMember;
        const auto count = static_cast<int>(grid.Properties.size());
        if (count > 0 && !OneIn(3)) {
            const plain::Property& property = grid.Properties[Below(count)];
            // Key and ListedKey part once a SetKey step has changed the first, so a quarter of the
            // draws use the current Key.
            step.Text = AnyCase(OneIn(4) ? property.Key : property.ListedKey);
        } else {
            step.Text = Fresh(L"k");
        }
        // 0 to 10 give no collection key, 11 mostly an index that is already in the list, 12 to 18
        // a new key, and 19 a number, which the model expects to be refused as a key.
        const int key = Below(20);
        if (key >= 12) step.A = key < 19 ? Text(Fresh(L"m")) : Number(7);
        if (key == 11 && !list.Entries.empty()) step.A = MemberIndex(list);
        // 0 to 12 append, 13 to 15 insert before and 16 to 18 after an entry. 19 sets both B and
        // C, which the model expects to fail.
        const int place = Below(20);
        if (place >= 13 && place < 16) step.B = MemberIndex(list);
        if (place >= 16) step.C = MemberIndex(list);
        if (place == 19) step.B = MemberIndex(list);
    } else {
        step.Op = dice < 13 ? Op::RemoveMember : dice < 18 ? Op::FindMember : Op::WalkMembers;
        // WalkMembers gets an index too, but does not use it.
        step.A = MemberIndex(list);
    }
    return step;
}

// Now and then a list, of the grid or kept by the host, is worked on for a few hundred steps.
std::optional<size_t> StepMaker::Focused(const plain::Grid& grid) {
    // The list is looked for by its address, since its position shifts when categories before it
    // go. The address is compared and not followed, because the list may be gone; then the focus
    // is dropped and a new one may start at once. Steps counts calls, so it also runs down on
    // those that Next gives to an ordinary step.
    if (m_Focus.Steps > 0) {
        --m_Focus.Steps;
        for (size_t target = 0; const plain::MemberList* list = grid.List(target); ++target) {
            if (list == m_Focus.List) return target;
        }
        m_Focus = {};
    }
    if (grid.Lists() == 0 || !OneIn(250)) return std::nullopt;
    const auto target = static_cast<size_t>(Below(static_cast<int>(grid.Lists())));
    // The focus lasts for 100 to 499 further calls.
    m_Focus = {grid.List(target), 100 + Below(400)};
    return target;
}

// Mostly the last entry or one of the last few, where a removal takes the holes before it along.
Arg StepMaker::NearTheEnd(int count) {
    // Needs a count of at least 1. Half of the throws give the last entry, a quarter one of the
    // last four and a quarter any. The max holds short lists at 1: with 2 entries and a draw of 3,
    // 2 - 3 would give -1.
    const int dice = Below(4);
    if (dice < 2) return Number(count);
    return Number(dice == 2 ? std::max(1, count - Below(4)) : 1 + Below(count));
}

// The key of one of the list's entries, so that one key has several texts, of some property, or a new one.
std::wstring StepMaker::MemberText(const plain::Grid& grid, const plain::MemberList& list) {
    // A third repeat an entry's key, a sixth take a property's key and half are new. For an empty
    // list the first third goes to the properties too.
    const int dice = Below(6);
    if (dice < 2 && !list.Entries.empty())
        return AnyCase(list.Entries[Below(static_cast<int>(list.Entries.size()))].Key);
    if (dice < 3 && !grid.Properties.empty())
        return AnyCase(grid.Properties[Below(static_cast<int>(grid.Properties.size()))].ListedKey);
    return Fresh(L"k");
}

// The paths that a uniform draw seldom takes: a short list grown to dozens or thousands of entries, holes
// that stand while positions are looked up, removals at the end that take the last hole, and insertions
// before other entries after them; now and then a member leaves with the texts of its key, or one joins.
Step StepMaker::DeepListStep(const plain::Grid& grid, size_t target) {
    const plain::MemberList& list = *grid.List(target);
    const auto count = static_cast<int>(list.Entries.size());
    Step step{.Op = Op::AddMember, .Target = target};
    if (count < 12 && OneIn(40)) {
        step.Op = Op::FillMembers;
        // 6 to 23, doubled up to seven times: from 6 to 2,944 entries, with small and large fills
        // about equally frequent.
        step.Number = (6 + Below(18)) << Below(8);
        // The underscore parts the prefix from the number that FillMembers appends. Without it, t1
        // with 23 and t12 with 3 would be the same key.
        step.Text = Fresh(L"t") + L"_";
        if (count > 0 && !OneIn(3)) step.Name = AnyCase(list.Entries[Below(count)].Key);
        return step;
    }
    // The other branches need an entry to name, so an empty list goes straight to the last one,
    // which appends.
    const int dice = count == 0 ? 19 : Below(20);
    if (dice < 7) {
        step.Op = dice < 5 ? Op::RemoveMember : Op::FindMember;
        step.A = NearTheEnd(count);
    } else if (dice < 9) {
        step.Op = dice < 8 ? Op::RemoveMember : Op::FindMember;
        step.A = MemberIndex(list);
    } else if (dice < 15) {
        step.Text = MemberText(grid, list);
        if (OneIn(4)) step.A = Text(Fresh(L"m"));
        // Either before or after, not both, so that the insertion mostly succeeds.
        if (OneIn(2)) {
            step.B = OneIn(4) ? MemberIndex(list) : Number(1 + Below(count));
        } else {
            step.C = OneIn(4) ? MemberIndex(list) : NearTheEnd(count);
        }
    } else if (dice < 16) {
        // Removes the property that the entry stands for. An entry that stands for none gives its
        // own key instead, which may miss.
        const plain::Entry& entry = list.Entries[Below(count)];
        const auto property = std::ranges::find(grid.Properties, entry.Member,
                                                [](const plain::Property& p) { return p.Object.Get(); });
        const bool member = entry.Member && property != grid.Properties.end();
        return {.Op = Op::RemoveProperty, .A = Text(member ? property->ListedKey : entry.Key)};
    } else if (dice < 17 && target < grid.Categories.size() && !grid.Properties.empty()) {
        // Moves some property into the category of this list. A list kept from a category gone has
        // a target past the categories and no category to move into, so it falls through to a
        // walk.
        return {.Op = Op::SetCategory,
                .Target = static_cast<size_t>(Below(static_cast<int>(grid.Properties.size()))),
                .A = Text(AnyCase(grid.Categories[target].ListedKey))};
    } else if (dice < 18) {
        step.Op = Op::WalkMembers;
    } else {
        step.Text = MemberText(grid, list);
        if (OneIn(3)) step.A = Text(Fresh(L"m"));
    }
    return step;
}

Step StepMaker::ItemStep(const plain::Grid& grid) {
    const auto properties = static_cast<int>(grid.Properties.size());
    const auto categories = static_cast<int>(grid.Categories.size());
    const int dice = Below(10);
    // Two throws in ten go to a category; without categories they end as SetCategory on a
    // property.
    if (categories > 0 && dice >= 8) {
        const auto target = static_cast<size_t>(Below(categories));
        // Now and then the key of another, which no file can hold twice.
        if (dice == 8) {
            const std::wstring key =
                OneIn(5) ? AnyCase(grid.Categories[Below(categories)].ListedKey) : Fresh(L"q");
            return {.Op = Op::SetCategoryKey, .Target = target, .Text = key};
        }
        return {.Op = Op::SetOpened, .Target = target, .Number = Below(2)};
    }
    if (properties == 0) return {.Op = Op::Update};
    Step step{.Target = static_cast<size_t>(Below(properties))};
    if (dice < 2) {
        step.Op = Op::SetKey;
        // One in five takes the key of a listed property, so that keys repeat and a later save has
        // to fail.
        step.Text = OneIn(5) ? AnyCase(grid.Properties[Below(properties)].ListedKey) : Fresh(L"r");
    } else if (dice < 3) {
        step.Op = Op::SetName;
        step.Text = SomeName();
    } else {
        step.Op = Op::SetCategory;
        // 0 to 3 name a category by its listed key and 4 by its current one, which may differ. 5
        // and 6 clear the category, 7 and 8 name one that does not exist, and 9 passes a number.
        // Without categories, 0 to 4 clear it as well.
        const int kind = Below(10);
        if (categories > 0 && kind < 5) {
            const plain::Category& category = grid.Categories[Below(categories)];
            step.A = Text(AnyCase(kind == 4 ? category.Key : category.ListedKey));
        } else {
            step.A = kind < 7 ? Text(L"") : kind < 9 ? Text(Fresh(L"x")) : Number(1 + Below(3));
        }
    }
    return step;
}

Step StepMaker::Next(const plain::Grid& grid) {
    // While a list is in focus, three steps in four go to it; the fourth keeps the rest of the
    // grid changing.
    if (const std::optional<size_t> target = Focused(grid); target && !OneIn(4))
        return DeepListStep(grid, *target);
    const size_t count = grid.Properties.size();
    const bool large = count > 100;
    // A fill makes the grid large at one stroke, with 10,000 to 12,999 properties and up to four
    // new categories. It then stays large until a rare clear, or a read, takes the properties
    // away.
    if (!large && OneIn(1'500))
        return {.Op = Op::Fill,
                .Target = static_cast<size_t>(Below(5)),
                .Text = Fresh(L"f"),
                .Number = 10'000 + Below(3'000)};
    if (large && OneIn(3'000)) return {.Op = OneIn(2) ? Op::ClearProperties : Op::ClearCategories};
    // A large grid sorts at every Update after a change, and its rows are walked one key at a time, so it
    // does both seldom.
    const size_t walk = !large || OneIn(100) ? 1 : 0;
    const int dice = Below(100);
    // A draw that is refused here is not lost: it falls through to the next test and becomes a
    // removal. A small grid that has reached kSmall therefore removes more than it adds and hovers
    // around that size.
    if (dice < 18 && (large || count < kSmall || OneIn(8))) {
        // One key in twelve is already listed, to provoke the error for a duplicate.
        const std::wstring key = count > 0 && OneIn(12)
                                     ? AnyCase(grid.Properties[Below(static_cast<int>(count))].ListedKey)
                                     : Fresh(L"k");
        return {.Op = Op::AddProperty,
                .Text = key,
                .Name = SomeName(),
                .A = Value(),
                .B = CategoryArgument(grid)};
    }
    if (dice < 30) return {.Op = Op::RemoveProperty, .A = IndexIn(grid.Properties)};
    if (dice < 37) return {.Op = Op::FindProperty, .A = IndexIn(grid.Properties)};
    if (dice < 40) return {.Op = Op::PropertyExists, .A = IndexIn(grid.Properties)};
    // Refused draws turn into RemoveCategory below, which holds the number of categories down in
    // the same way.
    if (dice < 44 && (grid.Categories.size() < (large ? 8 : kSmall) || OneIn(10))) {
        const std::wstring key =
            !grid.Categories.empty() && OneIn(10)
                ? AnyCase(grid.Categories[Below(static_cast<int>(grid.Categories.size()))].ListedKey)
                : Fresh(L"c");
        return {.Op = Op::AddCategory, .Text = key, .Name = SomeName(), .Number = Below(4) != 0};
    }
    if (dice < 46) return {.Op = Op::RemoveCategory, .A = IndexIn(grid.Categories)};
    if (dice < 63) return ListStep(grid);
    if (dice < 74) return ItemStep(grid);
    // In a large grid, seven in eight of these draws become a lookup instead of an Update or a
    // change of order.
    if (dice < 81 && large && !OneIn(8)) return {.Op = Op::FindProperty, .A = IndexIn(grid.Properties)};
    if (dice < 78) return {.Op = Op::Update, .Target = walk};
    if (dice < 81) return {.Op = Op::SetOrderStyle, .Target = walk, .Number = Below(2)};
    if (dice < 83 && !large) return {.Op = OneIn(2) ? Op::ClearProperties : Op::ClearCategories};
    // Saving and reading takes in the whole grid, so a large one does it a hundred times less
    // often.
    if (dice < 85 && (!large || OneIn(100)))
        return {.Op = OneIn(2) ? Op::SaveAndReadDataFile : Op::ExportAndImportIni};
    // Takes the remaining throws and those that the tests above refused for a large grid.
    return {.Op = Op::FindProperty, .A = IndexIn(grid.Properties)};
}

}  // namespace tolvan
