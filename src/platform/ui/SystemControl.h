#pragma once

#include "platform/ui/Control.h"

namespace tolvan {

// A window of one of the system's own classes, in a font and colours of our choice.
class SystemControl : public Control {
public:
    void SetFont(const Font& font);
    void SetColors(Color fore, Color back);

protected:
    using Control::Control;

    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    COLORREF ForeColor() const { return m_ForeColor; }
    COLORREF BackColor() const { return m_BackColor; }

    virtual void OnFontChanged() {}
    // A notification that the window sent with WM_COMMAND.
    virtual void OnCommand(WORD code) = 0;
    // The wheel belongs to the parent, unless the control has a use for it.
    virtual bool UsesWheel() const { return false; }

private:
    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    std::optional<LRESULT> OnReflected(UINT message, WPARAM wParam, LPARAM lParam) override;

    COLORREF m_ForeColor = kBlack;
    COLORREF m_BackColor = kWhite;
    OwnedBrush m_BackBrush{CreateSolidBrush(kWhite)};
};

}  // namespace tolvan
