#pragma once

#include "platform/ole/ClassInfo.h"
#include "platform/ole/Container.h"
#include "platform/ole/OleObject.h"

namespace tolvan {

// Makes a COM object an ActiveX control. To the host it is the object's embedding interfaces, to the object
// it is the container. Declare it before the members that use it.
class OleControl final : public Container {
public:
    OleControl(IUnknown& outer, const OleClass& oleClass) : m_Control{outer, oleClass} {}

    // Called once, when the control is built.
    void Embed(Embeddable& content);
    // Adds no reference; null for an interface that is not ours.
    IUnknown* FindInterface(REFIID id);
    // Comes first in every public member, since a script neither initialises a control nor gives it a site.
    void EnsureStarted() { m_StartUp.EnsureStarted(); }

    Ambient CurrentAmbient() const override { return m_Site.CurrentAmbient(); }
    LateBound Parent() override { return m_Site.Parent(); }
    void RaiseEvent(DISPID event, LateBound::Arguments arguments) override {
        m_Connections.RaiseEvent(event, arguments);
    }
    bool HasListeners() const override { return m_Connections.HasListeners(); }
    void PropertyChanged(const wchar_t* name) override;
    void ViewChanged() override;

private:
    Embedded m_Control;
    Site m_Site;
    StartUp m_StartUp{m_Control, m_Site};
    Persistence m_Persistence{m_Control, m_StartUp};
    Connections m_Connections{m_Control};
    InPlace m_InPlace{m_Control, m_Site};
    ViewObject m_View{m_Control, m_StartUp};
    ClassInfo m_ClassInfo{m_Control};
    OleObject m_Object{m_Control, {m_Site, m_StartUp, m_Persistence, m_Connections, m_InPlace, m_View}};
};

}  // namespace tolvan
