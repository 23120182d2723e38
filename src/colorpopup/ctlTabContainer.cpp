/*
 * Paints a tab page and, on the page tagged as palette, turns mouse clicks into colours. The strip
 * supplies the background through SetData, and Redraw paints it with the palette on top, or a
 * labelled frame at design time. A left click raises ColorPicked; a right click on a custom cell
 * may open the colour dialog, whose flags come from the owner through DialogFlagsNeeded. Public
 * entry points run under Guarded with the name they are reported by.
 */
#include "colorpopup/ctlTabContainer.h"

#include <utility>

#include "dialogs/TolvanAbout.h"
#include "platform/base/ScopedValue.h"
#include "platform/components/CommonDialog.h"

namespace tolvan {
namespace {

constexpr Source kTabContainer{kUserControl, L"ctlTabContainer"};
constexpr int kNameInset = 8;

}  // namespace

ctlTabContainer::ctlTabContainer(Control& parent, std::wstring name, std::wstring tag)
    : Control(parent, kTabContainer, std::move(name)), m_Tag(std::move(tag)) {
    // Reading an empty bag gives a new page the same defaults and first drawing as a loaded one.
    MemoryBag defaults;
    ReadProperties(defaults);
}

void ctlTabContainer::About() { Guarded(kTabContainer, L"About", ShowAbout); }

void ctlTabContainer::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    SetWindowEnabled(enabled);
    Guarded(kTabContainer, L"Enabled", [&] { PropertyChanged(L"Enabled"); });
}

Color ctlTabContainer::ColorValue(PaletteCell cell) const {
    // Black is what the caller gets when the cell is out of range and Guarded deals with the
    // failure.
    Color color = kBlack;
    Guarded(kTabContainer, L"ColorValue", [&] { color = m_Palette.ColorValue(cell); });
    return color;
}

void ctlTabContainer::SetColorValue(PaletteCell cell, Color color) {
    Guarded(kTabContainer, L"ColorValue", [&] { m_Palette.SetColorValue(cell, color); });
}

void ctlTabContainer::Redraw() {
    Guarded(kTabContainer, L"Redraw", [&] {
        Present();
        Canvas().Clear(SystemColor(COLOR_BTNFACE));
        if (!ParentAmbient().UserMode) return DrawPlaceholder();
        // Until SetData has been called, the rectangle is empty and the colours are zero, as in
        // the redraw from the constructor.
        DrawGradient(Canvas(), m_Background.Rect, m_Background.First, m_Background.Second,
                     m_Background.Direction);
        if (ShowsPalette()) DrawPalette();
    });
}

void ctlTabContainer::DrawPalette() {
    m_Palette.Draw(Canvas());
    Present();
}

void ctlTabContainer::DrawPlaceholder() {
    Canvas().Frame({0, 0, Width() - 1, Height() - 1}, SystemColor(COLOR_BTNSHADOW));
    Canvas().SetFont(ParentAmbient().Font);
    Canvas().Text(Name(), {kNameInset, kNameInset, Width(), Height()}, DT_SINGLELINE | DT_NOPREFIX, kBlack);
}

void ctlTabContainer::ReadProperties(PropertyBag& bag) {
    Guarded(
        kTabContainer, L"UserControl_ReadProperties",
        [&] { SetEnabled(bag.Read(L"Enabled", true).ToBool()); },
        [&] {
            if (ParentAmbient().UserMode) SetVisible(false);
            Redraw();
        });
}

void ctlTabContainer::WriteProperties(PropertyBag& bag) const {
    // The default must match the one in ReadProperties, or a value left out on saving would come
    // back changed.
    Guarded(kTabContainer, L"UserControl_WriteProperties", [&] { bag.Write(L"Enabled", m_Enabled, true); });
}

void ctlTabContainer::AmbientChanged(std::wstring_view name) {
    // The placeholder shows the name, so a new one needs a repaint.
    if (name == L"DisplayName") Redraw();
}

void ctlTabContainer::OnResize() {
    Redraw();
    // Raised after the redraw; the owner uses it to fit what lies on the page.
    Resize();
}

void ctlTabContainer::OnMouseUp(MouseEvent mouse) {
    const std::optional<PaletteCell> cell = Palette::CellAt(mouse.X, mouse.Y);
    if (!cell || !ShowsPalette()) return;
    // Nothing may follow this call: the pop-up's handler unloads the form, which may release this
    // page too.
    if (mouse.Button == kLeftButton) return ColorPicked(static_cast<long>(ColorValue(*cell)));
    // Only rows 7 and 8 can be redefined; a right click on row 6 does nothing.
    if (mouse.Button == kRightButton && m_DialogAllowed && cell->Row >= Palette::kFirstCustomRow)
        Redefine(*cell);
}

void ctlTabContainer::Redefine(PaletteCell cell) {
    const LateBound dialog = CreateCommonDialog();
    Variant flags;
    // With no answer from the owner, flags stays Empty and the dialog gets 0.
    DialogFlagsNeeded(flags);
    // Makes Cancel raise an error, the only sign by which the code below tells it from OK.
    dialog.Put(L"CancelError", true);
    dialog.Put(L"Color", ColorValue(cell));
    dialog.Put(L"Flags", flags.IsEmpty() ? Variant(0) : flags);

    // The form reads this through DialogIsOpen, so that losing the activation to the dialog does
    // not close the pop-up. It is reset on leaving, by whichever path.
    const ScopedValue open(m_DialogIsOpen, true);
    // An error of another kind also counts as cancelled and leaves the cell as it was.
    const bool cancelled = Attempt([&] { dialog.Call(L"ShowColor"); }).has_value();
    if (cancelled) return;
    SetColorValue(cell, dialog.Get(L"Color").ToInt32());
    DrawPalette();
}

}  // namespace tolvan
