/*
 * Wraps a one-line EDIT window, which itself holds the text and the selection; only the locked
 * flag is kept here. Calls go out as messages through Send, and EN_CHANGE comes back through
 * OnCommand as Change.
 */
#include "platform/ui/TextBox.h"

#include <utility>

namespace tolvan {

TextBox::TextBox(Control& parent, const Source& source, std::wstring name)
    : SystemControl(parent, source, std::move(name),
                    {.Visible = false,
                     .DoubleClicks = true,
                     .Window = WS_CHILD | ES_AUTOHSCROLL,
                     .SystemClass = L"EDIT"}) {
    // Zero lifts the default limit of 32,767 typed characters.
    Send(EM_SETLIMITTEXT, 0);
}

std::wstring TextBox::Text() const {
    // The extra place is for the null that WM_GETTEXT writes. Its result leaves the null out and
    // so trims the text; without a window it is 0 and the text is empty.
    std::wstring text(Send(WM_GETTEXTLENGTH) + 1, L'\0');
    text.resize(Send(WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    return text;
}

void TextBox::SetText(const std::wstring& text) {
    // Sending an equal text would move the caret and raise Change for nothing.
    if (text != Text()) Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void TextBox::ReplaceSelection(const std::wstring& text) {
    // TRUE lets the user undo the replacement.
    Send(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
}

void TextBox::SelectAll() { Send(EM_SETSEL, 0, -1); }

void TextBox::SelectEnd() {
    const LRESULT length = Send(WM_GETTEXTLENGTH, 0, 0);
    Send(EM_SETSEL, length, length);
}

void TextBox::SelectAllSoon() const { PostMessageW(hwnd(), EM_SETSEL, 0, -1); }

void TextBox::SetLocked(bool locked) {
    if (std::exchange(m_Locked, locked) != locked) Send(EM_SETREADONLY, locked);
}

void TextBox::Render(Surface& target, int x, int y) const {
    Surface box(Width(), Height());
    box.Clear(BackColor());
    box.SetFont(Image().CurrentFont());
    // DT_NOPREFIX draws an ampersand as it is instead of underlining the next character.
    box.Text(Text(), {0, 0, Width(), Height()}, DT_SINGLELINE | DT_NOPREFIX, ForeColor());
    target.Draw(box, x, y);
}

// A new font brings margins of its own.
void TextBox::OnFontChanged() { Send(EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, 0); }

void TextBox::OnCommand(WORD code) {
    if (code == EN_CHANGE) Change();
}

}  // namespace tolvan
