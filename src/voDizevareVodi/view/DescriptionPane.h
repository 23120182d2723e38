/*
 * Declares a pane that keeps the texts it shows, so that it can redraw itself without going back
 * to the property.
 */
#pragma once

#include <optional>
#include <string>

#include "model/Property.h"
#include "widgets/vnVScroll.h"

namespace tolvan {

// Shows the selected property's name and, wrapped below it, its description.
class DescriptionPane final : public Control {
public:
    explicit DescriptionPane(Control& parent);

    void SetFont(const Font& font);
    void SetColors(Color fore, Color back);
    void SetColorStyle(long style) { m_VSDescription.SetColorStyle(style); }
    // Null leaves the pane blank.
    void Show(const Property* property);

private:
    // Copies of the property's texts, compared by Show to tell whether anything has changed.
    struct Texts {
        std::wstring Name;
        std::wstring Description;
        bool operator==(const Texts&) const = default;
    };

    void OnResize() override;
    void DrawDescription();
    void FitScrollBar();
    void DrawTexts();
    // The bar's width is left free even while the bar is hidden.
    int TextWidth() const { return Width() - m_VSDescription.Width(); }

    vnVScroll m_VSDescription;
    // Empty while no property is shown, which also hides the bar.
    std::optional<Texts> m_Texts;
    Color m_ForeColor = kBlack;
    Color m_BackColor = SystemColor(COLOR_BTNFACE);
};

}  // namespace tolvan
