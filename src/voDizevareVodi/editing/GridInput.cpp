#include "voDizevareVodi/editing/GridInput.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/Numbers.h"
#include "platform/ui/MessagePump.h"

namespace tolvan {
namespace {

bool Within(double value, long first, long last) { return value >= first && value <= last; }

// Shift, Ctrl and Alt only change what the key after them types; AltGr comes as Ctrl and Alt.
bool IsModifier(short keyCode) { return keyCode == VK_SHIFT || keyCode == VK_CONTROL || keyCode == VK_MENU; }

// The first row of the last paint that the user can still act on and that passes the test.
const PaintedRow* FindPainted(const GridView& view, auto&& test) {
    const auto rows = view.PaintedRows();
    const auto found =
        std::ranges::find_if(rows, [&](const PaintedRow& row) { return row.Item.IsListed() && test(row); });
    return found == rows.end() ? nullptr : &*found;
}

}  // namespace

GridInput::GridInput(const Settings& settings, GridView& view, ValueEditor& editor, GridEvents& events)
    : m_Settings(settings), m_View(view), m_Editor(editor), m_Events(events) {
    view.MouseDown = [this](MouseEvent mouse) { MouseDown(mouse); };
    view.MouseMove = [this](MouseEvent mouse) { MouseMove(mouse); };
    view.MouseUp = [this](MouseEvent mouse) { m_Events.MouseUp(mouse); };
    view.Click = [this] { m_Events.Click(); };
    view.DblClick = [this] { DblClick(); };
    view.KeyDown = [this](KeyEvent& key) { KeyDown(key); };
    view.KeyPress = [this](short& keyAscii) { KeyPress(keyAscii); };
    view.KeyUp = [this](KeyEvent& key) { m_Events.KeyUp(key); };
    view.Scroll = [this] { m_Events.Scroll(); };
}

void GridInput::MouseDown(MouseEvent mouse) {
    m_Editor.EndTyping();
    m_Events.MouseDown(mouse);
    m_Settings.Categorized() ? PressCategorized(mouse) : PressAlphabetical(mouse);
}

void GridInput::PressAlphabetical(const MouseEvent& mouse) {
    // Only a row of the last paint: one below it may lie under the list's bottom line.
    const double shown = std::floor((mouse.Y - 1.0) / m_View.CurrentLayout().ItemHeight());
    const auto painted = m_View.PaintedRows();
    if (!Within(shown, 0, Narrow<long>(painted.size()) - 1)) return;
    const Row row = painted[static_cast<size_t>(shown)].Item;
    if (row.IsListed() && row.Enabled()) SelectByMouse(row, static_cast<size_t>(shown));
}

void GridInput::PressCategorized(const MouseEvent& mouse) {
    const PaintedRow* hit = FindPainted(
        m_View, [&](const PaintedRow& row) { return Within(mouse.Y, row.Bounds.Y1, row.Bounds.Y2); });
    if (!hit || !hit->Item.Enabled()) return;
    const Row row = hit->Item;
    if (Within(mouse.X, hit->Bounds.X1, hit->Bounds.X2)) {
        SelectByMouse(row, static_cast<size_t>(hit - m_View.PaintedRows().data()));
    } else if (row.Category && mouse.X <= kLeftMargin) {
        row.Category->SetOpened(!row.Category->Opened());
        ShowNewState();
    }
}

// A row that is shown twice is walked from where the user picked it.
void GridInput::SelectByMouse(const Row& row, size_t shown) {
    m_View.AllRows().Picked(static_cast<size_t>(m_View.TopRow()) + shown);
    const bool cancelled = row.Category ? m_Events.CategorySelect(row.Category->ListedKey())
                                        : m_Events.PropertySelect(row.Property->ListedKey());
    if (cancelled) return;
    m_Editor.Select(row);
    m_View.Draw();
    if (row.Property) m_Editor.PressedToSelect();
}

void GridInput::MouseMove(MouseEvent mouse) {
    m_Events.MouseMove(mouse);
    m_MouseX = RoundHalfEven(mouse.X);
    if (!m_Settings.OfficeButtons) return;
    const PaintedRow* hot = FindPainted(m_View, [&](const PaintedRow& row) {
        const auto [x, y] = row.Glyph;
        return row.Item.Category && Within(mouse.X, x, x + kGlyphSize) && Within(mouse.Y, y, y + kGlyphSize);
    });
    m_View.SetHotGlyph(hot ? hot->Item : Row{});
}

void GridInput::DblClick() {
    const bool besideGlyphs = m_MouseX > kLeftMargin;
    const Row row = m_View.Selected();
    if (row.Property && (besideGlyphs || !m_Settings.Categorized())) m_Editor.OpenEditor();
    if (!row.Category || !besideGlyphs) return;

    Category& category = *row.Category.Get();
    if (m_Events.BeforeCategoryStateChanged(category.Key(), category.Opened()) || !category.IsListed())
        return;
    category.SetOpened(!category.Opened());
    m_Events.CategoryStateChanged(category.Key(), category.Opened());
    ShowNewState();
}

// A category has been opened or closed.
void GridInput::ShowNewState() {
    if (m_Settings.Categorized()) m_View.CheckForCategories();
    m_View.Draw();
}

void GridInput::KeyDown(KeyEvent& key) {
    m_TypingStarted = false;
    m_Events.KeyDown(key);
    if (key.KeyCode == 0 || m_View.InPlace().cboCombo.IsOpen()) return;

    if (key.KeyCode != VK_UP && key.KeyCode != VK_DOWN) return StartTyping(key);
    const int direction = key.KeyCode == VK_UP ? -1 : 1;
    if (!m_View.AllRows().Step(m_View.Selected(), direction, false)) return;
    m_Editor.Settle();
    // The host has had its say, and may have changed the rows.
    if (const Row to = m_View.AllRows().Step(m_View.Selected(), direction)) {
        m_Editor.Select(to);
        m_View.Draw();
    }
}

// The key went to the grid, so the box that it now focuses gets its character from here. Bringing the row
// into view repaints the scroll bar, which would let the keys behind this one in before the box is ready for
// them.
void GridInput::StartTyping(KeyEvent& key) {
    if (IsModifier(key.KeyCode)) return;
    {
        const HeldMessages held;
        m_TypingStarted = m_Editor.StartTyping();
    }
    if (!m_TypingStarted) return;
    if (key.KeyCode == VK_ESCAPE) m_Editor.CancelTyping();
    if (key.KeyCode == VK_DELETE) m_Editor.Delete();
    // A button that had the focus would stay pressed, since the release now goes to the text box.
    if (key.KeyCode == VK_SPACE) key.KeyCode = 0;
}

void GridInput::KeyPress(short& keyAscii) {
    constexpr wchar_t kDelete = 0x7F;
    const bool missesBox = std::exchange(m_TypingStarted, false);
    m_Events.KeyPress(keyAscii);
    const auto character = static_cast<wchar_t>(keyAscii);
    if (missesBox && (character >= L' ' || character == L'\b') && character != kDelete)
        m_Editor.Type(character);
}

}  // namespace tolvan
