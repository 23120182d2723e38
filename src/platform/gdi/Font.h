#pragma once

#include <ocidl.h>
#include <windows.h>

#include <string>

#include "platform/base/Guarded.h"
#include "platform/com/Variant.h"

namespace tolvan {

// A reference to an OLE font object, or to none. Copies share the object; Clone makes another.
class Font {
public:
    Font() = default;
    Font(const std::wstring& name, double points, bool bold = false, short charset = ANSI_CHARSET);
    // No font for a null pointer; fails with error 13 for an object that is no font.
    explicit Font(IUnknown* object);
    explicit Font(const Variant& object) : Font(object.ToObject().Get()) {}

    explicit operator bool() const { return m_Font.Get() != nullptr; }
    IFont* operator->() const { return m_Font.Get(); }

    Font Clone() const;
    ComPtr<IFontDisp> Dispatch() const;
    Variant ToVariant() const { return Dispatch().Get(); }
    // The font as it is now, for the screen.
    LOGFONTW Describe() const;

private:
    ComPtr<IFont> m_Font;
};

// An independent copy; no font for no font, and after a reported failure.
Font CloneFont(const Font& font);

}  // namespace tolvan
