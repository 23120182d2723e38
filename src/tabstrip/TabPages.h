#pragma once

#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "tabstrip/ClientArea.h"

namespace tolvan {

// The named arrays of controls that a strip can show as pages, and the one that is in front.
class TabPages {
public:
    // `client` is read anew after every yield.
    explicit TabPages(const ClientArea& client) : m_Client(client) {}

    void Add(std::wstring name, long index, Control& control);

    // The page shown before stays where it is. A control that is no TabPage becomes current but is not shown.
    void Show(std::wstring_view name, long index);
    void ForgetCurrent() { m_Current = nullptr; }
    // Moves the current page over the client area, and yields to the message loop.
    void PlaceCurrent();

private:
    struct Element {
        std::wstring Name;
        long Index;
        Control* Page;
    };

    Control& Find(std::wstring_view name, long index) const;

    const ClientArea& m_Client;
    std::vector<Element> m_Elements;
    Control* m_Current = nullptr;
};

}  // namespace tolvan
