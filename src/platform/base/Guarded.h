#pragma once

#include <optional>
#include <string_view>

#include "platform/base/Failure.h"

namespace tolvan {

// Where a procedure lives, as a report names it.
struct Source {
    const wchar_t* Kind;
    const wchar_t* Name;
};

inline constexpr const wchar_t* kUserControl = L"Benutzersteuerelement";
inline constexpr const wchar_t* kClass = L"Klassenmodul";
inline constexpr const wchar_t* kModule = L"Modul";
inline constexpr const wchar_t* kForm = L"Formular";

// The name under which the shared routines report, whichever file holds them.
inline constexpr Source kBasPropertyList{kModule, L"basPropertyList"};

// Disposes of a failure and tells whether the procedure goes on. The library's reporter defines it.
// A report runs foreign code or a message box: whoever may report may be re-entered.
bool HandleFailure(const Source& source, std::wstring_view procedure, const Failure& failure) noexcept;

// Runs a step and hands back its failure, if any. Best-effort steps ignore the result.
template <class Step>
std::optional<Failure> Attempt(Step&& step) noexcept {
    try {
        step();
        return std::nullopt;
    } catch (...) {
        return Failure::Current();
    }
}

// The library's one rule for failures: report and leave at the first failing step or, with SilentError set,
// go on with the next. True when no step failed.
template <class... Steps>
bool Guarded(const Source& source, std::wstring_view procedure, Steps&&... steps) noexcept {
    bool succeeded = true;
    const auto goOnAfter = [&](auto& step) {
        const std::optional<Failure> failure = Attempt(step);
        if (!failure) return true;
        succeeded = false;
        return HandleFailure(source, procedure, *failure);
    };
    static_cast<void>((goOnAfter(steps) && ...));
    return succeeded;
}

}  // namespace tolvan
