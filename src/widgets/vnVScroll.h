#pragma once

#include "platform/com/PropertyBag.h"
#include "widgets/ArrowButton.h"
#include "widgets/ScrollGeometry.h"
#include "widgets/VScrollBar.h"

namespace tolvan {

// A vertical scroll bar, always kArrowSize wide. While it is on the screen, a setter that repaints it ends by
// handling the waiting messages.
class vnVScroll final : public Control {
public:
    vnVScroll(Control& parent, std::wstring name);

    // A bound that would cross the other is ignored.
    long Min() const { return m_Min; }
    void SetMin(long min);
    long Max() const { return m_Max; }
    void SetMax(long max);
    // Takes any value, also one outside the bounds, and raises no event.
    long Value() const { return m_Value; }
    void SetValue(long value);
    bool Gradient() const { return m_Gradient; }
    void SetGradient(bool gradient);
    long ColorStyle() const { return m_ColorStyle; }
    void SetColorStyle(long style);
    // Whether the value follows a dragged thumb, or waits for its release.
    bool ActiveScrolling() const { return m_ActiveScrolling; }
    void SetActiveScrolling(bool active);
    // Kept for the owner: the bar's own step is always 1.
    long SmallChange() const { return m_SmallChange; }
    void SetSmallChange(long change);
    long LargeChange() const { return m_LargeChange; }
    void SetLargeChange(long change);
    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    static void About();

    void ReadProperties(PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    Event<> Change;  // After every step, even one that met a bound, and at every release of the thumb.
    Event<> Scroll;  // The thumb's position has given a new value.

private:
    struct TrackPress {
        ArrowDirection Direction;
        float Y;
    };
    struct TrackLook {
        bool Shaded;
        std::pair<int, int> PressedRows;
        bool operator==(const TrackLook&) const = default;
    };

    void OnResize() override;
    void OnShow() override;
    void OnMouseDown(MouseEvent mouse) override;
    void OnMouseUp(MouseEvent) override { OnCaptureLost(); }
    void OnCaptureLost() override;

    template <class... Steps>
    void Set(const wchar_t* property, Steps&&... steps);

    void Step(ArrowDirection direction);
    void PressTrack(ArrowDirection direction, float y);
    void ReleaseTrack();
    std::optional<ArrowDirection> SideOfThumb(float y) const;
    void DragThumb(const MouseEvent& mouse);
    void DropThumb();
    void TakeValueFromThumb();

    ScrollGeometry Geometry() const { return {Height(), m_ThumbHeight, m_Min, m_Max}; }
    double PixelsPerValue() const;
    void FitThumb() { m_ThumbHeight = Geometry().FittingThumbHeight(); }
    int ThumbRow() const;
    void Redraw();
    void Refresh();
    void PaintTrack();

    long m_Min = 0;
    long m_Max;
    long m_Value = 0;
    bool m_Gradient = true;
    long m_ColorStyle = 0;
    bool m_ActiveScrolling = true;
    long m_SmallChange = 1;
    long m_LargeChange = 1;
    bool m_Enabled = true;

    double m_ThumbTop = kArrowSize;  // Unrounded, for a pixel may stand for many values.
    int m_ThumbHeight = ScrollGeometry::kLeastThumb;
    std::optional<float> m_DragStartY;  // Within the thumb, while it is dragged.
    std::optional<TrackPress> m_TrackPress;
    std::optional<TrackLook> m_TrackLook;  // What the canvas shows.

    VScrollBar m_Thumb{*this, L"VScrollBar1"};
    ArrowButton m_Up{*this, L"VBtnUp1", ArrowDirection::Up};
    ArrowButton m_Down{*this, L"VBtnDown1", ArrowDirection::Down};
};

}  // namespace tolvan
