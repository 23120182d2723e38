/*
 * Offers hosts file, list, sound, theme and mouse services as COM methods. Each runs its work as a
 * lambda inside Answer if it has a result and inside Perform if not, so that helpers such as Save
 * can throw. Text files are read and written in ANSI. The list methods are late bound and work
 * with any object that has ListCount, List and AddItem as they use them.
 */
#include "services/SpEv.h"

#include <mmsystem.h>
#include <uxtheme.h>

#include <array>
#include <optional>

#include "platform/base/File.h"
#include "platform/base/Text.h"
#include "platform/com/LateBound.h"

namespace tolvan {
namespace {

// The argument is itself a pointer to a string, and a null one is treated like a null string.
std::wstring TextOf(const BSTR* argument) { return std::wstring(View(argument ? *argument : nullptr)); }

// An argument that the caller left out counts as an empty text.
std::wstring OptionalText(const VARIANT* argument) {
    const Variant value = argument ? Variant(*argument) : Variant();
    return value.IsMissing() ? L"" : value.ToText();
}

LateBound ListOf(const VARIANT* argument) { return LateBound(argument ? Variant(*argument) : Variant()); }

// A text that the file would not give back unchanged is refused, and the old file stays.
void Save(const std::wstring& file, std::wstring_view text) {
    const std::optional<std::string> bytes = ToAnsiExactly(text);
    if (!bytes) throw Failure(kInvalidArgument, L"The file cannot hold the text");
    WriteWholeFile(file, *bytes);
}

// Any minor version of 0 counts as older, whatever the major version.
bool IsWinXP() {
    OSVERSIONINFOW version{sizeof version};
    return GetVersionExW(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT &&
           version.dwMajorVersion >= 5 && version.dwMinorVersion >= 1;
}

}  // namespace

HRESULT SpEv::TextRead(BSTR* file, BSTR* result) {
    return Answer(L"TextRead", result, [&] { return FromAnsi(ReadWholeFile(TextOf(file))); });
}

HRESULT SpEv::TextSave(BSTR* file, BSTR* text) {
    return Perform(L"TextSave", [&] { Save(TextOf(file), TextOf(text)); });
}

HRESULT SpEv::PlayMusic(BSTR* file) {
    // SND_ASYNC returns while the sound still plays, and SND_NODEFAULT keeps the system's default
    // sound from standing in for a missing one.
    return Perform(L"PlayMusic", [&] { sndPlaySoundW(TextOf(file).c_str(), SND_ASYNC | SND_NODEFAULT); });
}

HRESULT SpEv::ListSave(VARIANT* list, BSTR* file, VARIANT* before, VARIANT* after) {
    return Perform(L"ListSave", [&] {
        const LateBound control = ListOf(list);
        const std::wstring start = OptionalText(before);
        const std::wstring end = OptionalText(after) + L"\r\n";
        // The text is complete before Save runs, so an error from the control leaves the file
        // alone. With "- " before and ";" after, the items a and b become the lines "- a;" and "-
        // b;".
        std::wstring text;
        for (long index = 0, count = control.Get(L"ListCount").ToInt32(); index < count; ++index) {
            text.append(start).append(control.Call(L"List", {Variant(index)}).ToText()).append(end);
        }
        Save(TextOf(file), text);
    });
}

// A line ends at CR or CR LF; a lone LF is part of it.
HRESULT SpEv::ListRead(VARIANT* list, BSTR* file) {
    return Perform(L"ListRead", [&] {
        // Folding CR LF into CR leaves one separator to split at: a CR LF b CR LF gives a, b and
        // an empty last piece.
        std::vector<std::wstring> lines =
            Split(ReplaceAll(FromAnsi(ReadWholeFile(TextOf(file))), L"\r\n", L"\r"), L'\r');
        // The end of the last line is not the start of another, so one empty piece goes. Empty
        // lines before it stay.
        if (!lines.empty() && lines.back().empty()) lines.pop_back();
        // The lines are added to whatever the list already holds.
        for (const std::wstring& line : lines) ListOf(list).Call(L"AddItem", {Variant(line)});
    });
}

HRESULT SpEv::FileExists(BSTR* file, VARIANT_BOOL* result) {
    // Without the qualifier the name would find this method instead of the free function.
    return Answer(L"FileExists", result, [&] { return tolvan::FileExists(TextOf(file)); });
}

HRESULT SpEv::ActiveXPTheme(cActiveXPTheme* result) {
    return Answer(L"ActiveXPTheme", result, [] {
        std::array<wchar_t, MAX_PATH> file{};
        std::array<wchar_t, MAX_PATH> colors{};
        // GetCurrentThemeName fails when no visual style is active, which counts as classic.
        if (!IsWinXP() ||
            FAILED(GetCurrentThemeName(file.data(), MAX_PATH, colors.data(), MAX_PATH, nullptr, 0)))
            return styleClassic;
        // The colour scheme decides, not the theme's file, and a scheme of another name is
        // classic.
        const std::wstring_view scheme(colors.data());
        if (scheme == L"NormalColor") return styleBlue;
        if (scheme == L"Metallic") return styleSilver;
        return scheme == L"HomeStead" ? styleOlive : styleClassic;
    });
}

HRESULT SpEv::MouseButtonPressed(cMouseButton* result) {
    return Answer(L"MouseButtonPressed", result, [] {
        // With several buttons down, left wins over right and right over middle. These are the
        // physical buttons, even if the user has swapped them.
        if (GetAsyncKeyState(VK_LBUTTON) != 0) return mouseLeft;
        if (GetAsyncKeyState(VK_RBUTTON) != 0) return mouseRight;
        return GetAsyncKeyState(VK_MBUTTON) != 0 ? mouseMiddle : mouseNone;
    });
}

}  // namespace tolvan
