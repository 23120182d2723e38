#pragma once

#include <string>

#include "platform/ui/DropList.h"
#include "platform/ui/TextBox.h"
#include "voDizevareVodi/view/ListPainter.h"
#include "widgets/vnButton.h"

namespace tolvan {

// The controls that lie over the selected property's value cell, and what they were filled from.
class Editors {
public:
    explicit Editors(Control& grid);

    void SetFont(const Font& font);
    void SetColors(Color fore, Color back);
    void SetColorStyle(short style);

    // Puts them over the cell and fills them anew, except for text that was typed into this property's box
    // and is neither committed nor cancelled: that stays whatever the host repaints or changes.
    void Place(const EditorSite& site, bool showValueBeforeEnumeration);
    void Remove();

    // The property that they were placed for, if any. What the user enters is meant for no other.
    const ComPtr<Property>& Subject() const { return m_Subject; }
    const ChoiceList& Choices() const { return m_Choices; }
    bool ShowsSubstitute() const { return m_Substitute; }
    bool WasTypedInto() const { return m_Typing == Typing::Typed; }
    bool TextIsUnchanged() const { return txtEdit.Text() == m_PlacedText; }
    // Hides the text box alone, and forgets that it was typed into.
    void HideText();
    // Shows the text that the box was filled with again, all of it selected, as if nothing had been typed.
    void RestoreText();
    // A value is being committed to the property, so the next placing fills the box with what is stored.
    void EndTyping();
    // Drops the text that waits for its row to come back into view, as the selection moves away from it.
    void ForgetWaitingText();

    TextBox txtEdit;
    DropList cboCombo;
    vnButton cmdCombo;
    vnButton cmdDialog;

private:
    // Done: typed text has gone to the change path, and the next key replaces what the box then shows.
    enum class Typing { None, Typed, Done };

    vnButton* ButtonFor(cPropertyAction action);

    ComPtr<Property> m_Subject;
    ComPtr<Property> m_Waiting;  // Whose typed text the hidden box holds while its row is out of view.
    ChoiceList m_Choices;
    std::wstring m_PlacedText;
    bool m_Substitute = false;
    Typing m_Typing = Typing::None;
};

}  // namespace tolvan
