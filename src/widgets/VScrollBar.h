#pragma once

#include "widgets/ScrollPart.h"

namespace tolvan {

// The thumb of a scroll bar. It paints itself and passes the mouse on; the bar moves it.
class VScrollBar final : public ScrollPart {
public:
    VScrollBar(Control& parent, std::wstring name);

    void SetColorStyle(long style);

    Event<MouseEvent> MouseDown;
    Event<> MouseUp;
    Event<MouseEvent> MouseMove;

private:
    void OnResize() override { RedrawScroll(); }
    void OnMouseDown(MouseEvent mouse) override;
    void OnMouseMove(MouseEvent mouse) override;
    void OnMouseUp(MouseEvent mouse) override;
    void OnCaptureLost() override;
    void OnHoverLost() override { RedrawScroll(); }

    void RedrawScroll();

    long m_ColorStyle = 0;
    long m_LastKnownStyle = 0;  // Lends its outline to a style that has none.
};

}  // namespace tolvan
