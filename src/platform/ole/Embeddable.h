#pragma once

#include "platform/com/PropertyBag.h"
#include "platform/ui/Control.h"

namespace tolvan {

// What a control must offer to be embedded in other programs.
class Embeddable {
public:
    // A root with the style WS_CHILD.
    virtual Control& View() = 0;

    // A control starts up with one of these two, and again whenever its host loads other settings.
    virtual void InitProperties() = 0;
    virtual void ReadProperties(PropertyBag& bag) = 0;
    // May come before start-up too, to learn the keys.
    virtual void WriteProperties(PropertyBag& bag) = 0;

protected:
    ~Embeddable() = default;
};

// A control's class in the type library, and its name in reports.
struct OleClass {
    const CLSID& Id;
    const IID& Members;
    const IID& Events;
    const Source& Reporter;
};

}  // namespace tolvan
