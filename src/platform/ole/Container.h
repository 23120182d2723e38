#pragma once

#include "platform/com/LateBound.h"
#include "platform/ui/Control.h"

namespace tolvan {

// The program that embeds a control, as the control sees it. Every call is safe whatever the container lacks,
// and every one but CurrentAmbient may run the host's code.
class Container {
public:
    // Run time, no font and the default back colour, unless the container says otherwise. Cheap to call.
    virtual Ambient CurrentAmbient() const = 0;

    // The form that holds the control: `hwnd`, `Font`, `ScaleMode`, `ScaleHeight`, `Height` and, where the
    // container has them, `Controls`. Never empty: without an extender it stands for the container's window.
    virtual LateBound Parent() = 0;

    // Tells every sink, unless events are frozen. A sink's failure is its own affair.
    virtual void RaiseEvent(DISPID event, LateBound::Arguments arguments) = 0;
    // Whether RaiseEvent would reach anyone.
    virtual bool HasListeners() const = 0;

    // A stored setting has changed, and the host's form with it.
    virtual void PropertyChanged(const wchar_t* name) = 0;
    // The control looks different now; a designer that draws it itself must do so again.
    virtual void ViewChanged() = 0;

protected:
    ~Container() = default;
};

}  // namespace tolvan
