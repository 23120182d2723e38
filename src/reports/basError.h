#pragma once

#include <windows.h>

#include <string>

#include "platform/base/Guarded.h"

namespace tolvan {

// While it is set, failures are not reported and procedures go on with their next step.
inline bool bSilentError = false;

// Logs the report if a log folder is configured, then hands it to the outside error handler or shows it.
void ReportError(const Failure& failure, std::wstring_view procedure, const Source& source);
// A report is being shown or handled right now.
bool IsReporting();

std::wstring GetHostExePath();
// A text or a 32-bit number from the registry; empty for anything else.
std::wstring RegGetString(HKEY root, const wchar_t* subKey, const wchar_t* name);

}  // namespace tolvan
