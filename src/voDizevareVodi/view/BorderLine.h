#pragma once

#include <string>
#include <utility>

#include "platform/ui/Control.h"
#include "voDizevareVodi/Settings.h"

namespace tolvan {

// A line in a window of its own, so that it can lie over the editors of a row that is cut off.
class BorderLine final : public Control {
public:
    BorderLine(Control& parent, std::wstring name)
        : Control(parent, kGrid, std::move(name), {.Visible = false}) {}

    void SetColor(COLORREF color) {
        if (std::exchange(m_Color, color) != color) OnResize();
    }

private:
    void OnResize() override {
        Canvas().Clear(m_Color);
        Present();
    }

    COLORREF m_Color = kBlack;
};

}  // namespace tolvan
