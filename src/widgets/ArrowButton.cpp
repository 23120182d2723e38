/*
 * Turns presses, by mouse or by code, into Step events and keeps the button's picture up to date.
 * Press raises the first Step and starts m_Repeat, Repeat raises the later ones, and Release ends
 * the run. Painting goes through Show, which draws only when the pair of style and look has
 * changed.
 */
#include "widgets/ArrowButton.h"

#include "widgets/ScrollGeometry.h"

namespace tolvan {
namespace {

constexpr UINT kRepeatDelay = 500;
constexpr UINT kRepeatInterval = 100;

constexpr Source SourceOf(ArrowDirection direction) {
    return {kUserControl, direction == ArrowDirection::Up ? L"VBtnUp" : L"VBtnDown"};
}

}  // namespace

ArrowButton::ArrowButton(Control& parent, std::wstring name, ArrowDirection direction)
    : ScrollPart(parent, SourceOf(direction), std::move(name)), m_Direction(direction) {
    SetSize(kArrowSize, kArrowSize);
    Show(PartLook::Normal);
}

void ArrowButton::UC_MDown() {
    Guarded(SourceOf(m_Direction), L"UC_MDown", [&] { Press(RestingLook()); });
}

void ArrowButton::UC_MUp() {
    Guarded(SourceOf(m_Direction), L"UC_MUp", [&] { Release(); });
}

void ArrowButton::SetColorStyle(long style) {
    m_ColorStyle = style;
    Show(RestingLook());
}

void ArrowButton::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    Guarded(SourceOf(m_Direction), L"En", [&] { Show(RestingLook()); });
}

void ArrowButton::OnMouseMove(MouseEvent mouse) {
    TrackHover(mouse);
    // m_Down outlasts the pointer's leaving, so a held button looks pressed again when the pointer
    // returns.
    Show(!m_MouseIn ? RestingLook() : m_Down ? PartLook::Pressed : PartLook::Hot);
}

void ArrowButton::Press(PartLook look) {
    Show(look);
    // Set before Step, whose handler may release the button: set afterwards, the flags would undo
    // that release.
    m_Down = m_MouseIn = true;
    Step();
    // The release may have been handled during the step.
    if (m_Down) m_Repeat.Start(kRepeatDelay);
}

void ArrowButton::Release() {
    m_Down = false;
    m_Repeat.Stop();
    Show(RestingLook());
}

void ArrowButton::Repeat() {
    // The first tick, after 500 ms, only shortens the interval, so the second Step comes about 600
    // ms after the timer starts.
    if (m_Repeat.Interval() == kRepeatDelay) return m_Repeat.Start(kRepeatInterval);
    if (m_MouseIn) Step();
}

// A picture counts as shown even if it fails, so that a bad style is not reported at every mouse move.
void ArrowButton::Show(PartLook look) {
    const std::pair picture(m_ColorStyle, look);
    if (std::exchange(m_Shown, picture) == picture) return;
    PaintArrow(Canvas(), m_Direction, m_ColorStyle, look);
    Present();
}

}  // namespace tolvan
