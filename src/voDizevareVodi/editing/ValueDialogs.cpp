#include "voDizevareVodi/editing/ValueDialogs.h"

#include <array>

#include "dialogs/basFolder.h"
#include "platform/base/Text.h"
#include "platform/gdi/Font.h"
#include "voDizevareVodi/OptionItems.h"

namespace tolvan {
namespace {

struct FontMember {
    const wchar_t* OfFont;
    const wchar_t* OfDialog;
};

constexpr std::array<FontMember, 6> kFontMembers{{
    {L"Bold", L"FontBold"},
    {L"Italic", L"FontItalic"},
    {L"Name", L"FontName"},
    {L"Size", L"FontSize"},
    {L"Strikethrough", L"FontStrikethru"},
    {L"Underline", L"FontUnderline"},
}};

LateBound CopyOfFont(const Variant& value, const Font& fallback) {
    const ComPtr<IFont> own = value.IsObject() ? Query<IFont>(value.punkVal) : nullptr;
    LateBound font(CloneFont(own ? Font(own.Get()) : fallback).ToVariant());
    if (value.IsText() && !IsBlank(value.ToText())) font.Put(L"Name", value);
    return font;
}

}  // namespace

std::optional<Variant> AskForFile(const LateBound& dialog, const Property& property) {
    dialog.Put(L"Filename", property.Value);
    dialog.Put(L"Filter", property.Details().ExtendedParams[cExFilter]);
    dialog.Put(L"Flags", property.Details().ExtendedParams[cExFlags]);
    dialog.Put(L"CancelError", true);

    std::optional<Variant> path;
    Attempt([&] {
        for (const std::wstring& item : Split(property.ExtendedText(cExFileFolder), L'|')) {
            dialog.Put(std::wstring(GetPropertyName(item)).c_str(), GetValue(item));
        }
        dialog.Call(L"ShowOpen");
        path = dialog.Get(L"Filename");
    });
    return path;
}

std::optional<Variant> AskForFolder(const Property& property) {
    std::vector<std::wstring> promptAndStart = Split(property.ExtendedText(cExFileFolder), L'|');
    promptAndStart.resize(2);
    const std::wstring current = property.Value.ToTextOrEmpty();
    const std::wstring folder =
        BrowseForFolder(promptAndStart[0], current.empty() ? promptAndStart[1] : current);
    if (folder.empty()) return std::nullopt;
    return folder;
}

std::optional<Variant> AskForFont(const LateBound& dialog, const Property& property, const Font& fallback) {
    const LateBound font = CopyOfFont(property.Value, fallback);
    for (const FontMember& member : kFontMembers) dialog.Put(member.OfDialog, font.Get(member.OfFont));
    dialog.Put(L"Flags", property.Details().ExtendedParams[cExFlags]);
    if (dialog.Get(L"Flags").ToInt32() == 0) dialog.Put(L"Flags", CF_BOTH);
    dialog.Put(L"CancelError", true);

    std::optional<Variant> chosen;
    Attempt([&] {
        dialog.Call(L"ShowFont");
        for (const FontMember& member : kFontMembers) font.Put(member.OfFont, dialog.Get(member.OfDialog));
        chosen = font.Dispatch();
    });
    return chosen;
}

}  // namespace tolvan
