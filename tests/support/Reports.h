#pragma once

#include <string>
#include <vector>

#include "platform/base/Object.h"

namespace tolvan {

using Texts = std::vector<std::wstring>;

// The error reports since the last call, each like "457 Properties.Add". A report that a test does not take
// fails that test.
Texts TakeReports();
// The description of the latest report.
std::wstring LastReportDescription();

// The "TolvanErrorHandler.ErrorHandler" that collects them.
ComPtr<IDispatch> MakeReportCollector();

}  // namespace tolvan
