/*
 * Turns arrow steps, presses on the track and drags of the thumb into one value, and places the
 * thumb and paints the track to match. Setters that repaint run through Set, whose Redraw may
 * handle waiting messages, so other handlers can run before a setter returns. A press on the track
 * is handed to the arrow on that side, and its Step event leads back to Step. During a drag,
 * marked by m_DragStartY, the flow turns round: the thumb's place gives the value.
 */
#include "widgets/vnVScroll.h"

#include "dialogs/TolvanAbout.h"
#include "platform/gdi/Gradient.h"
#include "platform/ui/MessagePump.h"

namespace tolvan {
namespace {

constexpr Source kScrollBar{kUserControl, L"vnVScroll"};
constexpr long kDefaultMax = 100;
constexpr float kDragReach = 130;  // A pointer this far to the side no longer drags the thumb.
constexpr Color kTrackLeft = 0xECF1F3;
constexpr Color kPressedTrackLeft = 0xD3DEE3;
constexpr Color kTrackRight = 0xFBFEFE;

}  // namespace

vnVScroll::vnVScroll(Control& parent, std::wstring name)
    : Control(parent, kScrollBar, std::move(name)), m_Max(kDefaultMax) {
    m_Up.Step = [this] { Step(ArrowDirection::Up); };
    m_Down.Step = [this] { Step(ArrowDirection::Down); };
    m_Thumb.MouseDown = [this](MouseEvent mouse) { m_DragStartY = mouse.Y; };
    m_Thumb.MouseMove = [this](MouseEvent mouse) { DragThumb(mouse); };
    m_Thumb.MouseUp = [this] { DropThumb(); };
    SetSize(kArrowSize, 0);
}

// Settings

template <class... Steps>
void vnVScroll::Set(const wchar_t* property, Steps&&... steps) {
    // The messages handled by Redraw may release the bar, so it is held until the last step is
    // done. The repaint comes last so that they find the new state in place.
    const auto alive = KeepAlive();
    Guarded(
        kScrollBar, property, steps..., [&] { PropertyChanged(property); }, [&] { Redraw(); });
}

void vnVScroll::SetMin(long min) {
    // Equal bounds are accepted. The thumb's height depends on the range and is fitted before the
    // repaint, while m_Value stays as it is even if it now lies outside.
    if (min <= m_Max)
        Set(
            L"Min", [&] { m_Min = min; }, [&] { FitThumb(); });
}

void vnVScroll::SetMax(long max) {
    if (max >= m_Min)
        Set(
            L"Max", [&] { m_Max = max; }, [&] { FitThumb(); });
}

void vnVScroll::SetValue(long value) {
    Set(L"Value", [&] { m_Value = value; });
}

void vnVScroll::SetGradient(bool gradient) {
    Set(L"Gradient", [&] { m_Gradient = gradient; });
}

void vnVScroll::SetColorStyle(long style) {
    m_ColorStyle = style;
    Set(
        L"ColorStyle", [&] { m_Thumb.SetColorStyle(style); }, [&] { m_Up.SetColorStyle(style); },
        [&] { m_Down.SetColorStyle(style); });
}

void vnVScroll::SetActiveScrolling(bool active) {
    Set(L"ActiveScrolling", [&] { m_ActiveScrolling = active; });
}

void vnVScroll::SetSmallChange(long change) {
    m_SmallChange = change;
    PropertyChanged(L"SmallChange");
}

void vnVScroll::SetLargeChange(long change) {
    m_LargeChange = change;
    PropertyChanged(L"LargeChange");
}

void vnVScroll::SetEnabled(bool enabled) {
    // The track turns plain white as well, since PaintTrack shades an enabled bar only.
    Set(L"Enabled", [&] {
        m_Enabled = enabled;
        SetWindowEnabled(enabled);
        m_Thumb.SetVisible(enabled);
        m_Up.SetEnabled(enabled);
        m_Down.SetEnabled(enabled);
    });
}

void vnVScroll::About() { ShowAbout(); }

void vnVScroll::ReadProperties(PropertyBag& bag) {
    const auto alive = KeepAlive();
    Guarded(
        kScrollBar, L"UserControl_ReadProperties",
        [&] {
            // Both bounds are read before either is changed, so a failing read leaves the former
            // range whole.
            const long min = bag.Read(L"Min", 0).ToInt32();
            const long max = bag.Read(L"Max", kDefaultMax).ToInt32();
            // With 0 to 100 in force and 200 to 300 stored, SetMin(200) would be ignored. Raising
            // m_Max to 200 lets it through, and SetMax(300) then completes the range.
            m_Max = std::max(m_Max, min);  // The former range must not refuse the stored one.
            SetMin(min);
            SetMax(max);
        },
        [&] { SetValue(bag.Read(L"Value", 0).ToInt32()); },
        [&] { SetGradient(bag.Read(L"Gradient", true).ToBool()); },
        [&] { SetColorStyle(bag.Read(L"ColorStyle", 0).ToInt32()); },
        [&] { SetActiveScrolling(bag.Read(L"ActiveScrolling", true).ToBool()); },
        [&] { SetLargeChange(bag.Read(L"LargeChange", 1).ToInt32()); },
        [&] { SetSmallChange(bag.Read(L"SmallChange", 1).ToInt32()); },
        [&] { SetEnabled(bag.Read(L"Enabled", true).ToBool()); });
}

void vnVScroll::WriteProperties(PropertyBag& bag) const {
    Guarded(kScrollBar, L"UserControl_WriteProperties", [&] {
        bag.Write(L"Min", m_Min, 0);
        bag.Write(L"Max", m_Max, kDefaultMax);
        bag.Write(L"Value", m_Value, 0);
        bag.Write(L"Gradient", m_Gradient, true);
        bag.Write(L"ColorStyle", m_ColorStyle, 0);
        bag.Write(L"ActiveScrolling", m_ActiveScrolling, true);
        bag.Write(L"LargeChange", m_LargeChange, 1);
        bag.Write(L"SmallChange", m_SmallChange, 1);
        bag.Write(L"Enabled", m_Enabled, true);
    });
}

// The arrows and the track

void vnVScroll::Step(ArrowDirection direction) {
    const bool up = direction == ArrowDirection::Up;
    Guarded(kScrollBar, up ? L"VBtnUp1_ValueUp" : L"VBtnDown1_ValueDown", [&] {
        // A value outside the bounds can step towards them but not further away: at 150 with a
        // maximum of 100, down changes nothing and up gives 149.
        if (up ? m_Value > m_Min : m_Value < m_Max) SetValue(m_Value + (up ? -1 : 1));
        Change();
    });
}

void vnVScroll::OnMouseDown(MouseEvent mouse) {
    for (const ArrowDirection side : {ArrowDirection::Down, ArrowDirection::Up}) {
        if (SideOfThumb(mouse.Y) == side) PressTrack(side, mouse.Y);
    }
    Redraw();
}

void vnVScroll::OnCaptureLost() {
    ReleaseTrack();
    Redraw();
}

// The press is noted first, since its release may be handled during the first step.
void vnVScroll::PressTrack(ArrowDirection direction, float y) {
    m_TrackPress = {direction, y};
    (direction == ArrowDirection::Up ? m_Up : m_Down).UC_MDown();
}

void vnVScroll::ReleaseTrack() {
    m_TrackPress.reset();
    // Both arrows are let go, whichever was pressed, so no caller has to know the direction.
    m_Up.UC_MUp();
    m_Down.UC_MUp();
}

// Nothing for a point level with the thumb.
std::optional<ArrowDirection> vnVScroll::SideOfThumb(float y) const {
    // Both edges belong to the thumb: with its top at 30 and a height of 20, 29 is above it, 30 to
    // 50 is level with it and 51 is below.
    if (y < m_ThumbTop) return ArrowDirection::Up;
    if (y > m_ThumbTop + m_ThumbHeight) return ArrowDirection::Down;
    return std::nullopt;
}

// The thumb

void vnVScroll::DragThumb(const MouseEvent& mouse) {
    const bool inReach = -kDragReach < mouse.X && mouse.X < static_cast<float>(m_Thumb.Width()) + kDragReach;
    // Out of reach the thumb stays where it was last dragged. m_DragStartY is kept, so the drag
    // goes on when the pointer comes back.
    if (!m_DragStartY || mouse.Button != kLeftButton || !inReach || Geometry().FreeTrack() <= 0) return;
    // mouse.Y counts from the thumb's own top, so the difference is what the thumb still has to
    // travel. Pressed at 5 and now at 9, it is asked to move by 4, after which the same pointer
    // reads 5 again. That is why m_DragStartY is not updated here.
    m_ThumbTop = Geometry().Dragged(m_ThumbTop, mouse.Y - *m_DragStartY);
    m_Thumb.Move(m_Thumb.Left(), ThumbRow());
    if (m_ActiveScrolling) TakeValueFromThumb();
}

void vnVScroll::DropThumb() {
    // The drag must end first. Refresh, reached through SetValue, then puts the thumb where the
    // value belongs instead of leaving it where it was dropped.
    m_DragStartY.reset();
    TakeValueFromThumb();
    Guarded(kScrollBar, L"VScrollBar1_MouseUp", [&] { Change(); });
}

void vnVScroll::TakeValueFromThumb() {
    Guarded(kScrollBar, L"ÜberprüfeValue", [&] {
        const double pixelsPerValue = PixelsPerValue();
        // Without a usable scale the value stays as it is.
        const long value = pixelsPerValue > 0 ? Geometry().ValueAt(m_ThumbTop, pixelsPerValue) : m_Value;
        // This must be settled before SetValue makes the two equal. SetValue runs even for an
        // unchanged value, because after a drop it also brings the thumb into place.
        const bool changed = value != m_Value;
        SetValue(value);
        if (changed) Scroll();
    });
}

// 0 after a reported failure.
double vnVScroll::PixelsPerValue() const {
    double result = 0;
    Guarded(kScrollBar, L"GetIMX", [&] { result = Geometry().PixelsPerValue(); });
    return result;
}

// The limits keep the conversion to a whole number in range: a top of 100000 gives 32767. Halves
// go to the even row, so 40.5 gives 40 and 41.5 gives 42.
int vnVScroll::ThumbRow() const { return RoundHalfEven(std::clamp<double>(m_ThumbTop, SHRT_MIN, SHRT_MAX)); }

// Layout and painting

void vnVScroll::OnResize() {
    // The width is put right first, and the layout below is left to the resize that this brings
    // about.
    if (Width() != kArrowSize) return SetSize(kArrowSize, Height());
    // At height 0 the down arrow is placed at 0 - kArrowSize, so finding it there tells of a
    // former height of 0.
    const bool appearing = m_Down.Top() + kArrowSize == 0;  // The bar had no height so far.
    m_Down.Move(0, Height() - kArrowSize);
    m_Thumb.SetVisible(Geometry().Track() >= ScrollGeometry::kLeastTrackForThumb);
    // The thumb keeps its height through a resize, unless it would have no room to move.
    if (appearing || Geometry().FreeTrack() <= 0) FitThumb();
    // PaintTrack skips a look it has already painted, and the look does not include the size of
    // the bar.
    m_TrackLook.reset();
    Refresh();
}

void vnVScroll::OnShow() {
    FitThumb();
    Refresh();
}

void vnVScroll::Redraw() {
    Refresh();
    // The result of KeepAlive is just tested here and is dropped before the messages are handled.
    // The hold across them is the one in Set.
    if (Height() > 0 && IsWindowVisible(hwnd()) && KeepAlive()) PumpMessages();
}

void vnVScroll::Refresh() {
    Guarded(kScrollBar, L"Redraw", [&] {
        // This sees the thumb before it moves, so a press ends one step after the thumb has reached it.
        if (m_TrackPress && SideOfThumb(m_TrackPress->Y) != m_TrackPress->Direction) ReleaseTrack();
        // During a drag the pointer decides the top. Taking it from the value would make the thumb
        // jump from one whole value to the next.
        if (!m_DragStartY) m_ThumbTop = Geometry().TopFor(m_Value, PixelsPerValue());
        m_Thumb.Move(1, ThumbRow(), kArrowSize - 1, m_ThumbHeight);
        PaintTrack();
    });
}

void vnVScroll::PaintTrack() {
    TrackLook look{m_Gradient && m_Enabled};
    // The pressed part runs from the thumb to the end on the side of the press. With the thumb at
    // row 30 and 20 high in a bar 200 high, a press below it gives rows 50 to 200. Without a press
    // the rows stay 0 to 0, an empty strip.
    if (m_TrackPress && SideOfThumb(m_TrackPress->Y) == m_TrackPress->Direction) {
        look.PressedRows = m_TrackPress->Direction == ArrowDirection::Up
                               ? std::pair(kArrowSize, ThumbRow())
                               : std::pair(ThumbRow() + m_ThumbHeight, Height());
    }
    // The thumb is a control of its own, so its moves alone need no new track. An empty
    // m_TrackLook equals no look and so forces a paint.
    if (std::exchange(m_TrackLook, look) == look) return;

    if (look.Shaded) {
        const auto [top, bottom] = look.PressedRows;
        DrawGradient(Canvas(), {0, 0, Width(), Height()}, kTrackLeft, kTrackRight, kLeftToRight);
        DrawGradient(Canvas(), {0, top, Width(), bottom}, kPressedTrackLeft, kTrackRight, kLeftToRight);
    } else {
        Canvas().Clear(kWhite);
    }
    Present();
}

}  // namespace tolvan
