#include "voDizevareVodi/GridEvents.h"

#include "platform/com/TextArgument.h"

namespace tolvan {

void GridEvents::Tell(DISPID event, std::wstring_view key) {
    if (m_Container.HasListeners()) m_Container.RaiseEvent(event, {TextArgument(key).Get()});
}

bool GridEvents::Ask(DISPID event, std::wstring_view key) {
    VARIANT_BOOL cancel = VARIANT_FALSE;
    m_Container.RaiseEvent(event, {TextArgument(key).Get(), ByRef(VT_BOOL, &cancel)});
    return cancel != VARIANT_FALSE;
}

// The host gets a variable of its own for the item, since it may release what it finds there.
bool GridEvents::Ask(DISPID event, IDispatch* item) {
    ComPtr<IDispatch> variable(item);
    VARIANT_BOOL cancel = VARIANT_FALSE;
    m_Container.RaiseEvent(event, {ByRef(VT_DISPATCH, variable.GetAddressOf()), ByRef(VT_BOOL, &cancel)});
    return cancel != VARIANT_FALSE;
}

void GridEvents::InvalidValue(Property& property, const Variant& value) {
    ComPtr<IDispatch> variable(&property);
    m_Container.RaiseEvent(4, {ByRef(VT_DISPATCH, variable.GetAddressOf()), value});
}

bool GridEvents::BeforeCategoryStateChanged(std::wstring_view key, bool opened) {
    VARIANT_BOOL cancel = VARIANT_FALSE;
    m_Container.RaiseEvent(11, {TextArgument(key).Get(), Variant(opened), ByRef(VT_BOOL, &cancel)});
    return cancel != VARIANT_FALSE;
}

void GridEvents::CategoryStateChanged(std::wstring_view key, bool opened) {
    m_Container.RaiseEvent(12, {TextArgument(key).Get(), Variant(opened)});
}

void GridEvents::Mouse(DISPID event, MouseEvent& mouse) {
    m_Container.RaiseEvent(event, {ByRef(VT_I2, &mouse.Button), ByRef(VT_I2, &mouse.Shift),
                                   ByRef(VT_R4, &mouse.X), ByRef(VT_R4, &mouse.Y)});
}

void GridEvents::Key(DISPID event, KeyEvent& key) {
    m_Container.RaiseEvent(event, {ByRef(VT_I2, &key.KeyCode), ByRef(VT_I2, &key.Shift)});
}

}  // namespace tolvan
