/*
 * Embeds the registered grid control in a test form and gives tests short ways to fill it, work it
 * with mouse and keyboard, and read what it shows. The constructor builds from the outside in:
 * form, grid, site, then window and collections. Events from the site pass through Hear into a log
 * of text lines, which tests take and compare. Parts of the grid are found by name among its child
 * windows.
 */
#include "support/GridFixture.h"

#include <stdexcept>

#include "support/Dialogs.h"

namespace tolvan {
namespace {

RECT BoundsOf(int width, int height) { return {10, 10, 10 + width, 10 + height}; }

// The window text of an edit or combo box is what the user typed, so these two go by their class,
// in whatever case it is spelled.
std::wstring NameOfPart(HWND part) {
    wchar_t windowClass[32]{};
    GetClassNameW(part, windowClass, std::size(windowClass));
    if (lstrcmpiW(windowClass, L"EDIT") == 0) return L"txtEdit";
    if (lstrcmpiW(windowClass, L"COMBOBOX") == 0) return L"cboCombo";
    return WindowText(part);
}

// Searches depth first, so the children of a window come before its next sibling and the first
// match wins.
HWND FindPart(HWND parent, std::wstring_view name) {
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (NameOfPart(child) == name) return child;
        if (HWND inner = FindPart(child, name)) return inner;
    }
    return nullptr;
}

std::wstring Described(const Variant& argument) {
    if (argument.vt == VT_BOOL) return argument.ToBool() ? L"True" : L"False";
    return argument.IsObject() ? Scripted(argument).Text(L"Key") : argument.ToText();
}

}  // namespace

GridFixture::GridFixture(Mode mode) {
    // The grid begins at 10, 10, so the pointer rests on the form beside it and not on a row.
    user::MoveTo(form->hwnd(), 1, 1);
    grid = Scripted(Variant(LateBound::Create(L"TolvanPropertyList.voDizevareVodi").Dispatch()));
    if (!grid) throw std::runtime_error("the library is not registered");
    site = form->Embed(grid.Dispatch(), BoundsOf(302, 140), {.UserMode = mode == Mode::Run});
    site->Events().OnAny = std::bind_front(&GridFixture::Hear, this);
    window = site->Window();
    properties = grid.Child(L"Properties");
    categories = grid.Child(L"Categories");
    DrainMessages();
}

GridFixture::~GridFixture() {
    // Stops at once with a clear reason, where the lines below would call into nothing.
    form->Close();
    // The switch belongs to the library and not to this grid, so a test that set it would silence
    // the next one.
    SetSilentError(false);
}

void GridFixture::Resize(int width, int height) { site->Move(BoundsOf(width, height)); }

void GridFixture::Destroy() {
    site->Close();
    // Only this reference is let go; properties and categories still hold theirs.
    grid = {};
}

Scripted GridFixture::Add(const std::wstring& key, const Variant& value, cPropertyAction action,
                          const wchar_t* category) {
    const size_t logged = m_Events.size();
    Scripted property = properties.Child(L"Add", key, key, value, L"", action, category);
    // Cuts off only what the addition itself logged: with 2 events before and 3 during it, the
    // first 2 remain.
    m_Events.resize(logged);
    return property;
}

void GridFixture::AddRows(int count, const wchar_t* category) {
    // Numbers are padded to the width of the last one, so that order by text is order by number:
    // 12 rows run from p00 to p11, 10 rows from p0 to p9.
    const size_t digits = std::to_wstring(count - 1).size();
    for (int index = 0; index < count; ++index) {
        const std::wstring number = std::to_wstring(index);
        Add(L'p' + std::wstring(digits - number.size(), L'0') + number, L"", cActionEdit, category);
    }
    Update();
    TakeEvents();
}

void GridFixture::AddCategories() {
    for (const std::wstring key : {L"D", L"B", L"A", L"C"}) categories.Do(L"Add", key, key, key != L"B");
    // C stays empty, and a2 is added before a1, so sorting by name and the order of adding give
    // different pictures.
    for (const auto& [key, category] : {std::pair{L"d1", L"D"}, {L"a2", L"A"}, {L"b1", L"B"}, {L"a1", L"A"}})
        Add(key, L"", cActionEdit, category);
    grid.Put(L"OrderStyle", cCategorical);
    TakeEvents();
}

void GridFixture::Select(const wchar_t* key) const {
    grid.Do(L"SelectProperty", key);
    Update();
}

std::wstring GridFixture::Selection() const {
    std::wstring keys;
    for (const wchar_t* member : {L"SelectedProperty", L"SelectedCategory"}) {
        if (const Scripted item = grid.Child(member)) keys += item.Text(L"Key");
    }
    return keys;
}

// The library has a switch of its own, apart from the one in the code that the tests link.
void GridFixture::SetSilentError(bool silent) {
    LateBound::Create(L"TolvanPropertyList.Error").Put(L"SilentError", silent);
}

void GridFixture::Hear(const std::wstring& event, EventArguments arguments) {
    std::wstring line = event;
    for (const VARIANT& argument : arguments) {
        // Flags that a handler may set through a reference are left out of the line, so it names
        // only the event and its subject.
        if (argument.vt != (VT_BYREF | VT_BOOL)) line += L' ' + Described(argument);
    }
    if (event != L"MouseMove") m_Events.push_back(line);
}

Texts GridFixture::TakeItemEvents() {
    Texts events = TakeEvents();
    // Click must match whole, so an event whose name merely contains it stays.
    std::erase_if(events, [](const std::wstring& event) {
        return event.starts_with(L"Mouse") || event.starts_with(L"Key") || event == L"Click";
    });
    return events;
}

Texts GridFixture::Changed(const std::wstring& key) {
    return {L"BeforePropertyChanged " + key, L"PropertyChanged " + key};
}

void GridFixture::On(const wchar_t* event, std::function<void(EventArguments)> handler) {
    site->Events().On[event] = std::move(handler);
}

void GridFixture::CancelAlways(const wchar_t* event) {
    // The flag is the last argument and is written through its pointer. This works only for events
    // that end in such a reference.
    On(event, [](EventArguments arguments) { *arguments.back().pboolVal = VARIANT_TRUE; });
}

HWND GridFixture::Part(std::wstring_view name) const {
    HWND part = FindPart(window, name);
    // A missing part fails the test but does not stop it, and the caller goes on with null.
    EXPECT_NE(part, nullptr) << std::wstring(name);
    return part;
}

Place GridFixture::PlaceOf(std::wstring_view part) const {
    RECT rect{};
    GetWindowRect(Part(part), &rect);
    POINT corner{rect.left, rect.top};
    // Only the corner needs converting from the screen to the grid's window; width and height are
    // the same in both.
    ScreenToClient(window, &corner);
    return {corner.x, corner.y, rect.right - rect.left, rect.bottom - rect.top};
}

std::wstring GridFixture::EditText() const {
    // The marker keeps a hidden box apart from a visible one that is empty.
    return Shown(L"txtEdit") ? WindowText(Part(L"txtEdit")) : L"(hidden)";
}

void GridFixture::Retype(std::wstring_view text) const {
    user::Click(Part(L"txtEdit"), 5, 5);
    // Selects the whole text so that typing replaces it. The click has to come first, since it
    // would undo the selection.
    SendMessageW(Part(L"txtEdit"), EM_SETSEL, 0, -1);
    user::Type(text);
}

testing::AssertionResult GridFixture::ShowsRows(const Texts& names, More more) const {
    constexpr size_t kWholeRows = 7;
    const int left = grid.Number(L"OrderStyle") == cAlphabetical ? 2 : 17;
    // Unless more rows may follow, all 7 are looked at, and those past the names must be empty:
    // with 2 names, the rows 2 to 6.
    for (size_t row = 0; row < (more == More::Follow ? names.size() : kWholeRows); ++row) {
        // Rows lie 14 apart and are 13 high, so row 3 begins at 1 + 42 = 43.
        const Place place{left, 1 + 14 * static_cast<long>(row), 70, 13};
        const std::wstring name = row < names.size() ? names[row] : L"";
        const auto plain = ShowsText(place, name);
        // A row may also appear in the second pair of colours. If neither fits, the result of the
        // first attempt is returned, so the message speaks of the plain colours.
        if (!plain && !ShowsText(place, name, {kWhite, 0xC56A31})) return plain;
    }
    return testing::AssertionSuccess();
}

}  // namespace tolvan
