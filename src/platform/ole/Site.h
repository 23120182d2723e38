#pragma once

#include <ocidl.h>

#include "platform/com/ComObject.h"
#include "platform/com/LateBound.h"
#include "platform/ui/Control.h"

namespace tolvan {

// The control's place in a container, if it has one, and what the container tells about it.
class Site {
public:
    void Attach(IOleClientSite* site);
    explicit operator bool() const { return m_Site.Get() != nullptr; }

    // Null when there is no site or it lacks the interface.
    template <class Interface>
    ComPtr<Interface> As() const {
        return Query<Interface>(m_Site.Get());
    }

    const Ambient& CurrentAmbient() const { return m_Ambient; }
    void RefreshAmbient();

    LateBound Parent();

private:
    LateBound ExtendersParent() const;

    ComPtr<IOleClientSite> m_Site;
    Ambient m_Ambient;
    Font m_DefaultFont;
};

}  // namespace tolvan
