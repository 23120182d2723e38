// The tab strip's properties, and how they are stored.
#include <type_traits>
#include <utility>

#include "platform/gdi/Font.h"
#include "tabstrip/basControl.h"
#include "tabstrip/ctlTabStrip.h"

namespace tolvan {
namespace {

// Every stored setting in its order: the key, where the value is kept, and its setter.
template <class Visit>
void ForEachSetting(Visit visit) {
    visit(L"ColorStyle", &TabStripSettings::ColorStyle, &ctlTabStrip::SetColorStyle);
    visit(L"Enabled", &TabStripSettings::Enabled, &ctlTabStrip::SetEnabled);
    visit(L"Font", &TabStripSettings::Font, &ctlTabStrip::SetFont);
    visit(L"HotTracking", &TabStripSettings::HotTracking, &ctlTabStrip::SetHotTracking);
    visit(L"MultiRow", &TabStripSettings::MultiRow, &ctlTabStrip::SetMultiRow);
    visit(L"Placement", &TabStripSettings::Placement, &ctlTabStrip::SetPlacement);
    visit(L"TabFixedHeight", &TabStripSettings::TabFixedHeight, &ctlTabStrip::SetTabFixedHeight);
    visit(L"TabFixedWidth", &TabStripSettings::TabFixedWidth, &ctlTabStrip::SetTabFixedWidth);
    visit(L"TabMinWidth", &TabStripSettings::TabMinWidth, &ctlTabStrip::SetTabMinWidth);
    visit(L"TabMinHeight", &TabStripSettings::TabMinHeight, &ctlTabStrip::SetTabMinHeight);
    visit(L"TabWidthStyle", &TabStripSettings::TabWidthStyle, &ctlTabStrip::SetTabWidthStyle);
    visit(L"BackColor", &TabStripSettings::BackColor, &ctlTabStrip::SetBackColor);
    visit(L"Shadow", &TabStripSettings::Shadow, &ctlTabStrip::SetShadow);
    visit(L"ContainersUsed", &TabStripSettings::ContainersUsed, &ctlTabStrip::SetContainersUsed);
    visit(L"ContainersName", &TabStripSettings::ContainersName, &ctlTabStrip::SetContainersName);
    visit(L"UseCustomColors", &TabStripSettings::UseCustomColors, &ctlTabStrip::SetUseCustomColors);
    visit(L"CustomBackColor1", &TabStripSettings::CustomBackColor1, &ctlTabStrip::SetCustomBackColor1);
    visit(L"CustomBackColor2", &TabStripSettings::CustomBackColor2, &ctlTabStrip::SetCustomBackColor2);
}

template <class Value>
Variant ToStored(const Value& value) {
    return value;
}

Variant ToStored(const Font& font) { return font.ToVariant(); }

template <class Value>
Value FromStored(const Variant& stored) {
    if constexpr (std::is_same_v<Value, bool>)
        return stored.ToBool();
    else if constexpr (std::is_same_v<Value, short>)
        return stored.ToInt16();
    else if constexpr (std::is_same_v<Value, float>)
        return stored.ToSingle();
    else if constexpr (std::is_same_v<Value, std::wstring>)
        return stored.ToText();
    else if constexpr (std::is_same_v<Value, Font>)
        return Font(stored);
    else
        return stored.ToInt32();
}

}  // namespace

template <class Value, class... Refreshes>
void ctlTabStrip::Store(const wchar_t* name, Value& setting, Value value, Refreshes... refreshes) {
    std::swap(setting, value);  // Releasing the old value may run foreign code, so it goes last.
    Guard(
        name, [&] { PropertyChanged(name); }, [&] { ((this->*refreshes)(), ...); });
}

void ctlTabStrip::SetColorStyle(short value) {
    if (HasColorTable(value)) m_ColorTable = kColorTables[value];
    Store(L"ColorStyle", m_Settings.ColorStyle, value, &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetEnabled(bool value) {
    const auto alive = KeepAlive();
    SetWindowEnabled(value);
    m_Arrows.SetWindowEnabled(value);
    Store(L"Enabled", m_Settings.Enabled, value, &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetFont(const tolvan::Font& value) {
    const auto alive = KeepAlive();
    Store(L"Font", m_Settings.Font, CloneFont(value), &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetHotTracking(bool value) {
    Store(L"HotTracking", m_Settings.HotTracking, value, &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetMultiRow(bool value) {
    Store(L"MultiRow", m_Settings.MultiRow, value, &ctlTabStrip::Refresh);
}

void ctlTabStrip::SetPlacement(long value) {
    Store(L"Placement", m_Settings.Placement, value, &ctlTabStrip::OnResize);
}

void ctlTabStrip::SetTabFixedHeight(float value) {
    Store(L"TabFixedHeight", m_Settings.TabFixedHeight, value, &ctlTabStrip::CalcNewSize,
          &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetTabFixedWidth(float value) {
    Store(L"TabFixedWidth", m_Settings.TabFixedWidth, value, &ctlTabStrip::CalcNewSize, &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetTabMinWidth(float value) {
    Store(L"TabMinWidth", m_Settings.TabMinWidth, value, &ctlTabStrip::CalcNewSize, &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetTabMinHeight(float value) {
    Store(L"TabMinHeight", m_Settings.TabMinHeight, value, &ctlTabStrip::CalcNewSize, &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetTabWidthStyle(long value) {
    Store(L"TabWidthStyle", m_Settings.TabWidthStyle, value, &ctlTabStrip::CalcNewSize, &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetBackColor(Color value) {
    Store(L"BackColor", m_Settings.BackColor, value, &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetShadow(bool value) { Store(L"Shadow", m_Settings.Shadow, value, &ctlTabStrip::Redraw); }

void ctlTabStrip::SetContainersUsed(bool value) {
    Store(L"ContainersUsed", m_Settings.ContainersUsed, value);
}

void ctlTabStrip::SetContainersName(const std::wstring& value) {
    Store(L"ContainersName", m_Settings.ContainersName, value);
}

void ctlTabStrip::SetUseCustomColors(bool value) {
    Store(L"UseCustomColors", m_Settings.UseCustomColors, value, &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetCustomBackColor1(Color value) {
    Store(L"CustomBackColor1", m_Settings.CustomBackColor1, value, &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetCustomBackColor2(Color value) {
    Store(L"CustomBackColor2", m_Settings.CustomBackColor2, value, &ctlTabStrip::Redraw);
}

void ctlTabStrip::SetImageList(ComPtr<IDispatch> value) {
    Store(L"ImageList", m_ImageList, std::move(value), &ctlTabStrip::Redraw);
}

// It is the default of Font, and sizes the scroll arrows.
void ctlTabStrip::AdoptParentFont() {
    m_ParentFont = ParentAmbient().Font;
    if (!m_ParentFont) m_ParentFont = tolvan::Font(L"Verdana", 9.75);
    Canvas().SetFont(m_ParentFont);
    m_ArrowsLength = Canvas().Measure(L"0000").cx;
}

void ctlTabStrip::ReadProperties(PropertyBag& bag) {
    const auto alive = KeepAlive();
    Attempt([&] { AdoptParentFont(); });
    m_Loaded = false;

    const TabStripSettings defaults{.Font = m_ParentFont};
    bool goOn = true;
    ForEachSetting([&]<class Value>(const wchar_t* key, Value TabStripSettings::*setting, auto setter) {
        const auto read = [&] {
            (this->*setter)(FromStored<Value>(bag.Read(key, ToStored(defaults.*setting))));
        };
        if (!goOn) return;
        if (const auto failure = Attempt(read))
            goOn = HandleFailure(kSource, L"UserControl_ReadProperties", *failure);
    });
    if (!goOn) return;

    m_Loaded = true;
    m_HoverPoll.Start(kHoverInterval);
    // The owner adds its tabs afresh. The selected tab stays selected until the owner selects another.
    const auto dropped = std::exchange(m_Tabs, {});
    TagControl(hwnd(), *this, true);
    Redraw();
}

void ctlTabStrip::WriteProperties(PropertyBag& bag) {
    const TabStripSettings defaults{.Font = m_ParentFont};
    Guard(L"UserControl_WriteProperties", [&] {
        ForEachSetting([&](const wchar_t* key, auto setting, auto) {
            bag.Write(key, ToStored(m_Settings.*setting), ToStored(defaults.*setting));
        });
    });
}

}  // namespace tolvan
