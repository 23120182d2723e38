/*
 * Runs the colour pop-up: a small topmost window with a palette page and a page of system colours.
 * Open places it, adds the tabs, fills both pages and shows it; a choice on either page goes
 * through Pick to the target and then to Unload. Losing the activation also unloads it, unless a
 * colour dialog or a report has merely borrowed it. m_Target doubles as the open flag: Unload
 * clears it first, and the other methods take null to mean closed. Custom colours are read from an
 * INI file on opening and written back on unloading.
 */
#include "colorpopup/frmColor.h"

#include <utility>

#include "colorpopup/SystemColors.h"
#include "platform/base/File.h"
#include "platform/base/Ini.h"
#include "platform/base/Text.h"
#include "platform/ui/FormOnTop.h"
#include "reports/basError.h"

namespace tolvan {
namespace {

constexpr Source kColorForm{kForm, L"frmColor"};
// A tool window is not listed in the task bar.
constexpr ControlStyle kStyle{.Visible = false, .Window = WS_POPUP, .ExtendedWindow = WS_EX_TOOLWINDOW};
constexpr SIZE kWindowSize{202, 175};
constexpr int kMargin = 2;
constexpr UINT kCloseCheckInterval = 10;

// Settings are sums: 1 is the palette alone, 3 adds the dialog, 5 is the system page alone, 6 is 1
// + 5 and 8 is 3 + 5.
constexpr short kPaletteWithDialog = 3;
constexpr short kSystemColorsOnly = 5;

constexpr const wchar_t* kSection = L"Colors";
constexpr short kValueBufferSize = 256;

// In the order of the palette file, with each cell's key.
void ForEachCustomCell(auto visit) {
    // Columns are the outer loop, so the sixteen keys run c_1_7, c_1_8, c_2_7 and so on to c_8_8.
    for (int column = 1; column <= Palette::kSize; ++column) {
        for (int row = Palette::kFirstCustomRow; row <= Palette::kSize; ++row) {
            visit(PaletteCell{column, row}, L"c_" + std::to_wstring(column) + L'_' + std::to_wstring(row));
        }
    }
}

// Goes through a signed Long, so a colour with the top bit set is written as negative: 0x8000000F
// becomes -2147483633.
std::wstring DecimalText(Color color) { return std::to_wstring(static_cast<long>(color)); }

// Any Long is kept as it stands, so that saving gives the file back what it held.
Color ReadColor(const std::wstring& file, const std::wstring& key) {
    // A missing key yields white. Text that is no number makes the conversion fail, which the
    // caller catches for each cell.
    return Variant(IniRead(file, kSection, key.c_str(), DecimalText(kWhite), kValueBufferSize)).ToInt32();
}

}  // namespace

frmColor::frmColor(ColorTarget& target) : Control(this, kColorForm, L"frmColor", kStyle), m_Target(&target) {
    m_tbColors.SetHotTracking(true);
    m_tbColors.SetMultiRow(false);
    m_tbColors.SetTabWidthStyle(1);
    m_tbColors.SetContainersUsed(true);
    m_tbColors.SetContainersName(m_PalettePage.Name());
    // The numbers 1 and 2 are tab positions and must match the order in which Load adds the tabs.
    m_tbColors.AddContainer(m_PalettePage.Name(), 1, m_PalettePage);
    m_tbColors.AddContainer(m_SystemPage.Name(), 2, m_SystemPage);

    m_PalettePage.ColorPicked = [this](long color) { Pick(color); };
    m_PalettePage.DialogFlagsNeeded = [this](Variant& flags) {
        // The target may have closed the pop-up already; flags then stays Empty.
        if (m_Target) flags = m_Target->ColorDialogFlags();
    };
    m_SystemPage.Resize = [this] { m_lstSysColor.Move(0, 0, m_SystemPage.Width(), m_SystemPage.Height()); };
    m_lstSysColor.ColorPicked = [this](long color) { Pick(color); };
}

void frmColor::Open(const ColorPopupRequest& request) {
    // Right-aligned under the button: a right edge of 500 and a bottom of 300 put the window at
    // 298, 300.
    Move(request.Button.right - kWindowSize.cx, request.Button.bottom, kWindowSize.cx, kWindowSize.cy);
    FormOnTop(hwnd(), true);
    // Must precede SetColorSetting, which looks the tabs up by the keys given here.
    Load();
    FillSystemColors(request.ColorStyle);
    SetColorSetting(request.ColorSetting);
    SetColorPaletteFile(request.PaletteFile);
    // The pop-up may have been closed during the steps above. Shown now, it could not be closed
    // again, since Unload does nothing without a target.
    if (!m_Target) return;
    // Noted before showing, which can make the pop-up itself the active window.
    m_FormerlyActive = GetActiveWindow();
    SetVisible(true);
}

void frmColor::Load() {
    m_tbColors.Tabs().Add({}, L"kPalette", L"Palette");
    m_tbColors.Tabs().Add({}, L"kSystem", L"System");
    // The list takes its scroll range from its size, so its page is placed before it is first shown.
    m_SystemPage.Move(m_tbColors.ClientLeft(), m_tbColors.ClientTop(), m_tbColors.ClientWidth(),
                      m_tbColors.ClientHeight());
}

void frmColor::FillSystemColors(short colorStyle) {
    m_lstSysColor.SetColorStyle(colorStyle);
    // A row is the decimal colour, a bar and the name.
    for (const auto& [name, index] : kSystemColors)
        m_lstSysColor.Add(DecimalText(SystemColor(index)) + L'|' + name);
    m_lstSysColor.Update();
}

void frmColor::SetColorSetting(short setting) {
    Guarded(kColorForm, L"SetColorSetting", [&] {
        const TabPtr palette = m_tbColors.Tabs().Item(L"kPalette");
        const TabPtr system = m_tbColors.Tabs().Item(L"kSystem");
        if (!palette || !system) throw Failure(kObjectNotSet);
        // Setting 5 hides only the palette, 1 and 3 hide only the system page, and 6 and 8 show
        // both.
        palette->Visible = setting != kSystemColorsOnly;
        system->Visible = setting >= kSystemColorsOnly;
        // The palette's tab is hidden here, so the selection must move to the one that remains.
        if (!palette->Visible) system->SetSelected(true);
        m_tbColors.Refresh();
        m_PalettePage.SetCmdDlg(setting == kPaletteWithDialog ||
                                setting == kPaletteWithDialog + kSystemColorsOnly);
    });
}

void frmColor::SetColorPaletteFile(const std::wstring& file) {
    // m_PaletteFile stays empty, which also turns off saving.
    if (IsBlank(file)) return;
    Guarded(kColorForm, L"SetColorPaletteFile", [&] {
        // The current directory may be another by the time the colours are saved.
        m_PaletteFile = FullPath(file);
        // A bad value costs only its own cell, or closing would write white over the keys after it.
        std::optional<Failure> firstFailure;
        ForEachCustomCell([&](PaletteCell cell, const std::wstring& key) {
            auto failure = Attempt([&] { m_PalettePage.SetColorValue(cell, ReadColor(m_PaletteFile, key)); });
            // Keeps the first failure only; later cells are still read.
            if (!firstFailure) firstFailure = std::move(failure);
        });
        m_PalettePage.DrawPalette();
        // Thrown after the loop and the drawing, so the good colours are in place before the
        // failure is reported.
        if (firstFailure) throw Failure(*firstFailure);
    });
}

void frmColor::SaveCustomColors() const {
    if (m_PaletteFile.empty()) return;
    ForEachCustomCell([&](PaletteCell cell, const std::wstring& key) {
        IniWrite(m_PaletteFile, kSection, key, DecimalText(m_PalettePage.ColorValue(cell)));
    });
}

void frmColor::Unload() {
    // Makes closing happen once. Saving, the callback and hiding can lead back here, as can
    // WM_DESTROY, and find the target gone.
    if (!std::exchange(m_Target, nullptr)) return;
    // Unloaded drops the reference that the pop-up's opener holds, perhaps the last one, while the
    // lines after it still use the form.
    const auto alive = KeepAlive();
    m_tmrClose.Stop();
    // Saved before Unloaded, while the form still counts as open; a failure to write is handled
    // here and does not stop the closing.
    Guarded(kColorForm, L"Form_QueryUnload", [&] { SaveCustomColors(); });
    Unloaded();
    // Without an owner, the system would activate whichever window lies next.
    if (GetActiveWindow() == hwnd() && IsWindow(m_FormerlyActive)) SetActiveWindow(m_FormerlyActive);
    SetVisible(false);
}

void frmColor::Pick(long color) {
    if (!m_Target) return;
    // PickColor may itself close the pop-up or end the target's life. The Unload after it copes
    // with both, as it only clears the pointer and does not follow it.
    Guarded(
        kColorForm, L"tbContainer_ColorPicked", [&] { m_Target->PickColor(color); }, [&] { Unload(); });
}

// The colour dialog and a report only borrow the activation, whichever window the system gives it to
// afterwards.
void frmColor::CheckActivation() {
    // Stores the present state and yields the previous one. While a dialog or report is up,
    // nothing happens. On the first call after it has gone, a pop-up that is not active takes the
    // activation back; if it is inactive again on a later call, it closes.
    const bool wasInterrupted = std::exchange(m_Interrupted, m_PalettePage.DialogIsOpen() || IsReporting());
    // GetActiveWindow knows only this thread's windows and is null when another program is in
    // front, which counts as inactive too.
    if (m_Interrupted || GetActiveWindow() == hwnd()) return;
    if (wasInterrupted) {
        SetActiveWindow(hwnd());
    } else {
        Unload();
    }
}

void frmColor::OnResize() {
    Canvas().Clear(SystemColor(COLOR_BTNFACE));
    Canvas().Frame({0, 0, Width() - 1, Height() - 1}, kBlack);
    Present();
    // Keeps the strip clear of the black frame: a width of 202 leaves 198.
    m_tbColors.Move(kMargin, kMargin, Width() - 2 * kMargin, Height() - 2 * kMargin);
}

std::optional<LRESULT> frmColor::OnMessage(UINT message, WPARAM wParam, LPARAM) {
    // The timer starts on activation and not in Open, because before that CheckActivation would
    // find another window active and unload the form.
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && m_Target) {
        // The activation is back already, so the next loss of it is a real one and closes the
        // pop-up.
        m_Interrupted = false;
        m_tmrClose.Start(kCloseCheckInterval);
    }
    if (message == WM_SETFOCUS) m_tbColors.TakeFocus();
    // WM_ENDSESSION with FALSE means that the session goes on after all, so the pop-up stays.
    if (message == WM_CLOSE || message == WM_DESTROY || (message == WM_ENDSESSION && wParam != FALSE)) {
        Unload();
        return 0;
    }
    return std::nullopt;
}

}  // namespace tolvan
