#pragma once

#include "widgets/vnVScroll.h"

namespace tolvan {

// A scrolling list of colours, each with a swatch and a caption. Only Update and Redraw show what has been
// set.
class ctlList final : public Control {
public:
    ctlList(Control& parent, std::wstring name);

    // An item is a colour's number in decimal, "|" and its caption.
    void Add(std::wstring item) { m_Items.push_back(std::move(item)); }
    void Clear() { m_Items.clear(); }
    Color BackColor() const { return m_BackColor; }
    void SetBackColor(Color color);
    short ColorStyle() const { return m_ColorStyle; }
    void SetColorStyle(short style);
    // Fits the scroll bar to the items, then repaints.
    void Update();
    void Redraw();

    void ReadProperties(PropertyBag& bag);
    void WriteProperties(PropertyBag& bag) const;

    Event<long> ColorPicked;  // At the release of a press on an item.

private:
    void OnResize() override;
    void OnMouseDown(MouseEvent mouse) override;
    void OnMouseUp(MouseEvent) override;
    void OnCaptureLost() override { m_Pressed = false; }

    long Count() const { return static_cast<long>(m_Items.size()); }
    int ItemHeight() const { return Image().LineHeight(); }
    int RowPitch() const { return ItemHeight() + 2; }
    // Errs on the low side: one row more is painted.
    long VisibleItems() const { return Height() / (ItemHeight() + 1) - 2; }
    bool PaintRow(long position, int top);

    std::vector<std::wstring> m_Items;
    Color m_BackColor = kWhite;
    short m_ColorStyle = 0;
    long m_Selected = 0;  // Positions count from 1.
    bool m_Pressed = false;
    vnVScroll m_Bar{*this, L"VS"};  // Its value is the position of the top row.
};

}  // namespace tolvan
