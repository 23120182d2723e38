#pragma once

#include <string>

#include "colorpopup/Palette.h"
#include "platform/com/PropertyBag.h"
#include "platform/ui/Control.h"
#include "tabstrip/TabPage.h"

namespace tolvan {

// A tab page that continues its strip's gradient. With the tag "palette" it also shows the colour palette.
// At run time it is hidden until its tab is selected.
class ctlTabContainer final : public Control, public TabPage {
public:
    ctlTabContainer(Control& parent, std::wstring name, std::wstring tag);

    static void About();
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    Color ColorValue(PaletteCell cell) const;
    void SetColorValue(PaletteCell cell, Color color);
    // Runs on every selection of the tab, which the custom colours survive.
    void InitColors() override { m_Palette.ResetStandardColors(); }
    // Whether a right click on a custom colour opens the colour dialog.
    void SetCmdDlg(bool allowed) { m_DialogAllowed = allowed; }
    void SetData(const RECT& rect, Color color1, Color color2, GradientDirection direction) override {
        m_Background = {rect, color1, color2, direction};
    }
    void Redraw();
    void DrawPalette();
    bool DialogIsOpen() const { return m_DialogIsOpen; }

    void ReadProperties(PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;
    void AmbientChanged(std::wstring_view name);

    Event<long> ColorPicked;
    Event<> Resize;
    Event<Variant&> DialogFlagsNeeded;

private:
    struct Background {
        RECT Rect;
        Color First;
        Color Second;
        GradientDirection Direction;
    };

    bool ShowsPalette() const { return m_Tag == L"palette"; }
    void DrawPlaceholder();
    void Redefine(PaletteCell cell);

    void OnResize() override;
    void OnShow() override { Redraw(); }
    void OnMouseUp(MouseEvent mouse) override;

    std::wstring m_Tag;
    bool m_Enabled = true;
    Palette m_Palette;
    Background m_Background{};
    bool m_DialogAllowed = false;
    bool m_DialogIsOpen = false;
};

}  // namespace tolvan
