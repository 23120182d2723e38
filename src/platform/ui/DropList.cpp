#include "platform/ui/DropList.h"

#include <utility>

namespace tolvan {

DropList::DropList(Control& parent, const Source& source, std::wstring name)
    : SystemControl(parent, source, std::move(name),
                    {.Visible = false,
                     .Window = WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST,
                     .SystemClass = L"COMBOBOX"}) {}

void DropList::SetItems(std::vector<std::wstring> items, int current) {
    if (items != m_Items) {
        Close();
        m_Items = std::move(items);
        Send(CB_RESETCONTENT);
        for (const std::wstring& item : m_Items)
            Send(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    if (!m_Open && !m_Items.empty() && Send(CB_GETCURSEL) != current) Send(CB_SETCURSEL, current);
}

// A combo box picks its own height, and takes the one it is given for the room of its list.
void DropList::PlaceAbove(int left, int bottom, int width) {
    constexpr int kMostRows = 8;
    RECT closed{};
    GetClientRect(hwnd(), &closed);
    const int rows = kMostRows * static_cast<int>(Send(CB_GETITEMHEIGHT)) + 4;
    Move(left, bottom - closed.bottom, width, closed.bottom + rows);
}

void DropList::Open() {
    if (m_Items.empty()) return;
    TakeFocus();
    Send(CB_SHOWDROPDOWN, TRUE);
}

void DropList::Close() {
    if (m_Open) Send(CB_SHOWDROPDOWN, FALSE);
}

// The choice is told only after the list has closed, so that its handler is free to change the list.
void DropList::OnCommand(WORD code) {
    if (code == CBN_DROPDOWN) {
        m_Open = true;
        m_Chosen = CB_ERR;
    } else if (code == CBN_SELENDOK) {
        m_Chosen = static_cast<int>(Send(CB_GETCURSEL));
    } else if (code == CBN_CLOSEUP && std::exchange(m_Open, false)) {
        if (HasFocus()) Parent()->TakeFocus();
        if (m_Chosen != CB_ERR) Click(m_Chosen);
    }
}

}  // namespace tolvan
