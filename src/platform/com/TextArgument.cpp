#include "platform/com/TextArgument.h"

#include <algorithm>

namespace tolvan {

TextArgument::TextArgument(std::wstring_view text) {
    if (text.size() > kInPlace) {
        m_Long = MakeBstr(text);
        return;
    }
    m_Local.Bytes = static_cast<std::uint32_t>(text.size() * sizeof(wchar_t));
    *std::ranges::copy(text, m_Local.Characters).out = L'\0';
}

VARIANT TextArgument::Get() const {
    VARIANT argument{};
    argument.vt = VT_BSTR;
    argument.bstrVal = m_Long ? m_Long.get() : const_cast<BSTR>(m_Local.Characters);
    return argument;
}

}  // namespace tolvan
