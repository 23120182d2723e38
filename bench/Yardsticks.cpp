/*
 * Holds the clock, the row texts and the two yardsticks that the grid is measured against. Time
 * runs the work and then pumps the messages, so a paint that the work only asked for is counted as
 * well; TimeTypical repeats that for a median. The list view and bare GDI take their rows from
 * TextsOf.
 */
#include "bench/Yardsticks.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <chrono>

#include "platform/ui/MessagePump.h"

namespace tolvan::bench {

double Time(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    PumpMessages();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double TimeTypical(const std::function<void()>& step) {
    std::array<double, 200> times{};
    for (double& time : times) time = Time(step);
    std::ranges::sort(times);
    return times[times.size() / 2];
}

const RowTexts& TextsOf(int row) {
    static std::vector<RowTexts> texts;
    // Runs only while the texts are missing, so the vector stops growing after the first call and
    // the references handed out stay valid. A row must lie from 0 to kMany - 1.
    for (size_t i = texts.size(); i < kMany; ++i) {
        texts.push_back({L"Name " + std::to_wstring(i * 7919 % 1'000'003), L"Value " + std::to_wstring(i)});
    }
    return texts[row];
}

ListView::ListView(host::Form& form)
    : m_Window(CreateWindowW(WC_LISTVIEWW, L"", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_NOCOLUMNHEADER, 0, 0,
                             kBounds.right, kBounds.bottom, form.hwnd(), nullptr, nullptr, nullptr)) {
    InitCommonControls();
    m_Font.SetFont(form.AmbientFont);
    HWND list = Window();
    // The list only borrows this font, so m_Font must outlive the window; it is declared first and
    // thus destroyed last.
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(GetCurrentObject(m_Font.Dc(), OBJ_FONT)), FALSE);
    ListView_SetExtendedListViewStyle(list, LVS_EX_GRIDLINES);
    // Two columns of 400 / 2 - 10 = 190 pixels leave 20 of the width free.
    const LVCOLUMNW column{.mask = LVCF_WIDTH, .cx = kBounds.right / 2 - 10};
    for (const int index : {0, 1}) ListView_InsertColumn(list, index, &column);
}

void ListView::Fill(int rows) const {
    HWND list = Window();
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    for (int row = 0; row < rows; ++row) {
        const auto& [name, value] = TextsOf(row);
        const LVITEMW item{.mask = LVIF_TEXT, .iItem = row, .pszText = name.bstrVal};
        ListView_InsertItem(list, &item);
        ListView_SetItemText(list, row, 1, value.bstrVal);
    }
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
}

ListViewTimes TimeListView(host::Form& form, int rows) {
    const ListView list(form);
    ListViewTimes times{};
    times.Fill = Time([&] { list.Fill(rows); });
    // InvalidateRect only marks the list as due for painting; the paint itself comes in Time's
    // pump.
    times.Repaint = TimeTypical([&] { InvalidateRect(list.Window(), nullptr, TRUE); });
    return times;
}

double TimeBareGdi(host::Form& form) {
    Surface surface(kBounds.right, kBounds.bottom);
    surface.SetFont(form.AmbientFont);
    const int pitch = surface.LineHeight() + 1;
    const long middle = kBounds.right / 2;
    const auto paint = [&] {
        surface.Clear(kWhite);
        // Draws from row 0 until the height is used up, so the last row may be cut off.
        for (int row = 0, y = 0; y < kBounds.bottom; ++row, y += pitch) {
            surface.Text(View(TextsOf(row).Name.bstrVal), {2, y, middle, y + pitch}, DT_SINGLELINE, kBlack);
            surface.Text(View(TextsOf(row).Value.bstrVal), {middle, y, kBounds.right, y + pitch},
                         DT_SINGLELINE, kBlack);
            surface.Fill({0, y, kBounds.right, y}, 0xC0C0C0);
        }
        HDC screen = GetDC(form.hwnd());
        surface.CopyTo(screen, 0, 0);
        ReleaseDC(form.hwnd(), screen);
    };
    return TimeTypical(paint);
}

}  // namespace tolvan::bench
