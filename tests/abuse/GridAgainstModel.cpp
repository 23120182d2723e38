/*
 * Runs each step on the real control, through the calls a script would make, and on the plain
 * model, and reports the first difference. Apply picks the method for the step; that method makes
 * the call, works out from the model what should come back, and hands any error report it expects
 * to Expect. Apply then compares the reports made with those expected. Where the model is looked
 * up, that must happen before it is changed, since the step refers to the state before the call.
 * Compare reads the collections back and changes neither side.
 */
#include "abuse/GridAgainstModel.h"

#include <algorithm>
#include <map>

#include "TolvanPropertyList.h"
#include "platform/base/Text.h"
#include "support/Reports.h"
#include "support/UserInput.h"
#include "voDizevareVodi/voDizevareVodi.h"

namespace tolvan {
namespace {

constexpr size_t kDetachedKept = 4;  // Lists of categories gone that the host holds on to.
constexpr size_t kWholeBelow = 24;   // Items that a comparison always looks at one by one.

// A number becomes its digits, so 12 gives "12". A missing argument or an object gives its text,
// which StepMaker leaves empty.
std::wstring Text(const Arg& arg) {
    return arg.Kind == Arg::Kind::Number ? std::to_wstring(arg.Number) : arg.Text;
}

// The item that a key or a position from 1 names, or the number of the error that reports a miss.
struct Located {
    // Counts from 0, while steps and the control count from 1. Empty on a miss, and then Error is
    // set.
    std::optional<size_t> At;
    int Error = 0;
};

// A number is a position and misses with error 9; anything else is searched for as a key and
// misses with error 5. The first item with the key wins, and an item for which keyOf gives nothing
// is passed over.
template <class T, class KeyOf>
Located Locate(const Arg& index, const std::vector<T>& items, const KeyOf& keyOf) {
    if (index.Kind == Arg::Kind::Number) {
        // The lower bound is tested first, as 0 would pass the upper one and then become -1. With
        // 3 items, 3 gives index 2, while 0 and 4 give error 9.
        if (index.Number >= 1 && static_cast<size_t>(index.Number) <= items.size())
            return {static_cast<size_t>(index.Number - 1)};
        return {std::nullopt, 9};
    }
    for (size_t at = 0; at < items.size(); ++at) {
        if (const auto key = keyOf(items[at]); key && plain::SameKey(*key, index.Text)) return {at};
    }
    return {std::nullopt, 5};
}

// Keys go to the model's own search, so Locate is left with positions, and the function that gives
// it no keys is enough.
Located LocateProperty(const plain::Grid& grid, const Arg& index) {
    if (index.Kind == Arg::Kind::Text) {
        const std::optional<size_t> at = grid.FindProperty(index.Text);
        return {at, at ? 0 : 5};
    }
    return Locate(index, grid.Properties,
                  [](const plain::Property&) { return std::optional<std::wstring>(); });
}

// Searches by ListedKey, because a SetCategoryKey step changes Key alone and the category must
// still be found under the key it was added with.
Located LocateCategory(const plain::Grid& grid, const Arg& index) {
    return Locate(index, grid.Categories,
                  [](const plain::Category& c) { return std::optional(c.ListedKey); });
}

// Searches by the collection key, not by the entry's own key. An entry added without one is found
// by position alone.
Located LocateMember(const plain::MemberList& list, const Arg& index) {
    return Locate(index, list.Entries, [](const plain::Entry& entry) { return entry.CollectionKey; });
}

// The number, a space and the member, as in "9 Properties.Item".
std::wstring Report(int error, const wchar_t* member) { return std::to_wstring(error) + L' ' + member; }

// The object of the selected row, whichever of the two kinds it is, or null without a selection.
// The callers use the pointer for its identity alone.
IDispatch* Selected(const Scripted& grid) {
    for (const wchar_t* member : {L"SelectedProperty", L"SelectedCategory"}) {
        if (const Scripted item = grid.Child(member)) return item.Dispatch();
    }
    return nullptr;
}

}  // namespace

// The control sits in a form with a window, which CompareRows needs to send it keys. The two
// collections are fetched once and used for the whole run.
GridAgainstModel::GridAgainstModel() {
    m_Site = m_Form->Embed(ComPtr<IDispatch>(Make<voDizevareVodi>().Get()).Get(), {0, 0, 300, 200});
    m_Grid = Scripted(Variant(m_Site->Members().Dispatch()));
    m_Properties = m_Grid.Child(L"Properties");
    m_Categories = m_Grid.Child(L"Categories");
}

// Reports still waiting after the close are taken and dropped, so that they do not count against
// the grid made next; shrinking a sequence makes many in a row.
GridAgainstModel::~GridAgainstModel() {
    m_Form->Close();
    TakeReports();
}

void GridAgainstModel::Differ(bool same, const std::string& what) {
    // Only the first difference is kept, as later ones are often mere consequences of it.
    if (!same && m_Difference.empty()) m_Difference = what;
}

Variant GridAgainstModel::ToVariant(const Arg& arg) const {
    switch (arg.Kind) {
        case Arg::Kind::Missing: return Variant::Missing();
        case Arg::Kind::Text: return Variant(arg.Text);
        case Arg::Kind::Number: return Variant(arg.Number);
        // The position must be that of a category in the model, as it is not tested here.
        // AddProperty makes sure of that before it calls.
        case Arg::Kind::CategoryObject: return Variant(m_Model.Categories[arg.Number - 1].Object.Get());
    }
    return {};
}

std::string GridAgainstModel::Apply(const Step& step) {
    m_Difference.clear();
    m_Reports.clear();
    const size_t properties = m_Model.Properties.size();
    const size_t categories = m_Model.Categories.size();
    switch (step.Op) {
        case Op::AddProperty: AddProperty(step); break;
        case Op::RemoveProperty: RemoveProperty(step.A); break;
        case Op::FindProperty: FindProperty(step.A, false); break;
        case Op::PropertyExists: FindProperty(step.A, true); break;
        case Op::ClearProperties: ClearProperties(); break;
        case Op::AddCategory: AddCategory(step); break;
        case Op::RemoveCategory: RemoveCategory(step.A); break;
        case Op::ClearCategories: ClearCategories(); break;
        case Op::AddMember:
        case Op::RemoveMember:
        case Op::FindMember:
        case Op::WalkMembers:
        case Op::FillMembers:
            // A null list means that the target no longer exists, and the step does nothing.
            // Shrinking relies on this, since leaving out earlier steps leaves later ones with
            // targets that were never made. The tests of Target below serve the same end.
            if (plain::MemberList* list = m_Model.List(step.Target)) {
                if (step.Op == Op::AddMember) AddMember(*list, step);
                if (step.Op == Op::RemoveMember) RemoveMember(*list, step.A);
                if (step.Op == Op::FindMember) FindMember(*list, step.A);
                if (step.Op == Op::WalkMembers) WalkMembers(*list);
                if (step.Op == Op::FillMembers) FillMembers(*list, step);
            }
            break;
        case Op::SetKey:
        case Op::SetName:
        case Op::SetCategory:
            if (step.Target < properties) {
                plain::Property& property = m_Model.Properties[step.Target];
                const Scripted object(Variant(property.Object.Get()));
                // The assignment updates the model and passes on the same value. ListedKey stays
                // as it was, so the item is still found under the key it was added with.
                if (step.Op == Op::SetKey) object.Put(L"Key", property.Key = step.Text);
                if (step.Op == Op::SetName) object.Put(L"Name", property.Name = step.Text);
                if (step.Op == Op::SetCategory) SetCategory(property, step.A);
            }
            break;
        case Op::SetCategoryKey:
        case Op::SetOpened:
            if (step.Target < categories) {
                plain::Category& category = m_Model.Categories[step.Target];
                const Scripted object(Variant(category.Object.Get()));
                if (step.Op == Op::SetCategoryKey) object.Put(L"Key", category.Key = step.Text);
                if (step.Op == Op::SetOpened) object.Put(L"Opened", (category.Opened = step.Number != 0));
            }
            break;
        case Op::Update:
        case Op::SetOrderStyle: SetOrder(step); break;
        case Op::SaveAndReadDataFile: ReadBack(L"PropertiesSave", L"PropertiesRead"); break;
        case Op::ExportAndImportIni: ReadBack(L"IniExport", L"IniImport"); break;
        case Op::Fill: Fill(step); break;
    }
    // Runs for each step, also for one that did nothing, so that an unexpected report is noticed
    // at once. Number, order and text of the reports must all agree.
    const Texts reports = TakeReports();
    Differ(reports == m_Reports,
           "reports " + testing::PrintToString(reports) + ", expected " + testing::PrintToString(m_Reports));
    return m_Difference;
}

void GridAgainstModel::AddProperty(const Step& step) {
    std::wstring category;
    int error = 0;
    const Arg& named = step.B;
    // Without categories the argument is not looked at, so not even a position out of range counts
    // as an error.
    if (!m_Model.Categories.empty()) {
        if (named.Kind == Arg::Kind::Text) {
            // An unknown key is no error: the property is expected to end up outside the
            // categories.
            if (const auto at = m_Model.FindCategory(named.Text))
                category = m_Model.Categories[*at].ListedKey;
        } else if (named.Kind != Arg::Kind::Missing) {
            // An object is looked up by its position too. Its kind is replaced by Number because
            // Locate would otherwise search for its empty text as a key.
            const Located at = LocateCategory(m_Model, {Arg::Kind::Number, {}, named.Number});
            if (at.At) category = m_Model.Categories[*at.At].ListedKey;
            // Only a number out of range is an error. An object whose category is gone is passed
            // as a missing argument below.
            error = named.Kind == Arg::Kind::Number ? at.Error : 0;
        }
    }
    // A bad category position is reported ahead of a duplicate key, so 457 is expected only if
    // nothing failed before it.
    if (error == 0 && m_Model.FindProperty(step.Text)) error = 457;
    const bool object = named.Kind == Arg::Kind::CategoryObject;
    // In a shrunk sequence the category may not exist. ToVariant would then read past the end of
    // the categories, so it must not be called.
    const bool gone =
        object && (named.Number < 1 || static_cast<size_t>(named.Number) > m_Model.Categories.size());
    const Variant value = ToVariant(step.A);
    const Scripted added = m_Properties.Child(L"Add", step.Text, step.Name, value, L"", cActionEdit,
                                              gone ? Variant::Missing() : ToVariant(named));
    if (error != 0) {
        Expect(Report(error, L"Properties.Add"));
        return Differ(!added, "Properties.Add gave a property");
    }
    Differ(bool(added), "Properties.Add gave none");
    // Without an object there is nothing to enter in the model, and the difference already ends
    // the run.
    if (!added) return;
    // Key and name are given twice: one copy follows later SetKey and SetName steps, the other
    // stays as it was when the property was listed.
    m_Model.AddProperty(
        {added.Dispatch(), step.Text, step.Text, step.Name, step.Name, category, Text(step.A)});
    // Join gets the property stored in the model, after it has been added, and not the temporary
    // it was made from.
    m_Model.Join(m_Model.Properties.back());
}

void GridAgainstModel::RemoveProperty(const Arg& index) {
    const Located at = LocateProperty(m_Model, index);
    m_Properties.Do(L"Remove", ToVariant(index));
    // A miss is expected under Properties.Item, although Remove was called. Categories and members
    // report theirs under Remove.
    if (!at.At) return Expect(Report(at.Error, L"Properties.Item"));
    // Leave must come first, as it needs the property that the next line takes out of the model.
    m_Model.Leave(m_Model.Properties[*at.At]);
    m_Model.RemoveProperty(*at.At);
}

void GridAgainstModel::FindProperty(const Arg& index, bool exists) {
    const Located at = LocateProperty(m_Model, index);
    // Exist answers false for a miss without a report, so none is expected here, unlike for Item.
    if (exists) return Differ(m_Properties.Flag(L"Exist", ToVariant(index)) == at.At.has_value(), "Exist");
    const Scripted found = m_Properties.Child(L"Item", ToVariant(index));
    if (!at.At) {
        Expect(Report(at.Error, L"Properties.Item"));
        return Differ(!found, "Properties.Item found one");
    }
    Differ(found.Dispatch() == m_Model.Properties[*at.At].Object.Get(), "Properties.Item found another");
}

void GridAgainstModel::ClearProperties() {
    m_Properties.Do(L"Clear");
    m_Model.ClearProperties();
    // The lists of the present categories are emptied with the properties. Lists kept from
    // categories gone are left as they are.
    for (plain::Category& category : m_Model.Categories) category.Members->Entries.clear();
}

void GridAgainstModel::AddCategory(const Step& step) {
    const Scripted added = m_Categories.Child(L"Add", step.Text, step.Name, step.Number != 0);
    // The call has been made, but the model has not changed yet, so this still tells whether the
    // key was there before.
    if (m_Model.FindCategory(step.Text)) {
        Expect(Report(457, L"Categories.Add"));
        return Differ(!added, "Categories.Add gave a category");
    }
    Differ(bool(added), "Categories.Add gave none");
    if (!added) return;
    // A shared pointer keeps the list at one address while the vector of categories grows and
    // moves its items. StepMaker recognises the list in focus by that address.
    auto members = std::make_shared<plain::MemberList>();
    // Fetched now, because the host may go on using the list after its category has left the grid.
    members->Object = added.Child(L"Properties").Dispatch();
    m_Model.Categories.push_back(
        {added.Dispatch(), step.Text, step.Text, step.Name, step.Name, step.Number != 0, std::move(members)});
}

void GridAgainstModel::RemoveCategory(const Arg& index) {
    const Located at = LocateCategory(m_Model, index);
    m_Categories.Do(L"Remove", ToVariant(index));
    if (!at.At) return Expect(Report(at.Error, L"Categories.Remove"));
    // Detach needs the category before it is erased, to keep its list for the host.
    m_Model.Detach(m_Model.Categories[*at.At]);
    m_Model.Categories.erase(m_Model.Categories.begin() + static_cast<ptrdiff_t>(*at.At));
    Forget();
}

void GridAgainstModel::ClearCategories() {
    m_Categories.Do(L"Clear");
    for (plain::Category& category : m_Model.Categories) m_Model.Detach(category);
    m_Model.Categories.clear();
    // Clearing may detach more lists at once than are kept, so trimming waits until all of them
    // are in.
    Forget();
}

// The host lets go of the lists it kept longest.
void GridAgainstModel::Forget() {
    std::vector<std::shared_ptr<plain::MemberList>>& detached = m_Model.Detached;
    // The oldest stand in front: of 6 lists the first 2 go and the last 4 stay.
    if (detached.size() > kDetachedKept)
        detached.erase(detached.begin(), detached.end() - static_cast<ptrdiff_t>(kDetachedKept));
}

void GridAgainstModel::AddMember(plain::MemberList& list, const Step& step) {
    const Scripted members(Variant(list.Object.Get()));
    members.Do(L"Add", step.Text, ToVariant(step.A), ToVariant(step.B), ToVariant(step.C));
    const auto missing = [](const Arg& arg) { return arg.Kind == Arg::Kind::Missing; };
    // Without before or after, the entry goes to the end. The tests below replace the place by an
    // error in the order in which the control is expected to find them, and the first error
    // stands: both positions given, a position that misses, a collection key that is not a text,
    // and a key already in use.
    Located place{list.Entries.size()};
    if (!missing(step.B) && !missing(step.C)) place = {std::nullopt, 5};
    // True where exactly one of the two is given.
    if (missing(step.C) != missing(step.B)) {
        place = LocateMember(list, missing(step.B) ? step.C : step.B);
        // After an entry means before the one that follows it: after position 2, which is index 1,
        // the new entry gets index 2. After the last entry this gives the end, which insert
        // accepts.
        if (place.At && missing(step.B)) ++*place.At;
    }
    if (place.At && !missing(step.A) && step.A.Kind != Arg::Kind::Text) place = {std::nullopt, 13};
    // Just the collection key must be unique. The entry's own text may be in the list several
    // times.
    if (place.At && step.A.Kind == Arg::Kind::Text && LocateMember(list, step.A).At)
        place = {std::nullopt, 457};
    if (!place.At) return Expect(Report(place.Error, L"Category.Properties.Add"));
    plain::Entry entry{step.Text};
    if (step.A.Kind == Arg::Kind::Text) entry.CollectionKey = step.A.Text;
    list.Entries.insert(list.Entries.begin() + static_cast<ptrdiff_t>(*place.At), std::move(entry));
}

void GridAgainstModel::RemoveMember(plain::MemberList& list, const Arg& index) {
    // Looked up for the expected result while the entry is still in the model.
    const Located at = LocateMember(list, index);
    Scripted(Variant(list.Object.Get())).Do(L"Remove", ToVariant(index));
    if (!at.At) return Expect(Report(at.Error, L"Category.Properties.Remove"));
    list.Entries.erase(list.Entries.begin() + static_cast<ptrdiff_t>(*at.At));
}

void GridAgainstModel::FindMember(const plain::MemberList& list, const Arg& index) {
    const Located at = LocateMember(list, index);
    const std::wstring key = Scripted(Variant(list.Object.Get())).Text(L"Item", ToVariant(index));
    // After a miss the text that came back is not looked at; the report is all that is expected.
    if (!at.At) return Expect(Report(at.Error, L"Category.Properties.Item"));
    Differ(key == list.Entries[*at.At].Key, "member " + std::to_string(*at.At + 1) + " is " + ToAnsi(key) +
                                                ", not " + ToAnsi(list.Entries[*at.At].Key));
}

void GridAgainstModel::WalkMembers(const plain::MemberList& list) {
    const Scripted members(Variant(list.Object.Get()));
    // Asks for the enumerator as For Each does, through the reserved member DISPID_NEWENUM.
    const auto each = Query<IEnumVARIANT>(members.Call(DISPID_NEWENUM).punkVal);
    std::vector<std::wstring> keys, expected;
    // The variant is emptied after each round, because Next writes over it without releasing the
    // text it holds.
    for (Variant key; each->Next(1, &key, nullptr) == S_OK; key = {}) keys.push_back(key.ToText());
    for (const plain::Entry& entry : list.Entries) expected.push_back(entry.Key);
    Differ(keys == expected, "For Each gave " + testing::PrintToString(keys) + ", expected " +
                                 testing::PrintToString(expected));
    Differ(members.Number(L"Count") == static_cast<long>(expected.size()), "the member count");
}

void GridAgainstModel::SetCategory(plain::Property& property, const Arg& value) {
    Scripted(Variant(property.Object.Get())).Put(L"Category", ToVariant(value));
    // Leave must run while Category still holds the old value, and Join after it holds the new
    // one.
    m_Model.Leave(property);
    // A value that matches no category is kept as it was given, a number as its digits.
    property.Category = Text(value);
    if (const auto at = m_Model.FindCategory(property.Category)) {
        // The property takes the spelling of the listed key: a category c12 named as C12 gives
        // c12.
        property.Category = m_Model.Categories[*at].ListedKey;
        m_Model.Join(property);
    }
}

void GridAgainstModel::SetOrder(const Step& step) {
    if (step.Op == Op::Update) {
        m_Grid.Do(L"Update");
    } else {
        m_Grid.Put(L"OrderStyle", step.Number);
        m_Model.Categorized = step.Number != 0;
    }
    // For these two steps Target is no position but a flag that asks for the walk.
    if (step.Target != 0) CompareRows();
}

// Walks the rows with the arrow keys, up to the first and then down to the last, from the model's first.
void GridAgainstModel::CompareRows() {
    const std::vector<plain::Row> expected = m_Model.Rows();
    // Without rows there is nothing to select or to walk.
    if (expected.empty()) return;
    // Leads from a selected object back to the model's row, so that the rows shown can be compared
    // with those expected.
    std::map<IDispatch*, plain::Row> known;
    for (const plain::Row& row : expected) known.emplace(row.Object, row);
    const plain::Row& first = expected.front();
    if (first.Header) {
        const auto& all = m_Model.Categories;
        // The row was made from the model, so its object is found there and the result can be used
        // without a test.
        const auto category = std::ranges::find(all, first.Object, [](auto& c) { return c.Object.Get(); });
        m_Grid.Do(L"SelectCategory", category->ListedKey);
    } else {
        const auto& all = m_Model.Properties;
        const auto property = std::ranges::find(all, first.Object, [](auto& p) { return p.Object.Get(); });
        m_Grid.Do(L"SelectProperty", property->ListedKey);
    }
    const HWND window = m_Site->Window();
    // Presses and releases a key and tells whether the selection moved. No move means that the end
    // of the rows is reached.
    const auto hit = [&](WPARAM key) {
        IDispatch* const from = Selected(m_Grid);
        SendMessageW(window, WM_KEYDOWN, key, 0);
        SendMessageW(window, WM_KEYUP, key, 0);
        return Selected(m_Grid) != from;
    };
    // The walk starts at the model's first row, but the control may show others above it, and
    // going up finds them. The bound ends the loop if the selection should go round in circles.
    for (size_t up = 0; up <= expected.size() && hit(VK_UP); ++up) {
    }
    std::vector<plain::Row> shown;
    // The first row is taken before any key is pressed. One row more than expected is enough to
    // show a difference, so the walk stops there.
    do {
        const auto row = known.find(Selected(m_Grid));
        if (row == known.end()) return Differ(false, "a row that the model does not show");
        shown.push_back(row->second);
    } while (shown.size() <= expected.size() && hit(VK_DOWN));
    Differ(plain::Normalized(shown) == plain::Normalized(expected),
           "the rows differ: " + std::to_string(shown.size()) + " shown, " + std::to_string(expected.size()) +
               " expected");
}

// A file holds each key once, and refuses to be written with one twice.
void GridAgainstModel::ReadBack(const wchar_t* save, const wchar_t* read) {
    const std::wstring path = m_Folder.Path(L"grid.file");
    // The view makes this compare the characters; two plain pointers would be compared by address.
    const bool data = read == std::wstring_view(L"PropertiesRead");
    // Decided before the save, since it tells whether the save has to fail. What counts as a
    // repeated key may differ between the two kinds of file.
    const bool repeated = m_Model.KeysRepeat(data);
    const bool saved = m_Grid.Flag(save, path);
    Differ(saved != repeated, ToAnsi(save) + (saved ? " did not fail" : " failed"));
    // A refused save leaves no file to read, so the model stays unchanged and one report is
    // expected.
    if (!saved) return Expect(L"457 voDizevareVodi." + std::wstring(save));
    Differ(m_Grid.Flag(read, path), ToAnsi(read) + " failed");
    if (data) {
        m_Model.ReadBackDataFile();
        // Reading a data file may leave the host with more kept lists, so they are trimmed here
        // too.
        Forget();
    } else {
        m_Model.ReadBackIni();
    }
    // Items that the model made anew from the file have no object yet; this fetches them from the
    // control.
    TakeObjects();
}

// The items that a read made, by position.
void GridAgainstModel::TakeObjects() {
    for (size_t at = 0; at < m_Model.Properties.size(); ++at) {
        plain::Property& property = m_Model.Properties[at];
        // An item that still has its object is not asked for again, so that the next Compare
        // notices if the control has replaced it.
        if (!property.Object)
            property.Object = m_Properties.Child(L"Item", static_cast<int>(at + 1)).Dispatch();
    }
    for (size_t at = 0; at < m_Model.Categories.size(); ++at) {
        plain::Category& category = m_Model.Categories[at];
        if (category.Object) continue;
        category.Object = m_Categories.Child(L"Item", static_cast<int>(at + 1)).Dispatch();
        // The list object belongs to the new category and must be fetched along with it.
        category.Members->Object = Scripted(Variant(category.Object.Get())).Child(L"Properties").Dispatch();
    }
}

// Many properties at once, in new categories and outside, with few names.
void GridAgainstModel::Fill(const Step& step) {
    // Goes through AddCategory and AddProperty, so each single call is checked as if it were a
    // step of its own.
    for (size_t at = 0; at < step.Target; ++at) {
        const std::wstring key = step.Text + L"c" + std::to_wstring(at);
        AddCategory(
            {.Op = Op::AddCategory, .Text = key, .Name = L"n" + std::to_wstring(at % 3), .Number = 1});
    }
    const size_t categories = m_Model.Categories.size();
    for (int at = 0; at < step.Number; ++at) {
        const std::wstring key = step.Text + L"p" + std::to_wstring(at);
        // Every fifth property stays outside. The others go round all categories, old ones
        // included: with 3 of them, number 7 goes to position 1 + 7 % 3 = 2.
        const Arg category = categories == 0 || at % 5 == 0
                                 ? Arg{}
                                 : Arg{Arg::Kind::Number, {}, static_cast<int>(1 + at % categories)};
        // The names jump about, n0, n919, n838 and so on, so that their order is not that of
        // adding. Each run of 1,000 properties has 1,000 different names, and further ones repeat
        // them. The product stays near 103 million at most for the fills that StepMaker makes,
        // which an int holds.
        AddProperty({.Op = Op::AddProperty,
                     .Text = key,
                     .Name = L"n" + std::to_wstring(at * 7'919 % 1'000),
                     .A = {Arg::Kind::Text, L"v"},
                     .B = category});
    }
}

// Many entries at the end of one list: mostly keys of their own, some of them there several times, and the
// key that the step names every so often; now and then with a collection key.
void GridAgainstModel::FillMembers(plain::MemberList& list, const Step& step) {
    for (int at = 0; at < step.Number; ++at) {
        Step add{.Op = Op::AddMember, .Target = step.Target};
        // Entries 0, 7, 14, 21 get the numbers 0, 1, 2, 0 and so on, and thus repeat a few texts;
        // the others get their own number.
        add.Text = step.Text + std::to_wstring(at % 7 == 0 ? at % 3 : at);
        // Replaces the text of entries 5, 16, 27 and so on by the key that the step names.
        if (!step.Name.empty() && at % 11 == 5) add.Text = step.Name;
        // Entries 4, 13, 22 and so on get a collection key. The number in it keeps these apart,
        // since a repeated one would be refused.
        if (at % 9 == 4) add.A = {Arg::Kind::Text, step.Text + L"m" + std::to_wstring(at)};
        AddMember(list, add);
    }
}

std::string GridAgainstModel::Compare(bool whole) {
    m_Difference.clear();
    const std::vector<plain::Property>& properties = m_Model.Properties;
    Differ(m_Properties.Number(L"Count") == static_cast<long>(properties.size()), "Properties.Count");
    Differ(m_Categories.Number(L"Count") == static_cast<long>(m_Model.Categories.size()), "Categories.Count");
    // Looks at all places when asked to or when there are at most kWholeBelow. Otherwise it takes
    // the last one, where additions land, and six picked by a generator of its own, so that a
    // large grid can be compared often. Two picks may fall on the same place.
    const auto places = [&](size_t count, const auto& compare) {
        if (whole || count <= kWholeBelow) {
            for (size_t at = 0; at < count; ++at) compare(at);
        } else if (count > 0) {
            compare(count - 1);
            // m_Sample carries over from call to call, so later comparisons reach other places. It
            // is apart from the engine of StepMaker, so comparing does not change which steps
            // follow.
            for (int place = 0; place < 6; ++place)
                compare((m_Sample = m_Sample * 1'103'515'245 + 12'345) % count);
        }
    };
    places(properties.size(), [&](size_t at) {
        const plain::Property& expected = properties[at];
        const Scripted found = m_Properties.Child(L"Item", static_cast<int>(at + 1));
        Differ(found.Dispatch() == expected.Object.Get(),
               "property " + std::to_string(at + 1) + " is another");
        // Compared with the current Key, while the lookup below uses ListedKey: after a SetKey
        // step the property reports the new key but is still found under the old one.
        Differ(found.Text(L"Key") == expected.Key, "the Key of property " + ToAnsi(expected.ListedKey));
        Differ(found.Text(L"Category") == expected.Category, "the Category of " + ToAnsi(expected.ListedKey));
        Differ(found.Text(L"Value") == expected.Value, "the Value of " + ToAnsi(expected.ListedKey));
        Differ(m_Properties.Child(L"Item", expected.ListedKey).Dispatch() == expected.Object.Get(),
               "the property under " + ToAnsi(expected.ListedKey));
    });
    // Categories are few, so they are looked at one by one, whatever whole says.
    for (size_t at = 0; at < m_Model.Categories.size(); ++at) {
        const plain::Category& expected = m_Model.Categories[at];
        Differ(m_Categories.Child(L"Item", static_cast<int>(at + 1)).Dispatch() == expected.Object.Get(),
               "category " + std::to_string(at + 1) + " is another");
    }
    // Goes on until List gives null, and so takes in the lists kept from categories gone, which
    // must still answer.
    for (size_t target = 0; const plain::MemberList* list = m_Model.List(target); ++target) {
        const Scripted members(Variant(list->Object.Get()));
        Differ(members.Number(L"Count") == static_cast<long>(list->Entries.size()),
               "the count of list " + std::to_string(target));
        places(list->Entries.size(), [&](size_t at) {
            Differ(members.Text(L"Item", static_cast<int>(at + 1)) == list->Entries[at].Key,
                   "entry " + std::to_string(at + 1) + " of list " + std::to_string(target));
        });
    }
    // Each lookup above names an item that the model has, so any report is a difference. Taking
    // them here also keeps them out of the next step's comparison.
    const Texts reports = TakeReports();
    Differ(reports.empty(), "comparing made reports " + testing::PrintToString(reports));
    return m_Difference;
}

}  // namespace tolvan
