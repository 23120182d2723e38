/*
 * Keeps a list of controls by name and index, and brings the one asked for over the client area.
 * Showing a page moves it first, then hands it its background and colors, and only then makes it
 * visible. Moving yields to the message loop, during which another page may become current, so
 * state is checked again afterwards.
 */
#include "tabstrip/TabPages.h"

#include "platform/base/Text.h"
#include "platform/ui/MessagePump.h"
#include "tabstrip/TabPage.h"

namespace tolvan {
namespace {

constexpr long kNoSuchElement = 340;
constexpr long kNoSuchControl = 730;

}  // namespace

void TabPages::Add(std::wstring name, long index, Control& control) {
    m_Elements.push_back({std::move(name), index, &control});
}

Control& TabPages::Find(std::wstring_view name, long index) const {
    bool named = false;
    for (const Element& element : m_Elements) {
        if (!EqualsIgnoringCase(element.Name, name)) continue;
        if (element.Index == index) return *element.Page;
        named = true;
    }
    // Error 340 means that the name exists but not with this index; 730 means that the name is
    // unknown.
    if (!named) throw Failure(kNoSuchControl, L"Control '" + std::wstring(name) + L"' not found");
    throw Failure(kNoSuchElement, L"Control array element '" + std::to_wstring(index) + L"' doesn't exist");
}

void TabPages::Show(std::wstring_view name, long index) {
    Control& control = Find(name, index);
    m_Current = &control;
    auto* const page = dynamic_cast<TabPage*>(&control);
    if (!page) return;

    control.BringToFront();
    PlaceCurrent();
    if (m_Current != &control) return;  // Another tab was selected during the yield.
    page->InitColors();
    control.SetVisible(true);
}

void TabPages::PlaceCurrent() {
    if (!m_Current) return;
    const RECT place = m_Client.Page;
    m_Current->Move(place.left, place.top, place.right - place.left, place.bottom - place.top);
    PumpMessages();

    // Looked up again because the yield may have changed m_Current or cleared it; a null pointer
    // makes the cast null too.
    auto* const page = dynamic_cast<TabPage*>(m_Current);
    if (!page) return;
    const RECT& rect = m_Client.Rect;
    Attempt([&] {
        page->SetData({-rect.left, -rect.top, rect.right + rect.left, rect.bottom + rect.top}, m_Client.First,
                      m_Client.Second, m_Client.Direction);
    });
}

}  // namespace tolvan
