#pragma once

#include <optional>
#include <string>

#include "platform/gdi/Color.h"

namespace tolvan {

struct FileChoice {
    std::wstring Filename;
    std::wstring Filter;  // Descriptions and patterns in turn, separated by "|".
    long FilterIndex = 0;
    std::wstring InitDir;
    std::wstring DialogTitle;
    std::wstring DefaultExt;
};

struct FontChoice {
    std::wstring Name;
    double Size = 0;  // In points.
    bool Bold = false;
    bool Italic = false;
    bool Strikethru = false;
    bool Underline = false;
};

// The system's modal dialogs, owned by the active window. Each starts from the choice given and answers with
// the user's, or with nothing on Cancel. The flags are the system's (OFN_, CF_, CC_); since they come from
// hosts and data files, those that call for a hook, a template or further data are ignored.
std::optional<FileChoice> AskForFile(FileChoice choice, DWORD flags);
std::optional<FontChoice> AskForFont(FontChoice choice, DWORD flags);
std::optional<Color> AskForColor(Color color, DWORD flags);

}  // namespace tolvan
