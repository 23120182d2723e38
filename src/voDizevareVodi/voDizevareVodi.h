/*
 * Presents the grid to its host as one COM object and passes the calls to the parts that do the
 * work. A setting is read straight from m_Settings but written through m_Stored, and the parts
 * share m_Settings by reference. The private bases are the ways in for the container, which loads,
 * saves and shows the grid, and for the items, which report what is added and removed.
 */
#pragma once

#include "platform/ole/OleControl.h"
#include "voDizevareVodi/StoredSettings.h"
#include "voDizevareVodi/editing/GridInput.h"

namespace tolvan {

// The property grid as hosts and containers see it. It owns the parts and hands each call to one of them.
class voDizevareVodi final : public Dual<_voDizevareVodi, kGrid>, private Embeddable, private ItemOwner {
public:
    voDizevareVodi();
    ~voDizevareVodi() override;

// The name must be that of a Settings field and of an interface property alike: BackColor makes
// get_BackColor and put_BackColor, both on &Settings::BackColor. Properties that are set by
// putref, or whose put does more than store, are written out below instead.
#define TOLVAN_SETTING(Name, Type)                                                                 \
    STDMETHODIMP get_##Name(Type* result) override { return GetSetting(&Settings::Name, result); } \
    STDMETHODIMP put_##Name(Type value) override { return PutSetting(&Settings::Name, value); }

    TOLVAN_SETTING(ForeColor, OLE_COLOR)
    TOLVAN_SETTING(ColorStyle, cColorStyle)
    TOLVAN_SETTING(GridLinesH, VARIANT_BOOL)
    TOLVAN_SETTING(GridLinesV, VARIANT_BOOL)
    TOLVAN_SETTING(GridLineColor, OLE_COLOR)
    TOLVAN_SETTING(BackColor, OLE_COLOR)
    TOLVAN_SETTING(ShowDescription, VARIANT_BOOL)
    TOLVAN_SETTING(ScrollAbleDescription, VARIANT_BOOL)
    TOLVAN_SETTING(DescriptionBackColor, OLE_COLOR)
    TOLVAN_SETTING(DescriptionForeColor, OLE_COLOR)
    TOLVAN_SETTING(OrderStyle, cOrderStyle)
    TOLVAN_SETTING(Border, VARIANT_BOOL)
    TOLVAN_SETTING(Enabled, VARIANT_BOOL)
    TOLVAN_SETTING(BorderColor, OLE_COLOR)
    TOLVAN_SETTING(SelectedBackColor, OLE_COLOR)
    TOLVAN_SETTING(SelectedForeColor, OLE_COLOR)
    TOLVAN_SETTING(EditBackColor, OLE_COLOR)
    TOLVAN_SETTING(EditForeColor, OLE_COLOR)
    TOLVAN_SETTING(ColumnSplit, VARIANT)
    TOLVAN_SETTING(ColorPaletteFile, BSTR)
    TOLVAN_SETTING(DisabledBackColor, OLE_COLOR)
    TOLVAN_SETTING(DisabledForeColor, OLE_COLOR)
    TOLVAN_SETTING(ColumnAlignment1, cColumnAlignment)
    TOLVAN_SETTING(ColumnAlignment2, cColumnAlignment)
    TOLVAN_SETTING(ShowValueBeforeEnumeration, VARIANT_BOOL)
    TOLVAN_SETTING(UseCustomColors, VARIANT_BOOL)
    TOLVAN_SETTING(DescriptionHeight, float)
    TOLVAN_SETTING(OfficeButtons, VARIANT_BOOL)
#undef TOLVAN_SETTING

    STDMETHODIMP get_Font(IFontDisp** result) override;
    STDMETHODIMP putref_Font(IFontDisp* font) override { return PutSetting(&Settings::Font, font); }
    STDMETHODIMP get_Picture(IPictureDisp** result) override;
    STDMETHODIMP putref_Picture(IPictureDisp* picture) override {
        return PutSetting(&Settings::Picture, picture);
    }
    STDMETHODIMP get_MonthView(BSTR* result) override { return GetSetting(&Settings::MonthView, result); }
    STDMETHODIMP put_MonthView(BSTR name) override;

    STDMETHODIMP About() override;
    STDMETHODIMP get_Properties(_Properties** result) override;
    STDMETHODIMP get_Categories(_Categories** result) override;
    STDMETHODIMP get_SelectedProperty(_Property** result) override;
    // A null key fails with kArgumentNotOptional, here and in SelectCategory, before the selection
    // is touched.
    STDMETHODIMP SelectProperty(VARIANT* key, _Property** result) override;
    STDMETHODIMP get_SelectedCategory(_Category** result) override;
    STDMETHODIMP SelectCategory(VARIANT* key, _Category** result) override;
    STDMETHODIMP VisibleProperties(LONG* result) override;
    STDMETHODIMP Update() override;
    STDMETHODIMP SetDateValue() override;
    // Of the four file members, the two that read answer what the reader returned and paint only
    // if that was true; the two that write answer true unless they fail.
    STDMETHODIMP PropertiesRead(BSTR path, VARIANT_BOOL valuesOnly, VARIANT_BOOL* result) override;
    STDMETHODIMP PropertiesSave(BSTR path, VARIANT_BOOL valuesOnly, VARIANT_BOOL* result) override;
    STDMETHODIMP IniImport(BSTR path, VARIANT_BOOL* result) override;
    STDMETHODIMP IniExport(BSTR path, VARIANT_BOOL* result) override;
    STDMETHODIMP SetDefaultValues() override;

private:
    // An enum result needs the cast, as C++ does not turn a number into an enum by itself. The
    // lambda returns by value, so Answer gets a copy and not a reference into m_Settings.
    template <class T, class Result>
    HRESULT GetSetting(T Settings::*field, Result* result) {
        return Answer(StoredSettings::NameOf(field), result, [&] {
            if constexpr (std::is_enum_v<Result>) {
                return static_cast<Result>(m_Settings.*field);
            } else {
                return m_Settings.*field;
            }
        });
    }

    template <class Value>
    HRESULT PutSetting(StoredSettings::Field field, Value value) {
        return Perform(StoredSettings::NameOf(field), [&] {
            if constexpr (std::is_same_v<Value, BSTR>) {
                // The name is qualified because the member View() hides the free function inside
                // this class. A BSTR is a bare pointer, so it is wrapped before Set gets it.
                m_Stored.Set(field, tolvan::View(value));
            } else {
                m_Stored.Set(field, value);
            }
        });
    }

    IUnknown* FindInterface(REFIID id) override;
    void BeforeMember() override { m_Ole.EnsureStarted(); }
    // Asked of the ambient properties at each call and not kept. It decides between sample rows
    // and the run-time services.
    bool RunTime() const { return m_Ole.CurrentAmbient().UserMode; }
    void AddSampleRows();
    void StartRunTimeServices();

    Control& View() override { return m_View; }
    void InitProperties() override;
    void ReadProperties(PropertyBag& bag) override;
    void WriteProperties(PropertyBag& bag) override;

    bool EventBeforePropertyAdded(Property& property) override;
    void EventPropertyAdded(std::wstring_view key) override;
    bool EventBeforeCategoryAdded(Category& category) override;
    void EventCategoryAdded(std::wstring_view key) override;
    Variant ParentFont() override;
    void Redraw() override;
    void ItemsRemoved() override;

    Items& AllItems() const { return *m_Items.Get(); }

    // The order matters: members are built from top to bottom, and the later ones are given
    // references to those above them. They are destroyed from the bottom up, so m_Stored, m_Input
    // and m_Editor are gone before the view that they refer to.
    OleControl m_Ole;
    Settings m_Settings;
    ComPtr<Items> m_Items;
    GridEvents m_Events;
    GridView m_View;
    ValueEditor m_Editor;
    GridInput m_Input;
    StoredSettings m_Stored;
};

}  // namespace tolvan
