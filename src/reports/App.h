/*
 * Answers the _App properties with the module's name, folder and version numbers, without any
 * state of its own.
 */
#pragma once

#include "TolvanPropertyList.h"
#include "Version.h"
#include "platform/com/Dual.h"

namespace tolvan {

inline constexpr Source kApp{kClass, L"App"};

// Describes the library itself to the outside error handler.
class App final : public Dual<_App, kApp> {
public:
    // ModuleName is passed on uncalled, so that it runs inside Answer.
    STDMETHODIMP get_EXEName(BSTR* result) override { return Answer(L"EXEName", result, ModuleName); }
    STDMETHODIMP get_Path(BSTR* result) override { return Answer(L"Path", result, ModuleFolder); }
    STDMETHODIMP get_Major(short* result) override { return Number(L"Major", result, TOLVAN_VERSION_MAJOR); }
    STDMETHODIMP get_Minor(short* result) override { return Number(L"Minor", result, TOLVAN_VERSION_MINOR); }
    STDMETHODIMP get_Revision(short* result) override {
        return Number(L"Revision", result, TOLVAN_VERSION_REVISION);
    }

private:
    // Wraps the number in a function, the form that Answer takes. The parameter makes it a short,
    // matching the type behind `result`.
    HRESULT Number(const wchar_t* member, short* result, short number) {
        return Answer(member, result, [&] { return number; });
    }
};

}  // namespace tolvan
