#pragma once

#include "platform/com/ComObject.h"
#include "platform/ole/Embeddable.h"

namespace tolvan {

// The control that all parts work for.
struct Embedded {
    IUnknown& Outer;
    OleClass Class;
    Embeddable* Content = nullptr;

    Control& View() const { return Content->View(); }
    // A host may release the control in any call that it gets.
    [[nodiscard]] ComPtr<IUnknown> KeepAlive() const { return &Outer; }
};

// Implements some of a control's interfaces, with the control's identity and life.
template <class... Interfaces>
class OlePart : public Interfaces... {
public:
    OlePart(const OlePart&) = delete;
    OlePart& operator=(const OlePart&) = delete;

    STDMETHODIMP QueryInterface(REFIID id, void** result) override {
        return m_Control.Outer.QueryInterface(id, result);
    }
    STDMETHODIMP_(ULONG) AddRef() final { return m_Control.Outer.AddRef(); }
    STDMETHODIMP_(ULONG) Release() final { return m_Control.Outer.Release(); }

protected:
    explicit OlePart(const Embedded& control) : m_Control(control) {}
    ~OlePart() = default;

    const Embedded& m_Control;
};

}  // namespace tolvan
