#pragma once

#include <objidl.h>

#include <memory>
#include <string>

#include "platform/com/KeyedCollection.h"
#include "platform/com/PropertyBag.h"
#include "platform/ui/Control.h"
#include "platform/ui/Timer.h"
#include "tabstrip/ScrollArrows.h"
#include "tabstrip/TabColors.h"
#include "tabstrip/TabPages.h"
#include "tabstrip/Tabs.h"

namespace tolvan {

class TabPainter;

// Rows of tabs along one edge, and a framed client area beside them. Failures are reported, not thrown.
// A hidden strip paints nothing, and only one that shows pages ever yields to the message loop.
class ctlTabStrip final : public Control {
public:
    ctlTabStrip(Control& parent, std::wstring name);
    ~ctlTabStrip() override;

    tolvan::Tabs Tabs() const { return tolvan::Tabs(m_Self); }
    // It may since have been hidden or removed.
    TabPtr SelectedTab() const { return m_SelectedTab; }
    // Takes a position, a key or 0 for none, and scrolls the tab into view.
    void SelectTab(const Variant& index);
    // Shows changes made to the tabs themselves.
    void Refresh();
    static void About();

    // Enters a child of the strip into the array `name`. With ContainersUsed, element i of the array
    // ContainersName is the page of tab i; see TabPage.
    void AddContainer(std::wstring name, long index, Control& page) {
        m_Pages.Add(std::move(name), index, page);
    }

    // The area for a page.
    long ClientLeft() const { return m_Client.Page.left; }
    long ClientTop() const { return m_Client.Page.top; }
    long ClientWidth() const { return m_Client.Page.right - m_Client.Page.left; }
    long ClientHeight() const { return m_Client.Page.bottom - m_Client.Page.top; }

    short ColorStyle() const { return m_Settings.ColorStyle; }
    void SetColorStyle(short value);
    bool Enabled() const { return m_Settings.Enabled; }
    void SetEnabled(bool value);
    const tolvan::Font& Font() const { return m_Settings.Font; }
    void SetFont(const tolvan::Font& value);
    bool HotTracking() const { return m_Settings.HotTracking; }
    void SetHotTracking(bool value);
    bool MultiRow() const { return m_Settings.MultiRow; }
    void SetMultiRow(bool value);
    long Placement() const { return m_Settings.Placement; }
    void SetPlacement(long value);
    float TabFixedHeight() const { return m_Settings.TabFixedHeight; }
    void SetTabFixedHeight(float value);
    float TabFixedWidth() const { return m_Settings.TabFixedWidth; }
    void SetTabFixedWidth(float value);
    float TabMinWidth() const { return m_Settings.TabMinWidth; }
    void SetTabMinWidth(float value);
    float TabMinHeight() const { return m_Settings.TabMinHeight; }
    void SetTabMinHeight(float value);
    long TabWidthStyle() const { return m_Settings.TabWidthStyle; }
    void SetTabWidthStyle(long value);
    Color BackColor() const { return m_Settings.BackColor; }
    void SetBackColor(Color value);
    bool Shadow() const { return m_Settings.Shadow; }
    void SetShadow(bool value);
    bool ContainersUsed() const { return m_Settings.ContainersUsed; }
    void SetContainersUsed(bool value);
    const std::wstring& ContainersName() const { return m_Settings.ContainersName; }
    void SetContainersName(const std::wstring& value);
    bool UseCustomColors() const { return m_Settings.UseCustomColors; }
    void SetUseCustomColors(bool value);
    Color CustomBackColor1() const { return m_Settings.CustomBackColor1; }
    void SetCustomBackColor1(Color value);
    Color CustomBackColor2() const { return m_Settings.CustomBackColor2; }
    void SetCustomBackColor2(Color value);
    ComPtr<IDispatch> ImageList() const { return m_ImageList; }
    void SetImageList(ComPtr<IDispatch> value);

    // Reading drops the tabs, which are not stored.
    void ReadProperties(PropertyBag& bag);
    void WriteProperties(PropertyBag& bag);
    void AmbientChanged(std::wstring_view name);

    Event<short&, short&> Click;                      // Button, TabIndex
    Event<short&, short&, bool&> BeforeClick;         // Button, TabIndex, Cancel
    Event<short&, short&, float&, float&> MouseUp;    // Button, Shift, X, Y
    Event<short&, short&, float&, float&> MouseMove;  // Button, Shift, X, Y
    Event<short&, short&, float&, float&> MouseDown;  // Button, Shift, X, Y
    Event<short&, short&> KeyDown;                    // KeyCode, Shift
    Event<short&> KeyPress;                           // KeyAscii
    Event<short&, short&> KeyUp;                      // KeyCode, Shift

    // The strip neither starts drags nor accepts drops; these are for whoever makes its window do so.
    Event<long&> OLECompleteDrag;                                             // Effect
    Event<IDataObject*&, long&, short&, short&, float&, float&> OLEDragDrop;  // Data, Effect, the mouse
    Event<IDataObject*&, long&, short&, short&, float&, float&, short&> OLEDragOver;  // The same, and State
    Event<long&, bool&> OLEGiveFeedback;       // Effect, DefaultCursors
    Event<IDataObject*&, short&> OLESetData;   // Data, DataFormat
    Event<IDataObject*&, long&> OLEStartDrag;  // Data, AllowedEffects

private:
    friend class tolvan::Tabs;

    static constexpr Source kSource{kUserControl, L"ctlTabStrip"};
    static constexpr UINT kHoverInterval = 1;

    template <class... Steps>
    void Guard(std::wstring_view procedure, Steps&&... steps) {
        const auto alive = KeepAlive();
        Guarded(kSource, procedure, steps...);
    }

    // Settings: ctlTabStripSettings.cpp
    template <class Value, class... Refreshes>
    void Store(const wchar_t* name, Value& setting, Value value, Refreshes... refreshes);
    void AdoptParentFont();

    // Layout and painting: ctlTabStrip.cpp
    long TabCount() const { return static_cast<long>(m_Tabs.Count()); }
    TabPtr TabAt(long position) const;  // Null when there is none.
    TabState StateOf(long position) const;
    void OnResize() override;
    void OnShow() override { Redraw(); }
    void PlaceArrows();
    void CheckRows();
    TabSize Measure(long position);
    long MeasureHeight(const Tab& tab);
    void ApplyLayout();
    void Redraw() { Repaint(std::nullopt); }
    void Repaint(std::optional<long> formerHotTab);
    void DrawPlaceholder();
    void DrawStrip(std::optional<long> formerHotTab);
    void DrawTab(const TabPainter& painter, long position);
    long FrontPosition() const;
    bool LooksSelected(long position) const;
    TabPtr InnermostTab() const;

    // Selection and input: ctlTabStripInput.cpp
    void SetNewSelected(long position);
    void MarkSelected(TabPtr tab);
    void ScrollIntoView(long position);
    void CalcNewSize();
    long HitTest(float x, float y) const;
    void PollMouse();
    void OnMouseDown(MouseEvent mouse) override;
    void OnMouseMove(MouseEvent mouse) override;
    void OnMouseUp(MouseEvent mouse) override;
    void OnCaptureLost() override { m_Pressed = false; }
    void OnKeyDown(KeyEvent& key) override;
    void OnKeyPress(short& keyAscii) override { KeyPress(keyAscii); }
    void OnKeyUp(KeyEvent& key) override { KeyUp(key.KeyCode, key.Shift); }

    // Owns nothing: tabs and facades watch it to learn that the strip has gone.
    std::shared_ptr<ctlTabStrip> m_Self{this, [](ctlTabStrip*) {}};
    TabStripSettings m_Settings;
    tolvan::Font m_ParentFont;
    ColorTable m_ColorTable{};
    ComPtr<IDispatch> m_ImageList;
    bool m_Loaded = false;

    KeyedCollection<TabPtr> m_Tabs;
    TabPtr m_SelectedTab;
    TabLayout m_Layout;
    ClientArea m_Client;
    TabPages m_Pages{m_Client};
    ScrollArrows m_Arrows{*this, L"UD"};
    int m_ArrowsLength = 0;

    long m_HotTab = 0;
    bool m_Pressed = false;
    bool m_MouseInside = false;
    Timer m_HoverPoll{*this, L"tmrMouseIn_Timer", [this] { PollMouse(); }};
};

}  // namespace tolvan
