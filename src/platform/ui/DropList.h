#pragma once

#include <string>
#include <vector>

#include "platform/ui/SystemControl.h"

namespace tolvan {

// A combo box of which only the list is ever seen.
class DropList final : public SystemControl {
public:
    DropList(Control& parent, const Source& source, std::wstring name);

    void SetItems(std::vector<std::wstring> items, int current);
    // The list will hang below the given line of the parent.
    void PlaceAbove(int left, int bottom, int width);

    // While the list is open it has the focus.
    void Open();
    void Close();
    bool IsOpen() const { return m_Open; }

    Event<int> Click;  // The user chose the entry with this index, and the list has closed.

private:
    void OnCommand(WORD code) override;
    bool UsesWheel() const override { return m_Open; }

    std::vector<std::wstring> m_Items;
    bool m_Open = false;
    int m_Chosen = CB_ERR;
};

}  // namespace tolvan
