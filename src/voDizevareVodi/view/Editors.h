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

    // Puts them over the cell and fills them anew; text that was typed is dropped unless `keepTypedText`
    // and the cell is the one it was typed into.
    void Place(const EditorSite& site, bool showValueBeforeEnumeration, bool keepTypedText = false);
    void Remove();

    // The property that they were placed for, if any. What the user enters is meant for no other.
    const ComPtr<Property>& Subject() const { return m_Subject; }
    const ChoiceList& Choices() const { return m_Choices; }
    bool ShowsSubstitute() const { return m_Substitute; }
    bool WasTypedInto() const { return m_Typed; }
    bool TextIsUnchanged() const { return txtEdit.Text() == m_PlacedText; }
    // Hides the text box alone, and forgets that it was typed into.
    void HideText();
    // Shows the text that the box was filled with again, all of it selected, as if nothing had been typed.
    void RestoreText();

    TextBox txtEdit;
    DropList cboCombo;
    vnButton cmdCombo;
    vnButton cmdDialog;

private:
    vnButton* ButtonFor(cPropertyAction action);

    ComPtr<Property> m_Subject;
    ChoiceList m_Choices;
    std::wstring m_PlacedText;
    bool m_Substitute = false;
    bool m_Typed = false;
};

}  // namespace tolvan
