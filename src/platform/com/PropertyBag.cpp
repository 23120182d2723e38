#include "platform/com/PropertyBag.h"

#include <ocidl.h>

#include "platform/base/Text.h"
#include "platform/com/ComObject.h"

namespace tolvan {
namespace {

bool AreSameObject(IUnknown* a, IUnknown* b) {
    const ComPtr<IFont> fontA = Query<IFont>(a);
    const ComPtr<IFont> fontB = Query<IFont>(b);
    if (!fontA || !fontB) return a == b;
    // A font that is not installed takes the name of its substitute when it is first used.
    HFONT used = nullptr;
    fontA->get_hFont(&used);
    fontB->get_hFont(&used);
    return fontA->IsEqual(fontB.Get()) == S_OK;
}

bool AreSame(const Variant& a, const Variant& b) {
    if (a.IsObject() || b.IsObject()) return a.vt == b.vt && AreSameObject(a.punkVal, b.punkVal);
    if (a.IsText() || b.IsText()) return a.vt == b.vt && View(a.bstrVal) == View(b.bstrVal);
    return a.IsNumeric() && b.IsNumeric() && a.ToDouble() == b.ToDouble();
}

}  // namespace

void PropertyBag::Write(const wchar_t* key, const Variant& value, const Variant& defaultValue) {
    if (!AreSame(value, defaultValue)) Put(key, value);
}

std::optional<Variant> MemoryBag::Find(const wchar_t* key, VARTYPE) {
    for (const auto& [name, value] : m_Entries) {
        if (EqualsIgnoringCase(name, key)) return value;
    }
    return std::nullopt;
}

void MemoryBag::Put(const wchar_t* key, const Variant& value) {
    std::erase_if(m_Entries, [&](const Entry& entry) { return EqualsIgnoringCase(entry.first, key); });
    m_Entries.emplace_back(key, value);
}

}  // namespace tolvan
