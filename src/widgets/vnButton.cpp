/*
 * Draws a push button from its state and turns the mouse, the space bar and access keys into
 * Click. The input handlers change m_State and then call Redraw, which paints background, face,
 * corners, caption, ring and outline in that order. Setters go through Changed, which repaints
 * before it announces the property; during ReadProperties m_Loading holds these repaints back in
 * favour of one at the end. A timer started by mouse movement notices when the pointer leaves.
 */
#include "widgets/vnButton.h"

#include <array>

#include "dialogs/TolvanAbout.h"
#include "platform/base/Numbers.h"
#include "platform/base/ScopedValue.h"
#include "platform/base/Text.h"
#include "platform/gdi/Font.h"
#include "platform/ui/MessagePump.h"

namespace tolvan {
namespace {

constexpr Source kButton{kUserControl, L"vnButton"};
constexpr short kCentred = 4;
constexpr short kDefaultStyle = 0;
constexpr int kCaptionMargin = 3;
constexpr UINT kHoverInterval = 1;

}  // namespace

// Doubled ampersands go first, so "R&&D" gives nothing and "Save && &Close" gives "C". A single
// one at the very end has no character to mark and is dropped, which lets an earlier one count:
// "&Go &" gives "G".
std::wstring GetPrefixText(std::wstring_view caption) {
    std::wstring text = ReplaceAll(caption, L"&&", L"");
    if (text.ends_with(L'&')) text.pop_back();
    const size_t mark = text.rfind(L'&');
    return mark == std::wstring::npos ? L"" : text.substr(mark + 1, 1);
}

vnButton::vnButton(Control& parent, std::wstring name) : Control(parent, kButton, std::move(name)) {
    // An empty bag makes ReadProperties use its defaults, so a new button and one loaded without
    // stored settings start alike.
    MemoryBag defaults;
    ReadProperties(defaults);
}

// Settings

void vnButton::Changed(const wchar_t* property) {
    const auto alive = KeepAlive();
    Redraw();
    Guarded(kButton, property, [&] { PropertyChanged(property); });
}

void vnButton::SetCaptionAlign(short align) {
    m_CaptionAlign = align;
    Changed(L"CaptionAlign");
}

void vnButton::SetCaption(std::wstring caption) {
    m_Caption = std::move(caption);
    SetAccessKeys(GetPrefixText(m_Caption));
    Changed(L"Caption");
}

void vnButton::SetEnabled(bool enabled) {
    const auto alive = KeepAlive();
    // The flag changes before the window does, so that a repaint set off by SetWindowEnabled
    // already shows the new state.
    m_State.Enabled = enabled;
    SetWindowEnabled(enabled);
    Changed(L"Enabled");
}

void vnButton::SetFont(const tolvan::Font& font) {
    m_Font = CloneFont(font);
    Changed(L"Font");
}

void vnButton::SetForeColor(Color color) {
    m_ForeColor = color;
    Changed(L"ForeColor");
}

void vnButton::SetColorStyle(short style) {
    m_State.ColorStyle = style;
    Changed(L"ColorStyle");
}

void vnButton::SetCornerColor(Color color) {
    m_CornerColor = color;
    Changed(L"CornerColor");
}

void vnButton::About() { ShowAbout(); }

void vnButton::ReadProperties(PropertyBag& bag) {
    const auto alive = KeepAlive();
    const Ambient parent = ParentAmbient();
    {
        // The inner scope must close before the final Redraw, which returns at once while
        // m_Loading is set. Among the steps the default font comes first, because the Font step
        // falls back on it and WriteProperties later compares with it.
        const ScopedValue loading(m_Loading, true);
        Guarded(
            kButton, L"UserControl_ReadProperties",
            [&] { m_DefaultFont = parent.Font ? parent.Font : tolvan::Font(L"Verdana", 9.75); },
            [&] { Attempt([&] { SetCaption(bag.Read(L"Caption", Name()).ToText()); }); },
            [&] { SetCaptionAlign(bag.Read(L"CaptionAlign", kCentred).ToInt16()); },
            [&] { SetEnabled(bag.Read(L"Enabled", true).ToBool()); },
            [&] { SetFont(tolvan::Font(bag.Read(L"Font", m_DefaultFont.ToVariant()))); },
            [&] { SetForeColor(bag.Read(L"ForeColor", kBlack).ToInt32()); },
            [&] { Attempt([&] { SetCornerColor(bag.Read(L"CornerColor", parent.BackColor).ToInt32()); }); },
            [&] { SetColorStyle(bag.Read(L"ColorStyle", kDefaultStyle).ToInt16()); });
    }
    Redraw();
}

void vnButton::WriteProperties(PropertyBag& bag) const {
    Guarded(kButton, L"UserControl_WriteProperties", [&] {
        Attempt([&] { bag.Write(L"Caption", m_Caption, Name()); });
        bag.Write(L"CaptionAlign", m_CaptionAlign, kCentred);
        bag.Write(L"Enabled", Enabled(), true);
        bag.Write(L"Font", m_Font.ToVariant(), m_DefaultFont.ToVariant());
        bag.Write(L"ForeColor", m_ForeColor, kBlack);
        bag.Write(L"ColorStyle", ColorStyle(), kDefaultStyle);
        Attempt([&] { bag.Write(L"CornerColor", m_CornerColor, ParentAmbient().BackColor); });
    });
}

// Input

void vnButton::OnMouseDown(MouseEvent mouse) {
    if (m_State.Down || mouse.Button == kRightButton) return;
    // Focus comes before the flags, so that a focus handler run by TakeFocus cannot undo them:
    // OnLostFocus clears Down.
    TakeFocus();
    // The flags must stand before messages are handled. If OnMouseUp runs among them it clears
    // Down, and the Redraw that follows shows the released button.
    m_State.HasFocus = m_State.MouseIn = m_State.Down = true;
    PumpMessages();  // A quick release may be among them.
    Redraw();
}

void vnButton::OnMouseMove(MouseEvent mouse) {
    // A move without a held button means that the press is over, even if no release was seen.
    if (mouse.Button == 0) m_State.Down = false;
    // The hot face is painted once per visit. On a plain entry the first move finds MouseIn false
    // and just starts the timer; WatchPointer sets the flag at a tick, and the next move repaints.
    if (m_State.MouseIn && !std::exchange(m_HotDrawn, true)) Redraw();
    if (!m_Hover.Running()) m_Hover.Start(kHoverInterval);
    if (ColorStyle() != kClassicStyle) drawMLine(m_State.Down ? Ring::Orange : RingOf(m_State));
}

void vnButton::OnMouseUp(MouseEvent) {
    m_State.Down = false;
    Redraw();
    if (m_State.HasFocus) drawMLine(RingOf(m_State));
}

void vnButton::OnClick(short button) {
    if (button != kRightButton) Click();
}

void vnButton::OnCaptureLost() {
    m_State.Down = false;
    // The pointer may be elsewhere by now, and the timer lets WatchPointer find that out without a
    // further mouse move.
    m_Hover.Start(kHoverInterval);
    Redraw();
}

void vnButton::WatchPointer() {
    const bool runTime = ParentAmbient().UserMode;
    // While the pointer stays over the button at run time, the timer keeps ticking. At design time
    // the first tick stops it.
    if (runTime && CursorIsOver()) {
        m_State.MouseIn = true;
        return;
    }
    m_Hover.Stop();
    // Leaving repaints once, and just when the pointer had been noted as inside. Clearing
    // m_HotDrawn lets the next visit paint the hot face again.
    if (!runTime || !m_State.MouseIn) return;
    m_State.MouseIn = m_HotDrawn = false;
    Redraw();
}

void vnButton::OnKeyDown(KeyEvent& key) {
    if (key.KeyCode != VK_SPACE) return;
    m_State.Down = m_State.SpaceDown = true;
    Redraw();
}

void vnButton::OnKeyUp(KeyEvent& key) {
    if (key.KeyCode != VK_SPACE) return;
    // The button is shown released before the click is raised, so a slow handler does not leave it
    // looking pressed.
    m_State.Down = m_State.SpaceDown = false;
    Redraw();
    RaiseClick();
}

void vnButton::OnAccessKeyPress(short keyAscii) {
    // Return and Escape click without an Alt key and leave HasFocus as it is.
    if (keyAscii == VK_RETURN || keyAscii == VK_ESCAPE) return RaiseClick();
    // The right Alt key types characters on many keyboards.
    if (GetAsyncKeyState(VK_MENU) == 0 || GetAsyncKeyState(VK_LMENU) == 0) return;
    OnGotFocus();
    RaiseClick();
}

void vnButton::RaiseClick() {
    Guarded(kButton, L"UserControl_Click", [&] { Click(); });
}

void vnButton::OnGotFocus() {
    m_State.HasFocus = true;
    Redraw();
}

void vnButton::OnLostFocus() {
    m_State.HasFocus = m_State.Down = false;
    Redraw();
}

// Painting

void vnButton::Redraw() {
    if (m_Loading || Width() == 0 || Height() == 0) return;
    Surface& canvas = Canvas();
    m_BackColor = FaceBackColor(m_State).value_or(m_BackColor);
    Guarded(
        kButton, L"Redraw", [&] { canvas.Clear(m_BackColor); }, [&] { PaintFace(canvas, m_State); },
        [&] { PaintCorners(canvas, m_State, m_CornerColor); }, [&] { WriteCaption(); },
        [&] { drawMLine(RingOf(m_State)); }, [&] { PaintOutline(canvas, m_State); });
    // drawMLine presents too, but not for a disabled button, and the outline is painted after it.
    Present();
}

void vnButton::WriteCaption() {
    Guarded(kButton, L"WriteCaption", [&] {
        Surface& canvas = Canvas();
        canvas.SetFont(m_Font);
        UINT format = DT_WORDBREAK;
        // The number splits into a row and a column: 5 gives 5 / 3 = 1, the middle, and 5 % 3 = 2,
        // the right. In a button 40 high with text 16 high, spare is 24 and the text starts at 3,
        // 12 or 21. Any other number keeps the last m_CaptionY and sets the text at the left,
        // since DT_LEFT is 0.
        if (m_CaptionAlign >= 0 && m_CaptionAlign < 9) {
            const auto spare = static_cast<float>(
                Height() - canvas.Measure(m_Caption, DT_WORDBREAK, Width() - kCaptionMargin).cy);
            m_CaptionY =
                std::array<float, 3>{kCaptionMargin, spare / 2, spare - kCaptionMargin}[m_CaptionAlign / 3];
            format |= std::array{DT_LEFT, DT_CENTER, DT_RIGHT}[m_CaptionAlign % 3];
        }
        // A press by the space bar with the pointer elsewhere leaves the caption in place.
        const int shift = m_State.Down && m_State.MouseIn ? 1 : 0;
        RECT rect{kCaptionMargin + shift, RoundHalfEven(m_CaptionY + static_cast<float>(shift)),
                  Width() - kCaptionMargin, Height() - kCaptionMargin};

        const bool embossed = ColorStyle() == kClassicStyle && !Enabled();
        if (embossed) {
            // This white copy stays visible one pixel to the right of and below the grey text
            // drawn over it.
            canvas.Text(m_Caption, rect, format, kWhite);
            OffsetRect(&rect, -1, -1);
        }
        canvas.Text(m_Caption, rect, format, embossed ? SystemColor(COLOR_GRAYTEXT) : m_ForeColor);
    });
}

// A disabled button gets neither ring nor focus rectangle, and the classic style shows its
// rectangle at run time only.
void vnButton::drawMLine(Ring ring) {
    if (!Enabled()) return;
    if (ColorStyle() != kClassicStyle) {
        PaintRing(Canvas(), m_State, ring);
    } else if (m_State.HasFocus && ParentAmbient().UserMode) {
        InvertFocusRect(Canvas());
    }
    Present();
}

}  // namespace tolvan
