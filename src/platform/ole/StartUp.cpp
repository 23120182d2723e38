#include "platform/ole/StartUp.h"

#include "platform/base/ScopedValue.h"

namespace tolvan {

void StartUp::Initialise(std::optional<MemoryBag> settings) {
    m_Settings = std::move(settings);
    m_Initialised = true;
    // Whoever holds the collections of a running control must not find them emptied at some later call.
    const bool running = std::exchange(m_Started, false);
    if (m_Site || running) Run();
}

void StartUp::SiteChanged() {
    if (m_Site && m_Initialised) EnsureStarted();
}

void StartUp::Run() {
    const auto alive = m_Control.KeepAlive();
    const ScopedValue underWay(m_UnderWay, true);
    m_Started = true;
    Embeddable& content = *m_Control.Content;
    if (std::optional<MemoryBag> settings = std::exchange(m_Settings, std::nullopt)) {
        Guarded(m_Control.Class.Reporter, L"UserControl_ReadProperties",
                [&] { content.ReadProperties(*settings); });
    } else {
        Guarded(m_Control.Class.Reporter, L"UserControl_InitProperties", [&] { content.InitProperties(); });
    }
}

}  // namespace tolvan
