#include "platform/components/SystemDialogs.h"

#include <commdlg.h>

#include <algorithm>
#include <vector>

#include "platform/base/Numbers.h"
#include "platform/gdi/Units.h"

namespace tolvan {
namespace {

constexpr DWORD kIgnoredFileFlags = OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLETEMPLATEHANDLE |
                                    OFN_ENABLEINCLUDENOTIFY | OFN_SHOWHELP | OFN_ALLOWMULTISELECT;
constexpr DWORD kIgnoredFontFlags = CF_ENABLEHOOK | CF_ENABLETEMPLATE | CF_ENABLETEMPLATEHANDLE |
                                    CF_SHOWHELP | CF_APPLY | CF_USESTYLE | CF_LIMITSIZE | CF_PRINTERFONTS |
                                    CF_WYSIWYG;
constexpr DWORD kIgnoredColorFlags =
    CC_ENABLEHOOK | CC_ENABLETEMPLATE | CC_ENABLETEMPLATEHANDLE | CC_SHOWHELP;

constexpr DWORD kLongestPath = 32767;
constexpr double kPointsPerInch = 72;

// The file dialog moves the whole process into the folder that it shows, whatever its flags say.
class CurrentDirectoryKeeper {
public:
    CurrentDirectoryKeeper() { GetCurrentDirectoryW(kLongestPath, m_Directory.data()); }
    ~CurrentDirectoryKeeper() { SetCurrentDirectoryW(m_Directory.c_str()); }
    CurrentDirectoryKeeper(const CurrentDirectoryKeeper&) = delete;
    CurrentDirectoryKeeper& operator=(const CurrentDirectoryKeeper&) = delete;

private:
    std::wstring m_Directory = std::wstring(kLongestPath, L'\0');
};

// A dialog answers false both when it was cancelled and when it could not open.
bool Confirmed(BOOL answer) {
    if (!answer && CommDlgExtendedError() != 0) throw Failure(kInvalidPropertyValue);
    return answer != FALSE;
}

const wchar_t* NullIfEmpty(const std::wstring& text) { return text.empty() ? nullptr : text.c_str(); }

std::wstring FilterList(std::wstring filter) {
    std::ranges::replace(filter, L'|', L'\0');
    if (!filter.empty()) filter.append(2, L'\0');  // It ends even where a description lacks its pattern.
    return filter;
}

LOGFONTW Describe(const FontChoice& choice) {
    LOGFONTW font{.lfHeight = -RoundHalfEven(choice.Size * PixelsPerInch() / kPointsPerInch),
                  .lfWeight = choice.Bold ? FW_BOLD : FW_NORMAL,
                  .lfItalic = choice.Italic,
                  .lfUnderline = choice.Underline,
                  .lfStrikeOut = choice.Strikethru,
                  .lfCharSet = DEFAULT_CHARSET};
    choice.Name.copy(font.lfFaceName, LF_FACESIZE - 1);
    return font;
}

}  // namespace

std::optional<FileChoice> AskForFile(FileChoice choice, DWORD flags) {
    const std::wstring filter = FilterList(choice.Filter);
    std::wstring path = choice.Filename;
    path.resize(kLongestPath);
    OPENFILENAMEW request{.lStructSize = sizeof request,
                          .hwndOwner = GetActiveWindow(),
                          .lpstrFilter = NullIfEmpty(filter),
                          .nFilterIndex = static_cast<DWORD>(std::max(choice.FilterIndex, 0L)),
                          .lpstrFile = path.data(),
                          .nMaxFile = kLongestPath,
                          .lpstrInitialDir = NullIfEmpty(choice.InitDir),
                          .lpstrTitle = NullIfEmpty(choice.DialogTitle),
                          .Flags = flags & ~kIgnoredFileFlags,
                          .lpstrDefExt = NullIfEmpty(choice.DefaultExt)};

    const CurrentDirectoryKeeper keeper;
    BOOL answer = GetOpenFileNameW(&request);
    if (!answer && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        // A mistyped name must not lock the user out of the dialog that would correct it.
        path.front() = L'\0';
        answer = GetOpenFileNameW(&request);
    }
    if (!Confirmed(answer)) return std::nullopt;
    choice.Filename = request.lpstrFile;
    choice.FilterIndex = static_cast<long>(request.nFilterIndex);
    return choice;
}

std::optional<FontChoice> AskForFont(FontChoice choice, DWORD flags) {
    const LOGFONTW before = Describe(choice);
    LOGFONTW font = before;
    CHOOSEFONTW request{.lStructSize = sizeof request,
                        .hwndOwner = GetActiveWindow(),
                        .lpLogFont = &font,
                        .Flags = (flags & ~kIgnoredFontFlags) | CF_SCREENFONTS | CF_INITTOLOGFONTSTRUCT};
    if (!Confirmed(ChooseFontW(&request))) return std::nullopt;

    choice.Name = font.lfFaceName;
    // The dialog lists whole points: a size such as 8.25 stays unless the user picks another.
    if (font.lfHeight != before.lfHeight && request.iPointSize > 0) choice.Size = request.iPointSize / 10.0;
    choice.Bold = font.lfWeight >= FW_SEMIBOLD;
    choice.Italic = font.lfItalic != 0;
    if ((flags & CF_EFFECTS) != 0) {
        choice.Strikethru = font.lfStrikeOut != 0;
        choice.Underline = font.lfUnderline != 0;
    }
    return choice;
}

std::optional<Color> AskForColor(Color color, DWORD flags) {
    static std::vector<COLORREF> customColors(16, kWhite);  // Users expect to find them again.
    CHOOSECOLORW request{.lStructSize = sizeof request,
                         .hwndOwner = GetActiveWindow(),
                         .rgbResult = TryTranslate(color).value_or(kBlack),
                         .lpCustColors = customColors.data(),
                         .Flags = (flags & ~kIgnoredColorFlags) | CC_RGBINIT};
    if (!Confirmed(ChooseColorW(&request))) return std::nullopt;
    // A copy: the dialogs' structures are byte-packed in 32 bits, and a reference to a member may be
    // misaligned.
    return Color{request.rgbResult};
}

}  // namespace tolvan
