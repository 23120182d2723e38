/*
 * Carries out the host's calls on the grid: the work runs inside wrappers such as Perform and
 * Answer, and goes on to the items, the view or the editor. Loading follows one path for new and
 * stored grids: settings first, then sample rows or run-time parts, then the tabs and the layout.
 * The items call back through the Event members, Redraw and ItemsRemoved, which keep the grid
 * alive while they run.
 */
#include "voDizevareVodi/voDizevareVodi.h"

#include "dialogs/TolvanAbout.h"
#include "model/Categories.h"
#include "model/Properties.h"
#include "voDizevareVodi/files/ItemFiles.h"

namespace tolvan {
namespace {

std::wstring Path(BSTR path) { return std::wstring(View(path)); }

const VARIANT& Required(const VARIANT* argument) {
    if (!argument) throw Failure(kArgumentNotOptional);
    return *argument;
}

}  // namespace

// ItemOwner is a private base, so the cast is made here, where it is accessible, and not inside
// Make. m_Items has to exist before m_View, since AllItems() dereferences it. Embed comes last,
// when the parts that can be reached through this object have been built.
voDizevareVodi::voDizevareVodi()
    : m_Ole(*Identity(),
            {__uuidof(::voDizevareVodi), __uuidof(_voDizevareVodi), __uuidof(__voDizevareVodi), kGrid}),
      m_Items(Make<Items>(static_cast<ItemOwner&>(*this))),
      m_Events(m_Ole),
      m_View(this, m_Ole, m_Settings, AllItems()),
      m_Editor(m_Ole, m_Settings, m_View, m_Events),
      m_Input(m_Settings, m_View, m_Editor, m_Events),
      m_Stored(m_Settings, m_Ole, m_View) {
    m_View.OrderTabClick = [this](cOrderStyle order) {
        if (order != m_Settings.OrderStyle) m_Stored.Set(&Settings::OrderStyle, order);
    };
    m_Ole.Embed(*this);
}

// The items are counted by reference and can outlive the grid, which they were given as their
// owner, so they are told while it still stands.
voDizevareVodi::~voDizevareVodi() { m_Items->Abandon(); }

IUnknown* voDizevareVodi::FindInterface(REFIID id) {
    IUnknown* own = Dual::FindInterface(id);
    return own ? own : m_Ole.FindInterface(id);
}

// An empty bag sends a new grid down the same path as a stored one, sample rows included at design
// time.
void voDizevareVodi::InitProperties() {
    MemoryBag empty;
    ReadProperties(empty);
}

// If Read answers false, the view stays unloaded and paints nothing. Otherwise the lists are
// cleared before the sample rows go in, so that a second read does not add them twice, and Arrange
// runs last because it paints what the other steps have set up.
void voDizevareVodi::ReadProperties(PropertyBag& bag) {
    m_View.SetLoaded(false);
    if (!m_Stored.Read(bag)) return;
    m_View.SetLoaded(true);
    Guarded(
        kGrid, L"UserControl_ReadProperties", [&] { m_Items->ClearCategories(); },
        [&] { m_Items->ClearProperties(); }, [&] { RunTime() ? StartRunTimeServices() : AddSampleRows(); },
        [&] { m_View.AddOrderTabs(); }, [&] { m_View.Arrange(); });
}

void voDizevareVodi::WriteProperties(PropertyBag& bag) {
    Guarded(kGrid, L"UserControl_WriteProperties", [&] { m_Stored.Write(bag); });
}

void voDizevareVodi::AddSampleRows() {
    m_Items->Add(NewCategory(L"cTest", L"Category", true));
    const ComPtr<Property> sample = NewProperty(L"kTest", L"Name");
    sample->Value = L"Value";
    sample->KeepCategory(L"cTest");
    sample->SetDescription(L"Description");
    m_Items->Add(sample);
    m_Editor.Select({.Property = sample});
}

void voDizevareVodi::StartRunTimeServices() {
    m_View.HookWheel();
    m_Editor.CreateComponents();
    m_Editor.SetMonthView();
}

// A facade or an item calls these, and holds no reference to the grid.

bool voDizevareVodi::EventBeforePropertyAdded(Property& property) {
    // A handler may release the last reference to the grid. This local is destroyed only after the
    // return value has been made, so the members stay valid throughout.
    const auto alive = m_View.KeepAlive();
    return m_Events.BeforePropertyAdded(property);
}

void voDizevareVodi::EventPropertyAdded(std::wstring_view key) {
    const auto alive = m_View.KeepAlive();
    m_Events.PropertyAdded(key);
}

bool voDizevareVodi::EventBeforeCategoryAdded(Category& category) {
    const auto alive = m_View.KeepAlive();
    return m_Events.BeforeCategoryAdded(category);
}

void voDizevareVodi::EventCategoryAdded(std::wstring_view key) {
    const auto alive = m_View.KeepAlive();
    m_Events.CategoryAdded(key);
}

Variant voDizevareVodi::ParentFont() {
    const auto alive = m_View.KeepAlive();
    return m_Ole.Parent().Get(L"Font");
}

void voDizevareVodi::Redraw() {
    const auto alive = m_View.KeepAlive();
    m_View.Redraw();
}

void voDizevareVodi::ItemsRemoved() {
    const auto alive = m_View.KeepAlive();
    m_Editor.ItemsRemoved();
}

HRESULT voDizevareVodi::get_Font(IFontDisp** result) {
    return Answer(L"Font", result, [&] { return m_Settings.Font.Dispatch(); });
}

HRESULT voDizevareVodi::get_Picture(IPictureDisp** result) {
    return Answer(L"Picture", result, [&] { return m_Settings.Picture.Dispatch(); });
}

// At design time the name is only stored; a running grid takes up a stored name in
// StartRunTimeServices.
HRESULT voDizevareVodi::put_MonthView(BSTR name) {
    return Perform(L"MonthView", [&] {
        PutSetting(&Settings::MonthView, name);
        if (RunTime()) m_Editor.SetMonthView();
    });
}

HRESULT voDizevareVodi::About() { return Perform(L"About", ShowAbout); }

HRESULT voDizevareVodi::get_Properties(_Properties** result) {
    return Answer(L"Properties", result, [&] { return Make<Properties>(AllItems()); });
}

HRESULT voDizevareVodi::get_Categories(_Categories** result) {
    return Answer(L"Categories", result, [&] { return Make<Categories>(AllItems()); });
}

HRESULT voDizevareVodi::get_SelectedProperty(_Property** result) {
    return Get(L"SelectedProperty", result, m_View.Selected().Property);
}

HRESULT voDizevareVodi::SelectProperty(VARIANT* key, _Property** result) {
    return Answer(L"SelectProperty", result, [&] {
        m_Editor.Select({.Property = FetchItem(kProperties, m_Items->PropertyCollection(), Required(key))});
        return m_View.Selected().Property;
    });
}

HRESULT voDizevareVodi::get_SelectedCategory(_Category** result) {
    return Get(L"SelectedCategory", result, m_View.Selected().Category);
}

HRESULT voDizevareVodi::SelectCategory(VARIANT* key, _Category** result) {
    return Answer(L"SelectCategory", result, [&] {
        // The row is given a category and no property. A header has no value cell for the editors
        // to cover, so they are taken away afterwards.
        m_Editor.Select({.Category = FetchItem(kCategories, m_Items->CategoryCollection(), Required(key))});
        m_View.InPlace().Remove();
        return m_View.Selected().Category;
    });
}

HRESULT voDizevareVodi::VisibleProperties(LONG* result) {
    return Answer(L"VisibleProperties", result,
                  [&] { return LONG{m_View.CurrentLayout().VisibleProperties()}; });
}

HRESULT voDizevareVodi::Update() {
    return Perform(L"Update", [&] { m_View.Update(); });
}

HRESULT voDizevareVodi::SetDateValue() {
    return Perform(L"SetDateValue", [&] { m_Editor.SetDateValue(); });
}

// Update sorts and sets the scroll range as well as painting, where IniImport only paints. Any
// valuesOnly other than VARIANT_FALSE counts as true.
HRESULT voDizevareVodi::PropertiesRead(BSTR path, VARIANT_BOOL valuesOnly, VARIANT_BOOL* result) {
    return Answer(L"PropertiesRead", result, [&] {
        const bool read = ReadDataFile(AllItems(), Path(path), valuesOnly != VARIANT_FALSE);
        if (read) m_View.Update();
        return read;
    });
}

// Answers true whenever SaveDataFile returns; a failure leaves the lambda as an exception, so
// false is not answered from here.
HRESULT voDizevareVodi::PropertiesSave(BSTR path, VARIANT_BOOL valuesOnly, VARIANT_BOOL* result) {
    return Answer(L"PropertiesSave", result, [&] {
        SaveDataFile(AllItems(), Path(path), valuesOnly != VARIANT_FALSE);
        return true;
    });
}

HRESULT voDizevareVodi::IniImport(BSTR path, VARIANT_BOOL* result) {
    return Answer(L"IniImport", result, [&] {
        const bool read = ImportIni(AllItems(), Path(path));
        if (read) m_View.Draw();
        return read;
    });
}

HRESULT voDizevareVodi::IniExport(BSTR path, VARIANT_BOOL* result) {
    return Answer(L"IniExport", result, [&] {
        ExportIni(AllItems(), Path(path));
        return true;
    });
}

HRESULT voDizevareVodi::SetDefaultValues() {
    return Perform(L"SetDefaultValues", [&] {
        // The loop walks a snapshot, so the collection may change while a value is being set
        // without upsetting it.
        for (const auto& property : m_Items->PropertyCollection().Snapshot())
            property->SetValue(property->Details().Default);
    });
}

}  // namespace tolvan
