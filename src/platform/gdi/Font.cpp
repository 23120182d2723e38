/*
 * Creates, copies and describes OLE fonts through IFont. Failed system calls become exceptions,
 * except in CloneFont, which runs the copy under Guarded and then returns an empty font.
 */
#include "platform/gdi/Font.h"

#include <olectl.h>

#include "platform/base/Failure.h"
#include "platform/com/ComObject.h"

namespace tolvan {

Font::Font(const std::wstring& name, double points, bool bold, short charset) {
    FONTDESC description{sizeof description, const_cast<wchar_t*>(name.c_str())};
    // The size is a currency value, counted in ten-thousandths: 8.25 points become 82500.
    Check(VarCyFromR8(points, &description.cySize));
    description.sWeight = bold ? FW_BOLD : FW_NORMAL;
    description.sCharset = charset;
    Check(OleCreateFontIndirect(&description, IID_PPV_ARGS(m_Font.GetAddressOf())));
}

Font::Font(IUnknown* object) : m_Font(Query<IFont>(object)) {
    // Query gives an empty pointer in both cases; only a non-null object makes that an error.
    if (object && !m_Font) throw Failure(kTypeMismatch);
}

Font Font::Clone() const {
    Font clone;
    if (m_Font) Check(m_Font->Clone(clone.m_Font.GetAddressOf()));
    return clone;
}

Font CloneFont(const Font& font) {
    Font clone;
    Guarded(kBasPropertyList, L"CloneFont", [&] { clone = font.Clone(); });
    return clone;
}

ComPtr<IFontDisp> Font::Dispatch() const { return Query<IFontDisp>(m_Font.Get()); }

LOGFONTW Font::Describe() const {
    if (!m_Font) throw Failure(kObjectNotSet);
    HFONT handle = nullptr;
    // The handle still belongs to the font object, so it must not be deleted here.
    Check(m_Font->get_hFont(&handle));
    LOGFONTW description{};
    GetObjectW(handle, sizeof description, &description);
    return description;
}

}  // namespace tolvan
