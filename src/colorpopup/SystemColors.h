/*
 * Lists the system colours that the pop-up offers, as pairs of a shown name and a Windows colour
 * index. The form walks the table in order and turns each pair into one row of its list, so the
 * order here, alphabetical by name, is the order on screen. Two names may share an index: 3DFace
 * and ButtonFace are the same colour to Windows.
 */
#pragma once

#include <array>

#include "platform/gdi/Color.h"

namespace tolvan {

struct NamedSystemColor {
    const wchar_t* Name;
    // A COLOR_ index, not a colour; SystemColor converts it. Zero is valid, being COLOR_SCROLLBAR.
    int Index;
};

// The rows of the pop-up's "System" page.
inline constexpr auto kSystemColors = std::to_array<NamedSystemColor>({
    {L"3DDKShadow", COLOR_3DDKSHADOW},
    {L"3DFace", COLOR_3DFACE},
    {L"3DHighlight", COLOR_3DHIGHLIGHT},
    {L"3DLight", COLOR_3DLIGHT},
    {L"3DShadow", COLOR_3DSHADOW},
    {L"ActiveBorder", COLOR_ACTIVEBORDER},
    {L"ActiveTitleBar", COLOR_ACTIVECAPTION},
    {L"ApplicationWorkspace", COLOR_APPWORKSPACE},
    {L"ButtonFace", COLOR_BTNFACE},
    {L"ButtonShadow", COLOR_BTNSHADOW},
    {L"ButtonText", COLOR_BTNTEXT},
    {L"Desktop", COLOR_DESKTOP},
    {L"GrayText", COLOR_GRAYTEXT},
    {L"Highlight", COLOR_HIGHLIGHT},
    {L"HighlightText", COLOR_HIGHLIGHTTEXT},
    {L"InactiveBorder", COLOR_INACTIVEBORDER},
    {L"InactiveCaptionText", COLOR_INACTIVECAPTIONTEXT},
    {L"InactiveTitleBar", COLOR_INACTIVECAPTION},
    {L"InfoBackground", COLOR_INFOBK},
    {L"InfoText", COLOR_INFOTEXT},
    {L"MenuBar", COLOR_MENU},
    {L"MenuText", COLOR_MENUTEXT},
    {L"ScrollBars", COLOR_SCROLLBAR},
    {L"TitleBarText", COLOR_CAPTIONTEXT},
    {L"WindowBackground", COLOR_WINDOW},
    {L"WindowFrame", COLOR_WINDOWFRAME},
    {L"WindowText", COLOR_WINDOWTEXT},
});

}  // namespace tolvan
