/*
 * Creates a popup window that owns the controls added to it and offers them its ambient settings.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/Control.h"

namespace tolvan {

// A visible top-level window to put private controls on. They die with its last reference.
class TestForm final : public Object, public Control {
public:
    explicit TestForm(int width = 400, int height = 300)
        : Control(this, {kForm, L"TestForm"}, L"TestForm", {.Visible = false, .Window = WS_POPUP}) {
        // Placed while still hidden, so that it first appears at its final size.
        Move(100, 100, width, height);
        SetVisible(true);
        SetForegroundWindow(hwnd());
    }

    // Destroys the controls from the last added to the first, while the form's own window still
    // exists.
    ~TestForm() override {
        while (!m_Controls.empty()) m_Controls.pop_back();
    }

    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments) {
        // The vector holds pointers, so references returned earlier stay valid when it grows.
        m_Controls.push_back(std::make_unique<T>(*this, std::forward<Arguments>(arguments)...));
        return static_cast<T&>(*m_Controls.back());
    }

    Ambient Offered{.Font = Font(L"Tahoma", 8.25)};

private:
    Ambient ChildAmbient() const override { return Offered; }

    void OnResize() override {
        Canvas().Clear(Offered.BackColor);
        Present();
    }

    std::vector<std::unique_ptr<Control>> m_Controls;
};

}  // namespace tolvan
