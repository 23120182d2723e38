#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Text.h"

namespace tolvan {

// The choices of a yes/no or enumeration property, written "value|text|value|text".
// Fewer than three items are no list, and a last value without its text is no choice.
class ChoiceList {
public:
    ChoiceList() = default;
    explicit ChoiceList(std::wstring_view text) : m_Items(Split(text, L'|')) {}

    int Count() const { return m_Items.size() < 3 ? 0 : static_cast<int>(m_Items.size() / 2); }
    bool Empty() const { return Count() == 0; }
    const std::wstring& Value(int index) const { return m_Items[size_t{2} * index]; }
    const std::wstring& Text(int index) const { return m_Items[size_t{2} * index + 1]; }

    std::optional<int> Find(std::wstring_view value) const {
        for (int index = 0; index < Count(); ++index) {
            if (Value(index) == value) return index;
        }
        return std::nullopt;
    }

private:
    std::vector<std::wstring> m_Items;
};

}  // namespace tolvan
