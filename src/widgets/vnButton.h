#pragma once

#include "platform/com/PropertyBag.h"
#include "platform/ui/Control.h"
#include "platform/ui/Timer.h"
#include "widgets/ButtonRing.h"

namespace tolvan {

// The access key of a caption: the character after its last single ampersand, or nothing.
std::wstring GetPrefixText(std::wstring_view caption);

// A push button in the look of Windows XP, or the classic one.
class vnButton final : public Control {
public:
    vnButton(Control& parent, std::wstring name);

    // 0 to 8, in reading order from the top left to the bottom right.
    short CaptionAlign() const { return m_CaptionAlign; }
    void SetCaptionAlign(short align);
    const std::wstring& Caption() const { return m_Caption; }
    void SetCaption(std::wstring caption);
    bool Enabled() const { return m_State.Enabled; }
    void SetEnabled(bool enabled);
    const tolvan::Font& Font() const { return m_Font; }
    void SetFont(const tolvan::Font& font);
    Color ForeColor() const { return m_ForeColor; }
    void SetForeColor(Color color);
    // A cColorStyle, kClassicStyle or kOutlineStyle; anything else has no face.
    short ColorStyle() const { return m_State.ColorStyle; }
    void SetColorStyle(short style);
    // What shows outside the rounded corners.
    Color CornerColor() const { return m_CornerColor; }
    void SetCornerColor(Color color);
    static void About();

    void ReadProperties(PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    Event<> Click;

private:
    void OnResize() override { Redraw(); }
    void OnMouseDown(MouseEvent mouse) override;
    void OnMouseMove(MouseEvent mouse) override;
    void OnMouseUp(MouseEvent) override;
    void OnClick(short button) override;
    void OnCaptureLost() override;
    void OnKeyDown(KeyEvent& key) override;
    void OnKeyUp(KeyEvent& key) override;
    void OnAccessKeyPress(short keyAscii) override;
    void OnGotFocus() override;
    void OnLostFocus() override;

    void Changed(const wchar_t* property);
    void RaiseClick();
    void WatchPointer();
    void Redraw();
    void WriteCaption();
    void drawMLine(Ring ring);

    short m_CaptionAlign = 0;
    std::wstring m_Caption;
    tolvan::Font m_Font;
    tolvan::Font m_DefaultFont;
    Color m_ForeColor = kBlack;
    Color m_CornerColor = kBlack;

    ButtonState m_State;
    bool m_HotDrawn = false;
    bool m_Loading = false;
    // Some faces and alignments leave these as the previous paint had them.
    Color m_BackColor = SystemColor(COLOR_BTNFACE);
    float m_CaptionY = 0;
    Timer m_Hover{*this, L"tmrMouseIn_Timer", [this] { WatchPointer(); }};
};

}  // namespace tolvan
