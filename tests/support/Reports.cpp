/*
 * Keeps raised errors in globals: taking the reports empties the list, while the last description
 * stays until the next error.
 */
#include "support/Reports.h"

#include <utility>

#include "platform/com/DynamicObject.h"

namespace tolvan {
namespace {

Texts g_Reports;
std::wstring g_LastDescription;

}  // namespace

Texts TakeReports() { return std::exchange(g_Reports, {}); }

std::wstring LastReportDescription() { return g_LastDescription; }

ComPtr<IDispatch> MakeReportCollector() {
    const auto collector = Make<DynamicObject>();
    collector->Define(L"RaiseError", [](std::span<VARIANT> arguments) {
        const auto text = [&](size_t index) { return Variant(arguments[index]).ToText(); };
        // Arguments 2, 7 and 4 give the number, the class and the member, as in "457
        // Properties.Add".
        g_Reports.push_back(text(2) + L' ' + text(7) + L'.' + text(4));
        g_LastDescription = text(3);
        return Variant();
    });
    return collector;
}

}  // namespace tolvan
