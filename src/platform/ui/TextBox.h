#pragma once

#include <string>

#include "platform/ui/SystemControl.h"

namespace tolvan {

// A one-line text box without a frame, hidden at first.
class TextBox final : public SystemControl {
public:
    TextBox(Control& parent, const Source& source, std::wstring name);

    std::wstring Text() const;
    void SetText(const std::wstring& text);
    void ReplaceSelection(const std::wstring& text);
    void SelectAll();
    // Puts the caret after the last character.
    void SelectEnd();
    // Once the message being handled is done with, as a key that the box still has to take would undo it.
    void SelectAllSoon() const;
    void SetLocked(bool locked);
    bool Locked() const { return m_Locked; }

    void Render(Surface& target, int x, int y) const override;

    Event<> Change;  // Also raised by SetText.
    Event<> DblClick;
    Event<MouseEvent> MouseDown;
    Event<MouseEvent> MouseMove;
    Event<MouseEvent> MouseUp;
    Event<KeyEvent&> KeyDown;
    Event<short&> KeyPress;
    Event<KeyEvent&> KeyUp;

private:
    void OnFontChanged() override;
    void OnCommand(WORD code) override;
    void OnDblClick() override { DblClick(); }
    void OnMouseDown(MouseEvent mouse) override { MouseDown(mouse); }
    void OnMouseMove(MouseEvent mouse) override { MouseMove(mouse); }
    void OnMouseUp(MouseEvent mouse) override { MouseUp(mouse); }
    void OnKeyDown(KeyEvent& key) override { KeyDown(key); }
    void OnKeyPress(short& keyAscii) override { KeyPress(keyAscii); }
    void OnKeyUp(KeyEvent& key) override { KeyUp(key); }

    bool m_Locked = false;
};

}  // namespace tolvan
