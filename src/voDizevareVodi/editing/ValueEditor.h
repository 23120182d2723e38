#pragma once

#include "colorpopup/ColorPopup.h"
#include "voDizevareVodi/GridEvents.h"
#include "voDizevareVodi/editing/DatePicker.h"
#include "voDizevareVodi/view/GridView.h"

namespace tolvan {

// Takes what the user enters to the selected property: editor -> ChangeValue -> Property -> paint.
// It also moves the selection, because that ends the edits under way.
class ValueEditor final : private ColorTarget {
public:
    ValueEditor(Container& container, const Settings& settings, GridView& view, GridEvents& events);
    ~ValueEditor();
    ValueEditor(const ValueEditor&) = delete;
    ValueEditor& operator=(const ValueEditor&) = delete;

    // At run time only.
    void CreateComponents();
    void SetMonthView() { m_DatePicker.SetMonthView(m_Settings.MonthView); }

    // Takes a picked date over, then selects the row, or none. Paints nothing.
    void Select(const Row& row);
    void ItemsRemoved();
    // Takes a date that the user has picked in the calendar over, and closes it.
    void SetDateValue();

    // Opens the editor of the selected property's kind.
    void OpenEditor();
    // The mouse press being handled has selected a property, and put the text box where the next one falls.
    void PressedToSelect();
    // Commits what the user has typed or picked, before the editors move on.
    void Settle();
    // Commits typed text and hides the text box.
    void EndTyping();
    // Shows and focuses the text box, and first brings its row into view; false when the box had the focus
    // already or the selected row cannot be shown.
    bool StartTyping();
    // What the key that started typing does in the box.
    void Type(wchar_t character);
    void Delete();
    void CancelTyping();

private:
    // A value that is not `readable`, such as a colour text that names no colour, is invalid whatever the
    // rule.
    struct Typed {
        Variant Value;
        bool Readable = true;
    };

    ComPtr<Property> EditedProperty() const;
    void ChangeValue(const ComPtr<Property>& property, const Variant& value, bool readable = true);
    void Commit(const ComPtr<Property>& property, const Variant& value, bool readable = true);
    void SetNewValue();
    void CommitTyping();
    Typed TypedValue(const Property& property) const;
    Variant ChoiceNamed(const Property& property, const std::wstring& text) const;

    void TextKeyDown(KeyEvent& key);
    void TextKeyPress(short& keyAscii);
    void RelayMouse(void (GridEvents::*raise)(MouseEvent&), MouseEvent mouse);
    void TextMouseDown(const MouseEvent& mouse);
    void Choose(int index);
    void DropDown();

    void ChooseNext(const ComPtr<Property>& property);
    void EditFile(const ComPtr<Property>& property);
    void EditFolder(const ComPtr<Property>& property);
    void EditFont(const ComPtr<Property>& property);

    void PickColor(long color) override;
    Variant ColorDialogFlags() override;

    const Settings& m_Settings;
    GridView& m_View;
    Editors& m_Editors;
    GridEvents& m_Events;
    DatePicker m_DatePicker;
    LateBound m_CommonDialog;
    LateBound m_ScriptControl;

    struct SelectingPress {
        ComPtr<Property> Selected;
        MessageStamp Stamp;
    };
    std::optional<SelectingPress> m_SelectingPress;
    bool m_Committing = false;
};

}  // namespace tolvan
