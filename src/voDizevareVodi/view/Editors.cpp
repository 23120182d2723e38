/*
 * Keeps a text box, a drop list and two buttons over the selected property's value cell. A paint
 * that shows the cell calls Place and one that does not calls Remove, and both have to spare text
 * that is typed but not committed. The typing state turns to Typed on a change in the box and to
 * Done in EndTyping; refilling, restoring or giving up the text resets it. While a row with typed
 * text is out of view, m_Waiting remembers whose text the hidden box holds.
 */
#include "voDizevareVodi/view/Editors.h"

namespace tolvan {
namespace {

void SetUp(vnButton& button, const wchar_t* caption, short alignment, const Font& font) {
    constexpr int kSize = 17;
    button.SetVisible(false);
    button.SetCaption(caption);
    button.SetCaptionAlign(alignment);
    button.SetFont(font);
    button.SetSize(kSize, kSize);
}

}  // namespace

Editors::Editors(Control& grid)
    : txtEdit(grid, kGrid, L"txtEdit"),
      cboCombo(grid, kGrid, L"cboCombo"),
      cmdCombo(grid, L"cmdCombo"),
      cmdDialog(grid, L"cmdDialog") {
    constexpr short kCentre = 4;
    constexpr short kBottomLeft = 6;
    SetUp(cmdCombo, L"6", kCentre, Font(L"Marlett", 9, true, SYMBOL_CHARSET));  // Marlett's downward arrow.
    SetUp(cmdDialog, L"...", kBottomLeft, Font(L"Tahoma", 9));
    txtEdit.Change = [this] { m_Typing = Typing::Typed; };
}

void Editors::SetFont(const Font& font) {
    txtEdit.SetFont(font);
    cboCombo.SetFont(font);
}

void Editors::SetColors(Color fore, Color back) {
    txtEdit.SetColors(fore, back);
    cboCombo.SetColors(fore, back);
    cmdCombo.SetCornerColor(back);
    cmdDialog.SetCornerColor(back);
}

void Editors::SetColorStyle(short style) {
    cmdCombo.SetColorStyle(style);
    cmdDialog.SetColorStyle(style);
}

// Null means an action without a button, and Place then gives the text box the whole cell.
vnButton* Editors::ButtonFor(cPropertyAction action) {
    switch (action) {
        case cActionBoolean:
        case cActionEnum:
        case cActionDate:
        case cActionColor: return &cmdCombo;
        case cActionFile:
        case cActionFolder:
        case cActionFont:
        case cActionPicture:
        case cActionCustomDialog: return &cmdDialog;
        default: return nullptr;
    }
}

void Editors::Place(const EditorSite& site, bool showValueBeforeEnumeration) {
    const Property& property = *site.Item.Get();
    const auto [left, top, right, bottom] = site.Bounds;
    vnButton* const button = ButtonFor(property.Action);
    // The button takes its width from the cell's right end: with the edge at 200 and a button 17
    // wide, the text ends at 183. A cell too narrow for that is refused before anything has
    // changed.
    const long textRight = right - (button ? button->Width() : 0);
    if (textRight < left) throw Failure(kInvalidPropertyValue);

    if (site.Item != m_Subject) cboCombo.Close();
    const bool choice = property.Action == cActionBoolean || property.Action == cActionEnum;
    // For other actions the list is emptied, so that no choices of the former property linger.
    m_Choices = choice ? ChoiceList(property.ExtendedText(cExEnumList)) : ChoiceList();
    cboCombo.SetItems(ChoiceTexts(property, m_Choices, showValueBeforeEnumeration),
                      choice ? CurrentChoice(property, m_Choices) : 0);
    if (choice) cboCombo.PlaceAbove(left - 2, bottom, right - left + 2);

    const bool ended = m_Typing == Typing::Done;
    // Typed text survives if the visible box already stands on this property, or if the property
    // was waiting for its row. This has to be settled before m_Waiting and m_Subject are
    // overwritten.
    const bool keep = m_Typing == Typing::Typed &&
                      ((site.Item == m_Subject && txtEdit.Visible()) || site.Item == m_Waiting);
    m_Waiting = nullptr;
    const ComPtr<Property> former = std::exchange(m_Subject, site.Item);
    m_Substitute = site.Cell.Substitute;
    txtEdit.SetLocked(m_Substitute || IsLocked(property));
    if (keep) {
        m_PlacedText = site.Cell.Text;  // The value may have changed meanwhile, and Escape shows it.
    } else {
        txtEdit.SetText(site.Cell.Text);
        // Read back from the box, so that TextIsUnchanged compares two texts that the box itself
        // returned.
        m_PlacedText = txtEdit.Text();
        // Comes after SetText, as a Change raised by that would mark the box as typed into.
        m_Typing = Typing::None;
    }
    // The next key replaces what the box now shows, as the key that starts typing does: on a row that the
    // arrows have moved to, and after typed text was committed or refused.
    if (txtEdit.HasFocus() && (site.Item != former || ended)) txtEdit.SelectAllSoon();
    txtEdit.Move(left, top, textRight - left, bottom - top);
    txtEdit.SetVisible(true);

    if (button) button->Move(textRight, top, button->Width(), bottom - top);
    cmdCombo.SetVisible(button == &cmdCombo);
    cmdDialog.SetVisible(button == &cmdDialog);
}

// Text typed into a row that a paint took out of view waits in the hidden box until the row comes back.
void Editors::Remove() {
    // A second removal in a row finds no subject and leaves the waiting property as it was.
    if (ComPtr<Property> former = std::exchange(m_Subject, nullptr); former && m_Typing == Typing::Typed)
        m_Waiting = std::move(former);
    // A property that is no longer listed has no row to come back, so its text is given up.
    if (m_Waiting && !m_Waiting->IsListed()) m_Waiting = nullptr;
    cboCombo.SetItems({}, 0);
    if (m_Waiting) {
        // Only hidden: HideText would also reset the typing state, by which Place knows that the
        // text is to be kept.
        txtEdit.SetVisible(false);
    } else {
        HideText();
    }
    cmdCombo.SetVisible(false);
    cmdDialog.SetVisible(false);
}

void Editors::HideText() {
    m_Typing = Typing::None;
    txtEdit.SetVisible(false);
}

void Editors::RestoreText() {
    txtEdit.SetText(m_PlacedText);
    txtEdit.SelectAll();
    m_Typing = Typing::None;
}

void Editors::ForgetWaitingText() {
    // With nothing waiting, the typing state belongs to the box in view and must stay.
    if (std::exchange(m_Waiting, nullptr)) m_Typing = Typing::None;
}

void Editors::EndTyping() {
    // Done rather than None, so that the next placing refills the box and selects its text even on
    // the same property.
    if (m_Typing == Typing::Typed) m_Typing = Typing::Done;
}

}  // namespace tolvan
