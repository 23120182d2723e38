/*
 * Runs the About window as a modal form and opens what the user clicks in it. The constructor
 * paints the picture once and keeps the areas that PaintAbout returns; mouse presses and the
 * cursor's shape are both decided by looking a point up in them. A press records the element, the
 * click that follows acts on it, and closing merely sets m_Closed, which ends the wait in
 * ShowAboutWith. Links and help go out through the Shell function, so a caller of ShowAboutWith
 * decides what opening means.
 */
#include "dialogs/TolvanAbout.h"

#include <shellapi.h>

#include "Version.h"
#include "dialogs/AboutArtwork.h"
#include "platform/base/ScopedValue.h"
#include "platform/base/Text.h"
#include "platform/com/LateBound.h"
#include "platform/ui/Modal.h"

namespace tolvan {
namespace {

constexpr Source kTolvanAbout{kForm, L"TolvanAbout"};

std::wstring ReadRegistry(const wchar_t* key) {
    std::wstring value;
    // The text is assigned only when the read succeeds, so a missing registry value comes back as
    // empty text.
    Attempt([&] { value = LateBound::Create(L"WScript.Shell").Call(L"RegRead", {Variant(key)}).ToText(); });
    return value;
}

// Empty when no applications are installed: a folder at the drive's root could be anybody's.
std::wstring GetHelpPath() {
    const std::wstring folder = ReadRegistry(LR"(HKCU\SOFTWARE\Tolvan\ApplicationsPath)");
    if (IsBlank(folder)) return {};
    // Both "C:\Apps" and "C:\Apps\" give "C:\Apps\TolvanHelp\".
    return folder + (folder.ends_with(L'\\') ? L"" : L"\\") + L"TolvanHelp\\";
}

class TolvanAbout final : public Object, public Control {
public:
    explicit TolvanAbout(Shell shell)
        : Control(this, kTolvanAbout, L"Tolvan About",
                  {.Visible = false, .Window = WS_POPUP, .ExtendedWindow = WS_EX_TOOLWINDOW}),
          m_Shell(std::move(shell)) {
        const auto [width, height] = kAboutSize;
        // Centred on the primary screen: at 1920 by 1080 the corner is at (760, 425).
        Move((GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width,
             height);
        m_Areas = PaintAbout(Canvas(), ModuleName() + L" v" TOLVAN_VERSION_TEXT);
    }

    bool Closed() const { return m_Closed; }

private:
    AboutElement ElementAt(POINT point) const {
        // The first area that holds the point wins. A point in none of them is background, where a
        // click closes the window.
        for (const auto& [element, rect] : m_Areas) {
            if (PtInRect(&rect, point)) return element;
        }
        return AboutElement::Background;
    }

    void OnMouseDown(MouseEvent mouse) override {
        // OnClick is given no position, so the element is remembered here.
        m_Pressed = ElementAt({static_cast<long>(mouse.X), static_cast<long>(mouse.Y)});
    }

    void OnClick(short) override {
        switch (m_Pressed) {
            case AboutElement::Background: m_Closed = true; break;
            case AboutElement::WebLink: OpenLink(kWebLink); break;
            case AboutElement::MailLink: OpenLink(kMailLink); break;
            case AboutElement::Help: OpenHelp(); break;
            case AboutElement::Inert: break;
        }
    }

    void OnKeyDown(KeyEvent& key) override {
        if (key.KeyCode == VK_F1) OpenHelp();
    }

    std::optional<LRESULT> OnMessage(UINT message, WPARAM wParam, LPARAM) override {
        if (message == WM_SETCURSOR && CursorIsOverLink()) {
            // Returning TRUE ends the handling of the message; otherwise the default handling
            // could set another cursor.
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        // The system uses the low four bits of the command itself, so they are masked off before
        // comparing: 0xF063 counts as SC_CLOSE, 0xF060.
        if (message == WM_SYSCOMMAND && (wParam & 0xFFF0) == SC_CLOSE) return 0;  // No key closes it.
        if (message != WM_CLOSE) return std::nullopt;
        // Answered here because the default handling would destroy the window while the modal wait
        // still needs it.
        m_Closed = true;
        return 0;
    }

    bool CursorIsOverLink() const {
        POINT cursor{};
        GetCursorPos(&cursor);
        // The areas are in client coordinates, but GetCursorPos gives screen coordinates.
        ScreenToClient(hwnd(), &cursor);
        const AboutElement element = ElementAt(cursor);
        return element != AboutElement::Background && element != AboutElement::Inert;
    }

    void OpenLink(const AboutLink& link) {
        m_Shell(hwnd(), {link.Target, L"", ModuleFolder(), SW_SHOWNORMAL});
    }

    void OpenHelp() {
        const std::wstring folder = GetHelpPath();
        // Without an installed help folder, F1 and the help picture do nothing.
        if (folder.empty()) return;
        m_Shell(hwnd(), {folder + L"TolvanHelp.exe", L'/' + ModuleName(), folder, SW_SHOWMAXIMIZED});
    }

    Shell m_Shell;
    std::vector<AboutArea> m_Areas;
    // Inert at first, so a click without a recorded press does nothing.
    AboutElement m_Pressed = AboutElement::Inert;
    bool m_Closed = false;
};

}  // namespace

void ShowAbout() {
    ShowAboutWith([](HWND owner, const ShellCommand& command) {
        ShellExecuteW(owner, L"Open", command.File.c_str(), command.Parameters.c_str(),
                      command.Folder.c_str(), command.ShowMode);
    });
}

void ShowAboutWith(const Shell& shell) {
    static bool showing = false;
    if (showing) return;
    // Set before the form is made, because messages handled during the modal wait may lead to
    // another call.
    const ScopedValue once(showing, true);
    const auto form = Make<TolvanAbout>(shell);
    ShowModal(*form.Get(), [&] { return form->Closed(); });
}

}  // namespace tolvan
