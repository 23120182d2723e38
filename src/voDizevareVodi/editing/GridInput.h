#pragma once

#include "voDizevareVodi/editing/ValueEditor.h"

namespace tolvan {

// What the mouse and the keys do on the list. The host hears each first, and may change it.
class GridInput {
public:
    GridInput(const Settings& settings, GridView& view, ValueEditor& editor, GridEvents& events);
    GridInput(const GridInput&) = delete;
    GridInput& operator=(const GridInput&) = delete;

private:
    void MouseDown(MouseEvent mouse);
    void PressAlphabetical(const MouseEvent& mouse);
    void PressCategorized(const MouseEvent& mouse);
    void SelectByMouse(const Row& row, size_t shown);
    void MouseMove(MouseEvent mouse);
    void DblClick();
    void ShowNewState();
    void KeyDown(KeyEvent& key);
    void StartTyping(KeyEvent& key);
    void KeyPress(short& keyAscii);

    const Settings& m_Settings;
    GridView& m_View;
    ValueEditor& m_Editor;
    GridEvents& m_Events;
    int m_MouseX = 0;
    // The last key focused the text box, so its character will miss the box.
    bool m_TypingStarted = false;
};

}  // namespace tolvan
