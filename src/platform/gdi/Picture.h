#pragma once

#include <ocidl.h>
#include <windows.h>

#include "platform/com/Variant.h"

namespace tolvan {

// A reference to an OLE picture object, or to none.
class Picture {
public:
    Picture() = default;
    // No picture for a null pointer; fails with error 13 for an object that is no picture.
    explicit Picture(IUnknown* object);
    explicit Picture(const Variant& object) : Picture(object.ToObject().Get()) {}

    explicit operator bool() const { return m_Picture.Get() != nullptr; }

    ComPtr<IPictureDisp> Dispatch() const;
    Variant ToVariant() const { return Dispatch().Get(); }
    SIZE Size() const;  // In screen pixels.
    // Stretches the picture to the size given. An empty picture draws nothing.
    void Render(HDC target, int x, int y, SIZE size) const;

private:
    SIZE Himetric() const;

    ComPtr<IPicture> m_Picture;
};

}  // namespace tolvan
