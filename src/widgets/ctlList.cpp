/*
 * Paints the visible stretch of a list of coloured rows and turns a press and release on one of
 * them into a ColorPicked event carrying its colour number. The scroll bar's value ties the two
 * together: painting starts at that position and a click adds its own row to it, so both must use
 * the same row pitch. New items reach the screen through Update, which sets the bar's upper bound
 * before it repaints.
 */
#include "widgets/ctlList.h"

#include "platform/base/Text.h"
#include "reports/basError.h"
#include "widgets/ColorScheme.h"

namespace tolvan {
namespace {

constexpr Source kList{kUserControl, L"ctlList"};
constexpr short kDefaultStyle = cXPBlue;
constexpr int kMargin = 2;
constexpr int kSwatchWidth = 12;
constexpr int kCaptionIndent = 18;
constexpr Color kSwatchFrame = 0xB99D7F;

std::wstring Field(std::wstring_view item, size_t index) {
    std::vector<std::wstring> fields = Split(item, L'|');
    // An item without "|" has a single field, so asking for its caption ends here, after PaintRow
    // has drawn the swatch.
    if (index >= fields.size()) throw Failure(kSubscriptOutOfRange);
    return std::move(fields[index]);
}

long ColorOf(std::wstring_view item) { return Variant(Field(item, 0)).ToInt32(); }

}  // namespace

ctlList::ctlList(Control& parent, std::wstring name) : Control(parent, kList, std::move(name)) {
    Canvas().SetFont(Font(L"Tahoma", 8.25));
    // The value goes to 1 before the lower bound does, so it does not lie below the bound in
    // between. PaintRow relies on positions from 1, as it reads m_Items[position - 1].
    m_Bar.SetValue(1);
    m_Bar.SetMin(1);
    m_Bar.Change = [this] { Redraw(); };
    m_Bar.Scroll = [this] { Redraw(); };
}

void ctlList::SetBackColor(Color color) {
    m_BackColor = color;
    PropertyChanged(L"BackColor");
}

void ctlList::SetColorStyle(short style) {
    const auto alive = KeepAlive();
    m_ColorStyle = style;
    m_Bar.SetColorStyle(style);
    PropertyChanged(L"ColorStyle");
}

void ctlList::ReadProperties(PropertyBag& bag) {
    const auto alive = KeepAlive();
    Guarded(
        kList, L"UserControl_ReadProperties", [&] { SetBackColor(bag.Read(L"BackColor", kWhite).ToInt32()); },
        [&] { SetColorStyle(bag.Read(L"ColorStyle", kDefaultStyle).ToInt16()); }, [&] { m_Bar.SetValue(1); },
        [&] { Clear(); });
}

void ctlList::WriteProperties(PropertyBag& bag) const {
    Guarded(kList, L"UserControl_WriteProperties", [&] {
        bag.Write(L"BackColor", m_BackColor, kWhite);
        bag.Write(L"ColorStyle", m_ColorStyle, kDefaultStyle);
    });
}

void ctlList::Update() {
    // The bar may handle waiting messages inside SetMax, and one of them may release this control.
    const auto alive = KeepAlive();
    // With a height of 200 and lines of 13, VisibleItems is 200 / 14 - 2 = 12. Thirty items then
    // give a maximum of 18, from where the 13 painted rows are 18 to 30.
    m_Bar.SetMax(Count() - VisibleItems());
    Redraw();
}

void ctlList::OnResize() {
    m_Bar.Move(Width() - m_Bar.Width() - 1, 1, m_Bar.Width(), Height() - 2);
    Redraw();
}

void ctlList::OnMouseDown(MouseEvent mouse) {
    // With a pitch of 15, row 2 is painted from 32 to 45 and hit from 30 to 45. So Y 40 with the
    // bar at 5 gives 2 + 5 = 7. The result may lie past the last item.
    m_Selected = static_cast<long>(mouse.Y) / RowPitch() + m_Bar.Value();
    m_Pressed = true;
    Redraw();
}

void ctlList::OnMouseUp(MouseEvent) {
    const bool onItem = m_Selected >= 1 && m_Selected <= Count();
    // The press is over even when it met no item. The item was settled at the press, wherever the
    // release happens, and is checked against the present count because the list may have changed
    // since.
    if (std::exchange(m_Pressed, false) && onItem) ColorPicked(ColorOf(m_Items[m_Selected - 1]));
}

void ctlList::Redraw() {
    const auto alive = KeepAlive();
    Guarded(
        kList, L"Redraw", [&] { Canvas().Clear(m_BackColor); },
        [&] {
            Canvas().Frame({0, 0, Width() - 1, Height() - 1}, SchemeOf(m_ColorStyle).Frame);
        },
        [&] {
            const long first = m_Bar.Value();
            for (long row = 0; row <= VisibleItems() && first + row <= Count(); ++row) {
                if (!PaintRow(first + row, kMargin + row * RowPitch()) && !bSilentError) break;
            }
        });
    Present();
}

// False after a failure.
bool ctlList::PaintRow(long position, int top) {
    const std::wstring& item = m_Items[position - 1];
    const bool selected = position == m_Selected;
    const int bottom = top + ItemHeight();
    const Box swatch{kMargin, top, kMargin + kSwatchWidth, bottom};
    const RECT caption{kMargin + kCaptionIndent, top, Width() - 1, bottom};
    // The selection spans the row, so it goes down before the swatch and the caption.
    if (selected) Canvas().Fill({kMargin, top, Width() - 1, bottom}, SchemeOf(m_ColorStyle).Selection);
    return Guarded(
        kList, L"Redraw", [&] { Canvas().Fill(swatch, ColorOf(item)); },
        [&] { Canvas().Frame(swatch, kSwatchFrame); },
        [&] { Canvas().Text(Field(item, 1), caption, DT_SINGLELINE, selected ? kWhite : kBlack); });
}

}  // namespace tolvan
