/*
 * Wraps an OLE picture to measure it in pixels and draw it at a chosen size.
 */
#include "platform/gdi/Picture.h"

#include "platform/base/Failure.h"
#include "platform/com/ComObject.h"
#include "platform/gdi/Units.h"

namespace tolvan {

Picture::Picture(IUnknown* object) : m_Picture(Query<IPicture>(object)) {
    if (object && !m_Picture) throw Failure(kTypeMismatch);
}

ComPtr<IPictureDisp> Picture::Dispatch() const { return Query<IPictureDisp>(m_Picture.Get()); }

SIZE Picture::Himetric() const {
    // Stays 0 by 0 without a picture, which also makes Render return before it uses the null
    // pointer.
    SIZE size{};
    if (m_Picture) {
        m_Picture->get_Width(&size.cx);
        m_Picture->get_Height(&size.cy);
    }
    return size;
}

SIZE Picture::Size() const { return HimetricToPixels(Himetric()); }

// The source rectangle starts at the picture's full height and extends by its negative, so the top
// row lands at y.
void Picture::Render(HDC target, int x, int y, SIZE size) const {
    const auto [width, height] = Himetric();
    if (width == 0 || height == 0) return;
    // A picture's own coordinates run upwards.
    ComPtr(m_Picture)->Render(target, x, y, size.cx, size.cy, 0, height, width, -height, nullptr);
}

}  // namespace tolvan
