#include "voDizevareVodi/StoredSettings.h"

#include <algorithm>

#include "platform/gdi/Font.h"

namespace tolvan {

struct StoredSettings::Definition {
    const wchar_t* Name;
    Field Member;
    void (GridView::*Refresh)() = &GridView::Redraw;  // After the container has been told.
    void (GridView::*Apply)() = nullptr;              // Before.
};

namespace {

using Definition = StoredSettings::Definition;
using Field = StoredSettings::Field;

// In the order of the property bag.
constexpr Definition kSettings[] = {
    {L"Font", &Settings::Font, nullptr, &GridView::ApplyFont},
    {L"ForeColor", &Settings::ForeColor},
    {L"ColorStyle", &Settings::ColorStyle, &GridView::Redraw, &GridView::ApplyColorStyle},
    {L"GridLinesH", &Settings::GridLinesH},
    {L"GridLinesV", &Settings::GridLinesV},
    {L"GridLineColor", &Settings::GridLineColor},
    {L"BackColor", &Settings::BackColor},
    {L"ShowDescription", &Settings::ShowDescription, &GridView::Arrange},
    {L"ScrollAbleDescription", &Settings::ScrollAbleDescription},
    {L"DescriptionBackColor", &Settings::DescriptionBackColor, &GridView::Redraw,
     &GridView::ApplyDescriptionColors},
    {L"DescriptionForeColor", &Settings::DescriptionForeColor, &GridView::Redraw,
     &GridView::ApplyDescriptionColors},
    {L"OrderStyle", &Settings::OrderStyle, &GridView::Reorder},
    {L"Border", &Settings::Border},
    {L"BorderColor", &Settings::BorderColor},
    {L"Picture", &Settings::Picture},
    {L"SelectedBackColor", &Settings::SelectedBackColor},
    {L"SelectedForeColor", &Settings::SelectedForeColor},
    {L"EditBackColor", &Settings::EditBackColor, &GridView::Redraw, &GridView::ApplyEditColors},
    {L"EditForeColor", &Settings::EditForeColor, &GridView::Redraw, &GridView::ApplyEditColors},
    {L"ColumnSplit", &Settings::ColumnSplit},
    {L"DisabledBackColor", &Settings::DisabledBackColor},
    {L"DisabledForeColor", &Settings::DisabledForeColor},
    {L"ColumnAlignment1", &Settings::ColumnAlignment1},
    {L"ColumnAlignment2", &Settings::ColumnAlignment2},
    {L"ShowValueBeforeEnumeration", &Settings::ShowValueBeforeEnumeration},
    {L"UseCustomColors", &Settings::UseCustomColors},
    {L"DescriptionHeight", &Settings::DescriptionHeight, &GridView::Arrange},
    {L"Enabled", &Settings::Enabled},
    {L"ColorPaletteFile", &Settings::ColorPaletteFile, nullptr},
    {L"ShowTabs", &Settings::ShowTabs, &GridView::Arrange},
    {L"CaptionAlphabetic", &Settings::CaptionAlphabetic},
    {L"CaptionCategorized", &Settings::CaptionCategorized},
    {L"MonthView", &Settings::MonthView, nullptr},
    {L"OfficeButtons", &Settings::OfficeButtons},
};

const Definition& DefinitionOf(Field field) {
    return *std::ranges::find(kSettings, field, &Definition::Member);
}

void Assign(bool& field, const Variant& value) { field = value.ToBool(); }
void Assign(long& field, const Variant& value) { field = value.ToInt32(); }
void Assign(Color& field, const Variant& value) { field = value.ToColor(); }
void Assign(float& field, const Variant& value) { field = value.ToSingle(); }
void Assign(std::wstring& field, const Variant& value) { field = value.ToText(); }
void Assign(Variant& field, const Variant& value) { field = value; }
void Assign(Picture& field, const Variant& value) { field = Picture(value); }
void Assign(Font& field, const Variant& value) {
    const Font copy = CloneFont(Font(value));
    if (!copy) throw Failure(kInvalidPropertyValue);
    field = copy;
}

Variant Stored(const auto& field) {
    if constexpr (requires { field.ToVariant(); }) {
        return field.ToVariant();
    } else {
        return field;
    }
}

Variant ValueOf(const Settings& settings, Field field) {
    return std::visit([&](auto member) { return Stored(settings.*member); }, field);
}

void Store(Settings& settings, Field field, const Variant& value) {
    std::visit([&](auto member) { Assign(settings.*member, value); }, field);
    settings.ShowTabs = false;  // The order tabs are never shown, whatever was stored.
}

}  // namespace

const wchar_t* StoredSettings::NameOf(Field field) { return DefinitionOf(field).Name; }

void StoredSettings::Set(Field field, const Variant& value) {
    const Definition& setting = DefinitionOf(field);
    if (Guarded(kGrid, setting.Name, [&] { Store(m_Settings, field, value); })) Changed(setting);
}

void StoredSettings::Changed(const Definition& setting) {
    const auto run = [&](void (GridView::*step)()) {
        if (step) (m_View.*step)();
    };
    Guarded(
        kGrid, setting.Name, [&] { run(setting.Apply); }, [&] { m_Container.PropertyChanged(setting.Name); },
        [&] { run(setting.Refresh); });
}

bool StoredSettings::Read(PropertyBag& bag) {
    const Font ambient = m_Container.CurrentAmbient().Font;
    m_Defaults.Font = ambient ? ambient : Font(L"Verdana", 9.75);
    for (const Definition& setting : kSettings) {
        const bool stored = Guarded(kGrid, L"UserControl_ReadProperties", [&] {
            Store(m_Settings, setting.Member, bag.Read(setting.Name, ValueOf(m_Defaults, setting.Member)));
        });
        if (stored) Changed(setting);
        if (!stored && !bSilentError) return false;
    }
    return true;
}

void StoredSettings::Write(PropertyBag& bag) const {
    for (const Definition& setting : kSettings) {
        bag.Write(setting.Name, ValueOf(m_Settings, setting.Member), ValueOf(m_Defaults, setting.Member));
    }
}

}  // namespace tolvan
