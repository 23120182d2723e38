#include "voDizevareVodi/editing/ValueEditor.h"

#include "platform/base/Numbers.h"
#include "platform/base/ScopedValue.h"
#include "platform/components/CommonDialog.h"
#include "platform/components/Evaluator.h"
#include "voDizevareVodi/Validity.h"
#include "voDizevareVodi/editing/ValueDialogs.h"

namespace tolvan {

ValueEditor::ValueEditor(Container& container, const Settings& settings, GridView& view, GridEvents& events)
    : m_Settings(settings),
      m_View(view),
      m_Editors(view.InPlace()),
      m_Events(events),
      m_DatePicker(container, view) {
    TextBox& box = m_Editors.txtEdit;
    box.KeyDown = [this](KeyEvent& key) { TextKeyDown(key); };
    box.KeyPress = [this](short& keyAscii) { TextKeyPress(keyAscii); };
    box.KeyUp = [this](KeyEvent& key) { m_Events.KeyUp(key); };
    box.MouseDown = [this](MouseEvent mouse) { TextMouseDown(mouse); };
    box.MouseMove = [this](MouseEvent mouse) { RelayMouse(&GridEvents::MouseMove, mouse); };
    box.MouseUp = [this](MouseEvent mouse) { RelayMouse(&GridEvents::MouseUp, mouse); };
    box.DblClick = [this] { OpenEditor(); };
    m_Editors.cboCombo.Click = [this](int index) { Choose(index); };
    m_Editors.cmdCombo.Click = [this] { DropDown(); };
    m_Editors.cmdDialog.Click = [this] { OpenEditor(); };
    m_View.Moving = [this] { Settle(); };
    m_View.Reordering = [this] { SetDateValue(); };
    // The calendar would hang below a button that has gone.
    m_View.EditorsLeft = [this] { Attempt([&] { m_DatePicker.Hide(); }); };
}

// The view outlives the editor, and may still be resized or painted.
ValueEditor::~ValueEditor() {
    m_View.Moving = Event<>::Handler();
    m_View.Reordering = Event<>::Handler();
    m_View.EditorsLeft = Event<>::Handler();
    CloseColorPopup(*this);
}

void ValueEditor::CreateComponents() {
    Attempt([&] { m_CommonDialog = CreateCommonDialog(); });
    Attempt([&] { m_ScriptControl = CreateEvaluator(); });
}

void ValueEditor::Select(const Row& row) {
    SetDateValue();
    if (row != m_View.Selected()) CloseColorPopup(*this);
    m_View.Select(row.IsListed() ? row : Row{});
}

void ValueEditor::ItemsRemoved() {
    const ComPtr<Property> selected = m_View.Selected().Property;
    m_View.ForgetRemovedItems();
    if (!selected || selected->IsListed()) return;
    CloseColorPopup(*this);
    if (selected->Action == cActionDate) Attempt([&] { m_DatePicker.Hide(); });
}

void ValueEditor::SetDateValue() {
    const ComPtr<Property> property = m_View.Selected().Property;
    if (!property || property->Action != cActionDate) return;
    Guarded(kGrid, L"SetDateValue", [&] {
        if (!m_DatePicker.Shown()) return;
        if (const std::optional<Variant> date = m_DatePicker.Close()) ChangeValue(property, *date);
        m_View.Draw();
    });
}

// The host can select without painting, which leaves the editors on the row before.
ComPtr<Property> ValueEditor::EditedProperty() const {
    return m_Editors.Subject() == m_View.Selected().Property ? m_Editors.Subject() : nullptr;
}

// Each step lets the host run, and it may remove the property. Whatever comes of it, what was typed has
// been taken, and its box shows the stored value at the next paint.
void ValueEditor::ChangeValue(const ComPtr<Property>& property, const Variant& value, bool readable) {
    if (property == m_Editors.Subject()) m_Editors.EndTyping();
    Guarded(kGrid, L"ChangeValue", [&] {
        Property& changed = *property.Get();
        if (!changed.IsListed() || m_Events.BeforePropertyChanged(changed)) return;
        const bool valid = readable && IsValidValue(changed.Action, changed.ExtendedText(cExValidity), value,
                                                    m_ScriptControl);
        if (!changed.IsListed()) return;
        if (!valid) return m_Events.InvalidValue(changed, value);
        changed.SetValue(value);
        m_Events.PropertyChanged(changed.Key());
    });
}

void ValueEditor::Commit(const ComPtr<Property>& property, const Variant& value, bool readable) {
    ChangeValue(property, value, readable);
    m_View.Draw();
}

void ValueEditor::SetNewValue() {
    const ComPtr<Property> property = EditedProperty();
    // The host's handlers may move the list, and the text must not be committed twice.
    if (!property || m_Committing) return;
    const ScopedValue committing(m_Committing, true);
    if (property->Action == cActionFont) return m_View.Draw();
    Guarded(kGrid, L"SetNewValue", [&] {
        const auto [value, readable] = TypedValue(*property.Get());
        Commit(property, value, readable);
    });
}

// The box shows a value formatted or in words, so text that was left alone means the value itself.
ValueEditor::Typed ValueEditor::TypedValue(const Property& property) const {
    if (m_Editors.TextIsUnchanged()) {
        // A value without a text form, which its box shows as nothing, stays as it is.
        const std::optional<std::wstring> text =
            property.Value.IsObject() ? std::nullopt : property.Value.TextForm();
        return {text ? Variant(*text) : property.Value};
    }
    const std::wstring text = m_Editors.txtEdit.Text();
    if (property.Action == cActionBoolean || property.Action == cActionEnum)
        return {ChoiceNamed(property, text)};
    if (property.Action != cActionColor) return {text};
    const std::optional<long> color =
        ColorFromText(text, ParseColorOptions(property.ExtendedText(cExColor)).Mode);
    return color ? Typed{std::to_wstring(*color)} : Typed{text, false};
}

// An entry can be typed by its caption or as its cell shows it; a value is taken as it is.
Variant ValueEditor::ChoiceNamed(const Property& property, const std::wstring& text) const {
    const ChoiceList choices(property.ExtendedText(cExEnumList));
    if (choices.Find(text)) return text;
    for (int index = 0; index < choices.Count(); ++index) {
        const std::wstring& value = choices.Value(index);
        if (text == choices.Text(index) ||
            text == DescribeValue(property, value, m_Settings.ShowValueBeforeEnumeration).Text)
            return value;
    }
    return text;
}

void ValueEditor::CommitTyping() {
    if (m_Editors.txtEdit.Visible() && m_Editors.WasTypedInto()) SetNewValue();
}

// As a click on another row does: a refused value does not stop the move.
void ValueEditor::Settle() {
    CommitTyping();
    SetDateValue();
}

void ValueEditor::EndTyping() {
    if (!m_Editors.txtEdit.Visible()) return;
    CommitTyping();
    m_Editors.HideText();
}

// The key that starts typing replaces the old text, as in any field that takes the focus from the keyboard.
bool ValueEditor::StartTyping() {
    if (m_Editors.txtEdit.HasFocus()) return false;
    // A selected row out of view has no editors until it is shown.
    if (const Row selected = m_View.Selected(); !EditedProperty() && selected.Property)
        m_View.ScrollIntoView(selected);
    if (!EditedProperty()) return false;
    m_Editors.txtEdit.SetVisible(true);
    m_Editors.txtEdit.TakeFocus();
    // Text that waited for its row goes on where the user left it.
    m_Editors.WasTypedInto() ? m_Editors.txtEdit.SelectEnd() : m_Editors.txtEdit.SelectAll();
    return true;
}

void ValueEditor::Type(wchar_t character) {
    if (!EditedProperty() || m_Editors.txtEdit.Locked()) return;
    m_Editors.txtEdit.ReplaceSelection(character == L'\b' ? std::wstring() : std::wstring{character});
}

// A substitute text stands for the value, which Delete empties; the value of other boxes is their text.
void ValueEditor::Delete() {
    const ComPtr<Property> property = EditedProperty();
    if (!property) return;
    if (!m_Editors.ShowsSubstitute()) return Type(L'\b');
    property->SetValue(L"");
    m_View.Draw();
}

void ValueEditor::CancelTyping() {
    if (EditedProperty()) m_Editors.RestoreText();
}

void ValueEditor::TextKeyDown(KeyEvent& key) {
    const ComPtr<Property> property = EditedProperty();
    m_Events.KeyDown(key);
    if (key.KeyCode == VK_ESCAPE) CancelTyping();
    if (!m_Editors.ShowsSubstitute()) return;
    if (std::exchange(key.KeyCode, 0) == VK_DELETE && property && property == EditedProperty()) Delete();
}

void ValueEditor::TextKeyPress(short& keyAscii) {
    m_Events.KeyPress(keyAscii);
    if (m_Editors.ShowsSubstitute()) keyAscii = 0;
    if (keyAscii != VK_RETURN) return;
    keyAscii = 0;
    SetNewValue();
}

void ValueEditor::RelayMouse(void (GridEvents::*raise)(MouseEvent&), MouseEvent mouse) {
    mouse.X += static_cast<float>(m_Editors.txtEdit.Left());
    mouse.Y += static_cast<float>(m_Editors.txtEdit.Top());
    (m_Events.*raise)(mouse);
}

// The box that the first press of a double click put under the pointer takes the second one.
void ValueEditor::TextMouseDown(const MouseEvent& mouse) {
    const std::optional<SelectingPress> first = std::exchange(m_SelectingPress, std::nullopt);
    const MessageStamp second = MessageStamp::OfCurrent();
    RelayMouse(&GridEvents::MouseDown, mouse);
    if (!first || mouse.Button != kLeftButton || first->Selected != EditedProperty()) return;
    if (second.IsDoubleClickWith(first->Stamp)) OpenEditor();
}

void ValueEditor::PressedToSelect() {
    m_SelectingPress = SelectingPress{m_View.Selected().Property, m_View.LeftPress()};
}

void ValueEditor::Choose(int index) {
    const ComPtr<Property> property = EditedProperty();
    if (property && index < m_Editors.Choices().Count()) Commit(property, m_Editors.Choices().Value(index));
}

void ValueEditor::DropDown() {
    Guarded(kGrid, L"cmdCombo_Click", [&] {
        const ComPtr<Property> property = m_View.Selected().Property;
        if (!property) throw Failure(kObjectNotSet);
        if (property->Action == cActionDate) return OpenEditor();
        if (property->Action != cActionColor) return EditedProperty() ? m_Editors.cboCombo.Open() : void();
        const short sources = ParseColorOptions(property->ExtendedText(cExColor)).Colors;
        OpenColorPopup(*this, {m_Editors.cmdCombo.ScreenRect(), sources, m_Settings.ColorPaletteFile,
                               Narrow<short>(m_Settings.ColorStyle)});
    });
}

void ValueEditor::OpenEditor() {
    const ComPtr<Property> property = m_View.Selected().Property;
    if (!property) return;
    Guarded(kGrid, L"txtEdit_DblClick", [&] {
        switch (property->Action) {
            case cActionBoolean:
            case cActionEnum: return ChooseNext(property);
            case cActionFile:
            case cActionPicture: return EditFile(property);
            case cActionFolder: return EditFolder(property);
            case cActionFont: return EditFont(property);
            case cActionDate: return m_DatePicker.ShowBelow(m_Editors.cmdCombo.ScreenRect());
            case cActionColor: return DropDown();
            case cActionCustomDialog: return m_Events.ButtonClick(property->Key());
            default: return;
        }
    });
}

void ValueEditor::ChooseNext(const ComPtr<Property>& property) {
    const ChoiceList choices(property->ExtendedText(cExEnumList));
    if (choices.Empty()) return;
    Commit(property, choices.Value((CurrentChoice(*property.Get(), choices) + 1) % choices.Count()));
    if (m_View.Contains(GetFocus())) m_View.TakeFocus();
}

void ValueEditor::EditFile(const ComPtr<Property>& property) {
    const LateBound dialog = m_CommonDialog;
    if (!dialog) return;
    if (const auto path = AskForFile(dialog, *property.Get())) Commit(property, *path);
}

void ValueEditor::EditFolder(const ComPtr<Property>& property) {
    if (const auto folder = AskForFolder(*property.Get())) ChangeValue(property, *folder);
    m_View.Draw();
}

// A font is stored without the change events.
void ValueEditor::EditFont(const ComPtr<Property>& property) {
    const LateBound dialog = m_CommonDialog;
    if (!dialog) return;
    if (const auto font = AskForFont(dialog, *property.Get(), m_Settings.Font)) {
        property->SetValue(*font);
        m_View.Draw();
    }
}

void ValueEditor::PickColor(long color) {
    const auto alive = m_View.KeepAlive();
    if (const ComPtr<Property> property = m_View.Selected().Property) Commit(property, color);
}

Variant ValueEditor::ColorDialogFlags() {
    const ComPtr<Property> property = m_View.Selected().Property;
    return property ? property->Details().ExtendedParams[cExFlags] : Variant();
}

}  // namespace tolvan
