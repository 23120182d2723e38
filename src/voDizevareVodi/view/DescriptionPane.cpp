/*
 * Paints a name with a description below it and keeps a scroll bar whose value counts the lines
 * moved out at the top. New texts, colours, sizes and fonts, and the bar's own events, all lead to
 * DrawDescription, which fits the bar, draws and then presents.
 */
#include "voDizevareVodi/view/DescriptionPane.h"

#include <algorithm>
#include <utility>

#include "platform/base/Numbers.h"
#include "voDizevareVodi/Settings.h"

namespace tolvan {

DescriptionPane::DescriptionPane(Control& parent)
    : Control(parent, kGrid, L"picDescription"), m_VSDescription(*this, L"VSDescription") {
    m_VSDescription.SetVisible(false);
    m_VSDescription.Change = [this] { DrawDescription(); };
    m_VSDescription.Scroll = [this] { DrawDescription(); };
}

void DescriptionPane::SetFont(const Font& font) {
    if (Canvas().SetFont(font)) DrawDescription();
}

void DescriptionPane::SetColors(Color fore, Color back) {
    m_ForeColor = Translate(fore);
    m_BackColor = Translate(back);
    DrawDescription();
}

void DescriptionPane::Show(const Property* property) {
    std::optional<Texts> texts;
    if (property) texts = {std::wstring(property->Name()), property->Details().Description};
    // The grid calls this after its paints, so the same texts, or still none, must not cost a
    // redraw.
    if (texts == m_Texts) return;
    m_Texts = std::move(texts);
    DrawDescription();
}

void DescriptionPane::OnResize() {
    m_VSDescription.Move(TextWidth(), 0, m_VSDescription.Width(), Height());
    DrawDescription();
}

// The bar comes first: changing it lets other handlers run, and they may show another property.
void DescriptionPane::DrawDescription() {
    Guarded(
        kGrid, L"DrawDescription", [&] { FitScrollBar(); }, [&] { DrawTexts(); });
    Present();
}

void DescriptionPane::FitScrollBar() {
    vnVScroll& bar = m_VSDescription;
    bar.SetVisible(m_Texts.has_value());
    if (!m_Texts) return;

    // In a pane hardly wider than its bar the text width falls below 1, hence the lower limit.
    const double height = Image().Measure(m_Texts->Description, DT_WORDBREAK, std::max(TextWidth(), 1)).cy;
    // Two lines need no scrolling: at a line height of 13, a description 65 pixels high is five
    // lines and gives three steps, while one of two lines gives none and disables the bar.
    const long steps = std::max(RoundHalfEven(height / Image().LineHeight() - 2), 0);
    if (bar.Enabled() != (steps > 0)) bar.SetEnabled(steps > 0);
    if (steps > 0 && bar.Max() != steps) bar.SetMax(steps);
    // After a shorter text the old position could lie beyond the new end.
    if (bar.Value() > steps) bar.SetValue(steps);
}

void DescriptionPane::DrawTexts() {
    Surface& surface = Canvas();
    surface.Clear(m_BackColor);
    if (!m_Texts) return;

    // At value 2 and line height 13 the name starts at -26 and the description at -13, so the text
    // moves up by one line a step.
    RECT rect{0, -surface.LineHeight() * m_VSDescription.Value(), TextWidth(), Height()};
    const LOGFONTW regular = surface.CurrentFont();
    LOGFONTW bold = regular;
    bold.lfWeight = FW_BOLD;
    surface.SetFont(bold);
    surface.Text(m_Texts->Name, rect, DT_SINGLELINE | DT_NOPREFIX, m_ForeColor);
    // Bold is for the name alone; the line height below and the description need the regular font
    // again.
    surface.SetFont(regular);
    rect.top += surface.LineHeight();
    surface.Text(m_Texts->Description, rect, DT_WORDBREAK, m_ForeColor);
}

}  // namespace tolvan
