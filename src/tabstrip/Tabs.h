#pragma once

#include <memory>
#include <string>

#include "platform/com/Variant.h"
#include "tabstrip/Tab.h"

namespace tolvan {

// The owner's view of a strip's tabs. Failures are reported, not thrown, and leave a null tab or a count of
// 0; once the strip has gone, every call reports error 91.
class Tabs {
public:
    explicit Tabs(std::weak_ptr<ctlTabStrip> strip) : m_Strip(std::move(strip)) {}

    // Always appends, whatever the index. The image is a picture, or names one in the strip's ImageList.
    TabPtr Add(const Variant& index = {}, std::wstring key = {}, std::wstring caption = {},
               const Variant& image = Variant::Missing()) const;
    // An index is a position or a key.
    void Remove(const Variant& index) const;
    long Count() const;
    // Null, without a report, for a position past the end.
    TabPtr Item(const Variant& index) const;
    void Clear() const;

private:
    template <class Step>
    void WithStrip(const wchar_t* procedure, Step step) const;

    std::weak_ptr<ctlTabStrip> m_Strip;
};

}  // namespace tolvan
