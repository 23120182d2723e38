#include "platform/ole/OleControl.h"

namespace tolvan {
namespace {

constexpr SIZE kInitialSize{240, 240};  // Until the container sets another.

// The part as `Interface`, when that or one of the interfaces it can stand for is wanted.
template <class Interface, class... Others>
IUnknown* Offer(REFIID id, Interface& part) {
    return ((id == __uuidof(Interface)) || ... || (id == __uuidof(Others))) ? &part : nullptr;
}

}  // namespace

void OleControl::Embed(Embeddable& content) {
    m_Control.Content = &content;
    Control& view = content.View();
    view.FocusEntered = [this] { m_InPlace.FocusEntered(); };
    view.FocusLeft = [this](HWND from, HWND to) { m_InPlace.FocusLeft(from, to); };
    view.SetSize(kInitialSize.cx, kInitialSize.cy);
}

IUnknown* OleControl::FindInterface(REFIID id) {
    for (IUnknown* part : {
             Offer<IOleObject>(id, m_Object),
             Offer<IOleControl>(id, m_Object),
             Offer<IOleInPlaceObject, IOleWindow>(id, m_InPlace),
             Offer<IOleInPlaceActiveObject>(id, m_InPlace),
             Offer<IViewObject2, IViewObject>(id, m_View),
             Offer<IPersistPropertyBag>(id, m_Persistence),
             Offer<IPersistStreamInit, IPersistStream, IPersist>(id, m_Persistence),
             Offer<IPersistStorage>(id, m_Persistence),
             Offer<IConnectionPointContainer>(id, m_Connections),
             Offer<IProvideClassInfo2, IProvideClassInfo>(id, m_ClassInfo),
         }) {
        if (part) return part;
    }
    return nullptr;
}

// Reading the stored settings changes nothing for the host.
void OleControl::PropertyChanged(const wchar_t* name) {
    if (m_StartUp.IsUnderWay()) return;
    m_Persistence.MarkDirty();
    m_Connections.PropertyChanged(name);
}

// An active control has a window, which repaints itself.
void OleControl::ViewChanged() {
    if (!m_InPlace.IsActive()) m_View.Changed();
}

}  // namespace tolvan
