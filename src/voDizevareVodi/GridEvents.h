#pragma once

#include <string>

#include "model/Items.h"
#include "platform/ole/Container.h"

namespace tolvan {

// Raises the grid's twenty events. Those that answer with a Boolean tell whether the host cancelled.
// The host may do anything meanwhile, so the caller holds the grid and the item.
class GridEvents {
public:
    explicit GridEvents(Container& container) : m_Container(container) {}

    void Click() { m_Container.RaiseEvent(1, {}); }
    void Scroll() { m_Container.RaiseEvent(2, {}); }
    void ButtonClick(std::wstring_view key) { Ask(3, key); }
    void InvalidValue(Property& property, const Variant& value);
    bool BeforePropertyAdded(Property& property) { return Ask(5, &property); }
    void PropertyAdded(std::wstring_view key) { Tell(6, key); }
    bool BeforePropertyChanged(Property& property) { return Ask(7, &property); }
    void PropertyChanged(std::wstring_view key) { Tell(8, key); }
    bool BeforeCategoryAdded(Category& category) { return Ask(9, &category); }
    void CategoryAdded(std::wstring_view key) { Tell(10, key); }
    bool BeforeCategoryStateChanged(std::wstring_view key, bool opened);
    void CategoryStateChanged(std::wstring_view key, bool opened);
    bool PropertySelect(std::wstring_view key) { return Ask(13, key); }
    bool CategorySelect(std::wstring_view key) { return Ask(14, key); }
    void MouseUp(MouseEvent& mouse) { Mouse(15, mouse); }
    void MouseMove(MouseEvent& mouse) { Mouse(16, mouse); }
    void MouseDown(MouseEvent& mouse) { Mouse(17, mouse); }
    void KeyDown(KeyEvent& key) { Key(18, key); }
    void KeyPress(short& keyAscii) { m_Container.RaiseEvent(19, {ByRef(VT_I2, &keyAscii)}); }
    void KeyUp(KeyEvent& key) { Key(20, key); }

private:
    void Tell(DISPID event, std::wstring_view key);
    bool Ask(DISPID event, std::wstring_view key);
    bool Ask(DISPID event, IDispatch* item);
    void Mouse(DISPID event, MouseEvent& mouse);
    void Key(DISPID event, KeyEvent& key);

    Container& m_Container;
};

}  // namespace tolvan
