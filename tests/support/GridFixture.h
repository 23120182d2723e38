#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "TolvanPropertyList.h"
#include "host/Form.h"
#include "support/Reports.h"
#include "support/ScreenText.h"
#include "support/Scripted.h"
#include "support/UserInput.h"

namespace tolvan {

// The registered grid on a form of our container, seen only as a host and a user see it.
// It is 302 by 140 pixels in Tahoma 8.25: rows start at y = 1 and are 14 high, seven of them fit, the list
// ends at y = 100, and without a scroll bar the value column begins at x = 150.
class GridFixture : public testing::Test {
protected:
    enum class Mode { Run, Design };
    enum class More { None, Follow };
    using EventArguments = host::EventSink::Arguments;

    static constexpr Color kGridLine = 0xC0C0C0;
    static constexpr int RowMiddle(int row) { return 7 + 14 * row; }

    explicit GridFixture(Mode mode = Mode::Run);
    ~GridFixture() override;

    // The host's side. Items are named like their keys, and adding them leaves no events in the log.
    Scripted Add(const std::wstring& key, const Variant& value = L"", cPropertyAction action = cActionEdit,
                 const wchar_t* category = L"");
    // Adds "p0" to "p9", or "p00" to "p99" and so on, and updates.
    void AddRows(int count, const wchar_t* category = L"");
    // Shows, in categorized order: A (a1, a2), B closed (b1), C empty, D (d1).
    void AddCategories();
    Scripted Item(const wchar_t* key) const { return properties.Child(L"Item", key); }
    Scripted Category(const wchar_t* key) const { return categories.Child(L"Item", key); }
    std::wstring Value(const wchar_t* key) const { return Item(key).Text(L"Value"); }
    void Update() const { grid.Do(L"Update"); }
    // Selects the property and updates.
    void Select(const wchar_t* key) const;
    // The key of the selected property or category.
    std::wstring Selection() const;
    void Resize(int width, int height);
    // Takes the grid off the form and lets go of it.
    void Destroy();
    static void SetSilentError(bool silent);

    // The events since the last call, each like "KeyDown 65 0"; without MouseMove and the Cancel arguments.
    Texts TakeEvents() { return std::exchange(m_Events, {}); }
    // The same without the events of mouse and keyboard.
    Texts TakeItemEvents();
    // The events of a value that is changed.
    static Texts Changed(const std::wstring& key);
    void On(const wchar_t* event, std::function<void(EventArguments)> handler);
    void CancelAlways(const wchar_t* event);

    // The user's side. A part is a child window: "VS", "cmdCombo", "txtEdit" and so on.
    HWND Part(std::wstring_view name) const;
    bool Shown(std::wstring_view part) const { return IsWindowVisible(Part(part)); }
    Place PlaceOf(std::wstring_view part) const;
    std::wstring EditText() const;
    // Clicks into the text box, selects all of it and types.
    void Retype(std::wstring_view text) const;
    COLORREF Pixel(int x, int y) const { return ScreenPixel(window, x, y); }
    testing::AssertionResult ShowsText(const Place& place, const std::wstring& text,
                                       const TextLook& look = {}) const {
        return ScreenShowsText(window, place, text, look);
    }
    // Whether these names head the list, in the default colours.
    testing::AssertionResult ShowsRows(const Texts& names, More more = More::None) const;

    const ComPtr<host::Form> form = Make<host::Form>(L"Grid", 420, 360);
    ComPtr<host::Site> site;
    Scripted grid;
    Scripted properties;
    Scripted categories;
    HWND window = nullptr;

private:
    void Hear(const std::wstring& event, EventArguments arguments);

    Texts m_Events;
};

}  // namespace tolvan
