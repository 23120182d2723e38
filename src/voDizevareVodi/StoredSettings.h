#pragma once

#include <variant>

#include "platform/com/PropertyBag.h"
#include "voDizevareVodi/view/GridView.h"

namespace tolvan {

// Changes, reads and writes the settings, all by one table.
class StoredSettings {
public:
    using Field =
        std::variant<bool Settings::*, long Settings::*, Color Settings::*, float Settings::*,
                     std::wstring Settings::*, Variant Settings::*, Font Settings::*, Picture Settings::*>;

    StoredSettings(Settings& settings, Container& container, GridView& view)
        : m_Settings(settings), m_Container(container), m_View(view) {}

    static const wchar_t* NameOf(Field field);

    // Stores the value, tells the container and refreshes what depends on it.
    void Set(Field field, const Variant& value);

    // False when a stored value of the wrong type has been reported and start-up must end.
    bool Read(PropertyBag& bag);
    void Write(PropertyBag& bag) const;

    struct Definition;

private:
    void Changed(const Definition& setting);

    Settings& m_Settings;
    Container& m_Container;
    GridView& m_View;
    Settings m_Defaults;
};

}  // namespace tolvan
