#pragma once

#include <optional>

#include "platform/ole/OlePart.h"
#include "platform/ole/Site.h"

namespace tolvan {

// Decides when the control starts. It needs its settings and its site, which hosts give in either order;
// a control that is used before it has both starts with what it has, and keeps its contents afterwards.
class StartUp {
public:
    StartUp(const Embedded& control, const Site& site) : m_Control(control), m_Site(site) {}

    // No settings make a new control. A control that has started already starts over.
    void Initialise(std::optional<MemoryBag> settings);
    void SiteChanged();
    void EnsureStarted() {
        if (!m_Started) Run();
    }

    bool IsInitialised() const { return m_Initialised; }
    bool IsUnderWay() const { return m_UnderWay; }

private:
    void Run();

    const Embedded& m_Control;
    const Site& m_Site;
    std::optional<MemoryBag> m_Settings;
    bool m_Initialised = false;
    bool m_Started = false;
    bool m_UnderWay = false;
};

}  // namespace tolvan
