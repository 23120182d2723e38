#pragma once

#include <memory>
#include <string>

#include "platform/gdi/Picture.h"
#include "tabstrip/TabLayout.h"

namespace tolvan {

class ctlTabStrip;

enum TabAlignment : long { kAlignTabLeft, kAlignTabCenter, kAlignTabRight };

enum class TabState { Normal, Hot, Pressed, Disabled };

// The record of one tab. A change shows after the strip's Refresh. It may outlive its strip.
class Tab : public TabGeometry {
public:
    explicit Tab(std::weak_ptr<ctlTabStrip> strip = {}) : m_Strip(std::move(strip)) {}

    std::wstring Caption;
    std::wstring Key;
    std::wstring Tag;
    std::wstring ToolTipText;
    long Index = 0;
    float Width = 0;  // 0 has it measured.
    float Height = 0;
    long CaptionAlign = kAlignTabCenter;
    long ImageAlign = kAlignTabLeft;
    bool Enabled = true;
    bool Visible = true;
    Picture Image;
    Picture ImageOver;
    Picture ImageDown;
    Picture ImageDisabled;
    Color ForeColor = kBlack;
    Color ForeColorOver = kBlack;
    Color ForeColorDown = kBlack;
    Color ForeColorDisabled = SystemColor(COLOR_GRAYTEXT);

    bool Selected() const { return m_Selected; }
    // Asks the strip to select this tab or, if it was selected, none.
    void SetSelected(bool selected);

    struct Look {
        Color ForeColor;
        Picture Image;
    };
    Look LookIn(TabState state) const;

private:
    friend class ctlTabStrip;

    std::weak_ptr<ctlTabStrip> m_Strip;
    bool m_Selected = false;
};

using TabPtr = std::shared_ptr<Tab>;

}  // namespace tolvan
