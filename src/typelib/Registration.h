#pragma once

namespace tolvan {

// Enters the classes and the type library in the registry, and removes them again. Both throw when they fail.
void RegisterServer();
void UnregisterServer();

}  // namespace tolvan
