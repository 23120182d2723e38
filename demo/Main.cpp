// A sample host: the registered grid on a form, with buttons for its order and colour scheme.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <span>

#include "TolvanPropertyList.h"
#include "demo/Screenshot.h"
#include "demo/Sheet.h"
#include "host/Form.h"
#include "platform/ui/MessagePump.h"

namespace tolvan::demo {
namespace {

// A radio button that doubles as a command-line option. Choices with the same Setting exclude one
// another.
struct Choice {
    const wchar_t* Caption;
    const wchar_t* Option;
    const wchar_t* Setting;
    int Value;
    int Left;
    int Width;
};

// A choice whose Value is 0 starts a new radio group in the constructor, so it has to lead the
// others of its Setting. The position gives the window id: Silver, at index 3, is button 103.
constexpr std::array<Choice, 5> kChoices{{
    {L"Alphabetic", L"--alphabetic", L"OrderStyle", cAlphabetical, 8, 74},
    {L"Categorized", L"--categorized", L"OrderStyle", cCategorical, 84, 84},
    {L"Blue", L"--blue", L"ColorStyle", cXPBlue, 214, 46},
    {L"Silver", L"--silver", L"ColorStyle", cXPSilver, 262, 52},
    {L"Olive", L"--olive", L"ColorStyle", cXPOlive, 316, 52},
}};

constexpr int kFirstButton = 100;  // The window id of the first choice.

class Demo {
public:
    // The order matters: AddChild sends the font that m_Labels holds, Grid needs m_Site, and
    // Listen follows FillSheet so that events raised during the filling find no handler here. The
    // two choices at the end make buttons and grid agree.
    Demo() {
        const LateBound grid = LateBound::Create(L"TolvanPropertyList.voDizevareVodi");
        if (!grid) throw Failure(kCannotCreateObject);
        m_Labels.SetFont(m_Form->AmbientFont);
        for (int id = kFirstButton; const Choice& choice : kChoices) {
            HWND button = AddChild(L"BUTTON", choice.Caption,
                                   BS_AUTORADIOBUTTON | (choice.Value == 0 ? WS_GROUP : 0), id++);
            MoveWindow(button, choice.Left, 6, choice.Width, 18, TRUE);
        }
        // WS_GROUP ends the radio group before it, and SS_NOPREFIX shows an ampersand in a value
        // as it is.
        m_Status = AddChild(L"STATIC", L"Click a row to edit it.", WS_GROUP | SS_NOPREFIX, -1);
        // The call carries no date; the grid fetches it from the calendar whose name it is given
        // below.
        m_Calendar.DateClick = [this] { Grid().Call(L"SetDateValue"); };
        m_Site = m_Form->Embed(grid.Dispatch(), {});

        grid.Put(L"MonthView", m_Calendar.Name());
        grid.Put(L"ColorPaletteFile",
                 (std::filesystem::temp_directory_path() / L"TolvanDemoPalette.ini").wstring());
        grid.Put(L"ColumnSplit", L"42%");
        FillSheet(grid);
        TurnCalendar();
        grid.Call(L"SelectProperty", {Variant(L"Accent colour")});
        Listen();
        Arrange();
        Choose(L"--categorized");
        Choose(L"--blue");
    }

    ~Demo() { m_Form->Close(); }
    // The handlers set by Listen capture this, so the object has to stay where it is.
    Demo(const Demo&) = delete;
    Demo& operator=(const Demo&) = delete;

    // Serves both clicks and the command line, so it sets the buttons itself. "--silver" checks
    // 103, clears 102 and 104, leaves 100 and 101 alone, and then puts cXPSilver into ColorStyle.
    void Choose(std::wstring_view option) {
        const auto* choice = std::ranges::find(kChoices, option, &Choice::Option);
        if (choice == kChoices.end())
            throw Failure(kInvalidArgument, L"Unknown option " + std::wstring(option));
        for (int id = kFirstButton; const Choice& each : kChoices) {
            if (std::wstring_view(each.Setting) == choice->Setting)
                CheckDlgButton(m_Form->hwnd(), id, &each == choice);
            ++id;
        }
        Grid().Put(choice->Setting, choice->Value);
        Grid().Call(L"Update");
    }

    host::Form& Form() const { return *m_Form.Get(); }

private:
    LateBound Grid() const { return m_Site->Members(); }
    LateBound Item(const VARIANT& key) const {
        return LateBound(LateBound(Grid().Get(L"Properties")).Call(L"Item", {key}));
    }

    // The child starts with no size; the constructor places the buttons and Arrange the status
    // line. For a child window the menu argument carries its id.
    HWND AddChild(const wchar_t* windowClass, const wchar_t* text, DWORD style, INT_PTR id) {
        HWND child = CreateWindowW(windowClass, text, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0,
                                   0, 0, m_Form->hwnd(), reinterpret_cast<HMENU>(id), nullptr, nullptr);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(GetCurrentObject(m_Labels.Dc(), OBJ_FONT)),
                     FALSE);
        return child;
    }

    void Listen() {
        m_Form->Resize = [this] { Arrange(); };
        m_Form->Command = [this](int id, int code) {
            if (code == BN_CLICKED && id >= kFirstButton) Choose(kChoices.at(id - kFirstButton).Option);
        };
        auto& on = m_Site->Events().On;
        // Arguments come in written order, the property's key first. The calendar is turned
        // whichever property changed.
        on[L"PropertyChanged"] = [this](auto arguments) {
            Tell(Variant(arguments[0]).ToText() + L" is now " + Item(arguments[0]).Get(L"Value").ToText());
            TurnCalendar();
        };
        on[L"InvalidValue"] = [this](auto arguments) {
            Tell(Variant(arguments[1]).ToText() + L" is not allowed here.");
        };
        on[L"ButtonClick"] = [this](auto arguments) {
            const int answer = MessageBoxW(m_Form->hwnd(), L"Send the report to the whole company?",
                                           L"Recipients", MB_YESNO | MB_ICONQUESTION);
            Item(arguments[0]).Put(L"Value", answer == IDYES ? L"Everyone" : L"Sales team");
            Grid().Call(L"Update");
        };
    }

    // The grid only reads the calendar, so the host keeps it on the sheet's date. Typed text may be no date.
    void TurnCalendar() const {
        // Attempt's result is dropped on purpose: if the value does not convert to a date, the
        // calendar stays where it was.
        Attempt(
            [&] { m_Calendar.SetValue(Item(Variant(L"Due date")).Get(L"Value").ConvertedTo(VT_DATE).date); });
    }

    void Tell(const std::wstring& text) const { SetWindowTextW(m_Status, text.c_str()); }

    void Arrange() {
        const auto [width, height] = m_Form->ClientSize();
        // In a client area of 380 by 370 the grid spans 8 to 372 across and 30 to 346 down, and
        // the status line begins at 351.
        m_Site->Move({8, 30, width - 8, height - 24});
        MoveWindow(m_Status, 8, height - 19, width - 16, 16, TRUE);
        Grid().Call(L"Update");  // The scroll range follows the new height.
    }

    // Declared before m_Form and so destroyed after it, because WM_SETFONT does not hand the font
    // over to the control.
    Surface m_Labels;  // Owns the font of the buttons.
    ComPtr<host::Form> m_Form = Make<host::Form>(L"Report settings", 380, 370);
    host::MonthView& m_Calendar = m_Form->AddMonthView(L"Calendar");
    ComPtr<host::Site> m_Site;
    HWND m_Status = nullptr;
};

void Run(std::span<wchar_t*> arguments) {
    Demo demo;
    const wchar_t* screenshot = nullptr;
    for (size_t i = 1; i < arguments.size(); ++i) {
        // As the last argument, with no path after it, this option falls through to Choose, which
        // rejects it. Of several choices for one Setting, the last one wins.
        if (std::wstring_view(arguments[i]) == L"--screenshot" && i + 1 < arguments.size()) {
            screenshot = arguments[++i];
        } else {
            demo.Choose(arguments[i]);
        }
    }
    if (!screenshot) return demo.Form().Run();
    PumpMessages();
    // SaveScreenshot copies pixels from the screen, so frame and children must be painted before
    // it runs; RDW_UPDATENOW does that before the call returns.
    RedrawWindow(demo.Form().hwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    SaveScreenshot(demo.Form().hwnd(), screenshot);
}

}  // namespace
}  // namespace tolvan::demo

int wmain(int count, wchar_t** arguments) {
    OleInitialize(nullptr);
    // Demo lives and dies inside Run, so its COM references are dropped before OleUninitialize.
    const auto failure = tolvan::Attempt([&] { tolvan::demo::Run({arguments, static_cast<size_t>(count)}); });
    if (failure)
        std::fprintf(stderr, "demo: error %ld: %ls\n", failure->Number, failure->Description.c_str());
    OleUninitialize();
    return failure ? 1 : 0;
}
