/*
 * Joins the module's name and version into a task-modal box without an owner window.
 */
#include "model/TolvanAbout.h"

#include "Version.h"
#include "platform/base/Module.h"

namespace tolvan {

void ShowAbout() {
    MessageBoxW(nullptr, (ModuleName() + L" v" TOLVAN_VERSION_TEXT).c_str(), L"Tolvan About", MB_TASKMODAL);
}

}  // namespace tolvan
