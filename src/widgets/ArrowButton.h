#pragma once

#include "platform/ui/Timer.h"
#include "widgets/ScrollArtwork.h"
#include "widgets/ScrollPart.h"

namespace tolvan {

// The button at either end of a scroll bar, known to reports as VBtnUp and VBtnDown.
class ArrowButton final : public ScrollPart {
public:
    ArrowButton(Control& parent, std::wstring name, ArrowDirection direction);

    // A press and a release by code. Such a press repeats like any other but does not show.
    void UC_MDown();
    void UC_MUp();

    // Fails with error 9 for a style that has no pictures.
    void SetColorStyle(long style);
    // Changes the picture only: it is the bar's window that keeps the mouse away.
    void SetEnabled(bool enabled);

    Event<> Step;  // At a press, and again and again while it lasts with the pointer on the button.

private:
    void OnMouseDown(MouseEvent) override { Press(PartLook::Pressed); }
    void OnMouseMove(MouseEvent mouse) override;
    void OnMouseUp(MouseEvent) override { Release(); }
    void OnCaptureLost() override { Release(); }
    void OnHoverLost() override { Show(RestingLook()); }

    void Press(PartLook look);
    void Release();
    void Repeat();
    PartLook RestingLook() const { return m_Enabled ? PartLook::Normal : PartLook::Disabled; }
    void Show(PartLook look);

    ArrowDirection m_Direction;
    long m_ColorStyle = 0;
    bool m_Enabled = true;
    std::optional<std::pair<long, PartLook>> m_Shown;
    Timer m_Repeat{*this, L"Timer1_Timer", [this] { Repeat(); }};
};

}  // namespace tolvan
