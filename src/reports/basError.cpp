/*
 * Turns a failure into a text report, logs it, and brings it to the outside handler or else to a
 * message box. HandleFailure is the noexcept way in and ReportError does the work, with
 * g_Reporting set meanwhile for IsReporting to read. Logging and the handler's call run in an
 * Attempt each, so a failure in one does not stop the rest.
 */
#include "reports/basError.h"

#include <array>
#include <cstring>

#include "Version.h"
#include "platform/base/ScopedValue.h"
#include "platform/base/Text.h"
#include "platform/com/LateBound.h"
#include "reports/App.h"

namespace tolvan {
namespace {

constexpr long kLine = 0;  // Our procedures carry no line numbers.

bool g_Reporting = false;

// For a procedure called Load, the fifth row reads "Line/Procedure: 0/Load". TOLVAN_VERSION_TEXT
// is joined to the literal before it, so it has to be a string literal too.
std::wstring ReportText(const Failure& failure, std::wstring_view procedure, const Source& source) {
    return L"Error no.: " + std::to_wstring(failure.Number) +                                   //
           L"\r\nError description: " + failure.Description +                                   //
           L"\r\nProject: " + ModuleName() +                                                    //
           L"\r\nModule: " + source.Kind + L' ' + source.Name +                                 //
           L"\r\nLine/Procedure: " + std::to_wstring(kLine) + L'/' + std::wstring(procedure) +  //
           L"\r\nVersion: " TOLVAN_VERSION_TEXT;
}

std::wstring DateAndTime() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    // Zeroed buffers make a part that cannot be formatted come out empty.
    std::array<wchar_t, 128> date{};
    std::array<wchar_t, 128> time{};
    GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &now, nullptr, date.data(), date.size());
    GetTimeFormatW(LOCALE_USER_DEFAULT, 0, &now, nullptr, time.data(), time.size());
    return std::wstring(date.data()) + L' ' + time.data();
}

// A blank ErrorLog value means no log, *app* stands for the module's folder, and anything else is
// taken as a folder: C:\Logs gives C:\Logs\TolvanError.txt.
void AppendToLog(const std::wstring& report) {
    std::wstring folder = RegGetString(HKEY_CURRENT_USER, L"Software\\Tolvan", L"ErrorLog");
    if (IsBlank(folder)) return;
    if (folder == L"*app*") folder = ModuleFolder();
    if (!folder.ends_with(L'\\')) folder += L'\\';

    const std::string record =
        ToAnsi(DateAndTime() + L"\r\n" + report + L"\r\n" + std::wstring(30, L'-') + L"\r\n");
    // FILE_APPEND_DATA puts the record at the end of the file, and the sharing flags let others
    // read or write it meanwhile. OPEN_ALWAYS creates a missing file but not a missing folder, in
    // which case nothing is logged.
    HANDLE opened =
        CreateFileW((folder + L"TolvanError.txt").c_str(), FILE_APPEND_DATA,
                    FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW fails with INVALID_HANDLE_VALUE, not null, so this is tested before Owned takes
    // the handle.
    if (opened == INVALID_HANDLE_VALUE) return;
    const Owned<HANDLE, CloseHandle> file(opened);
    DWORD written = 0;
    WriteFile(file.get(), record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
}

void RaiseError(const LateBound& handler, const Failure& failure, std::wstring_view procedure,
                const Source& source) {
    // The handler gets these by reference and may write to them, so they are local copies that
    // last through the call. What it writes is dropped.
    long number = failure.Number;
    long line = kLine;
    Variant description(failure.Description);
    Variant procedureName(procedure);
    Variant kind(source.Kind);
    Variant object(source.Name);
    handler.Call(L"RaiseError",
                 {Variant(GetHostExePath()), Variant(Make<App>().Get()), ByRef(VT_I4, &number),
                  ByRef(VT_BSTR, &description.bstrVal), ByRef(VT_BSTR, &procedureName.bstrVal),
                  ByRef(VT_I4, &line), ByRef(VT_BSTR, &kind.bstrVal), ByRef(VT_BSTR, &object.bstrVal)});
}

}  // namespace

bool HandleFailure(const Source& source, std::wstring_view procedure, const Failure& failure) noexcept {
    // Tested first, so a silenced failure is not logged either.
    if (bSilentError) return true;
    // An exception that left this noexcept function would end the process.
    Attempt([&] { ReportError(failure, procedure, source); });
    return false;
}

void ReportError(const Failure& failure, std::wstring_view procedure, const Source& source) {
    const ScopedValue reporting(g_Reporting, true);
    const LateBound handler = LateBound::Create(L"TolvanErrorHandler.ErrorHandler");
    const std::wstring report = ReportText(failure, procedure, source);
    Attempt([&] { AppendToLog(report); });
    // Attempt answers true if its step failed, so `handled` needs both a handler and a call that
    // went through.
    const bool handled = handler && !Attempt([&] { RaiseError(handler, failure, procedure, source); });
    if (!handled)
        MessageBoxW(GetActiveWindow(), report.c_str(), L"Error", MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

bool IsReporting() { return g_Reporting; }

std::wstring GetHostExePath() { return ModulePath(nullptr); }

std::wstring RegGetString(HKEY root, const wchar_t* subKey, const wchar_t* name) {
    std::array<wchar_t, 1024> data{};
    // RegGetValueW counts in bytes: 2048 for the 1024 characters.
    DWORD size = sizeof data;
    DWORD type = REG_NONE;
    // RRF_NOEXPAND leaves a variable such as %TEMP% in the text as it stands.
    const DWORD wanted = RRF_RT_REG_SZ | RRF_RT_REG_EXPAND_SZ | RRF_RT_REG_DWORD | RRF_NOEXPAND;
    // A value too long for the buffer fails as well and reads as empty.
    if (RegGetValueW(root, subKey, name, wanted, &type, data.data(), &size) != ERROR_SUCCESS) return {};
    if (type != REG_DWORD) return data.data();
    long number = 0;
    // The number fills the first four bytes of the buffer. It is read as signed, so 0xFFFFFFFF
    // gives "-1".
    std::memcpy(&number, data.data(), sizeof number);
    return std::to_wstring(number);
}

}  // namespace tolvan
