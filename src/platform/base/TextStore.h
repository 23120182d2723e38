#pragma once

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

namespace tolvan {

// Copies of texts in a few large blocks, which live as long as the store: far cheaper than a string each
// when there are thousands. Nothing is given back before the store goes.
class TextStore {
public:
    // So that keeping as many characters cannot fail.
    void MakeRoomFor(size_t characters) {
        if (m_Free < characters) Grow(characters);
    }

    std::wstring_view Keep(std::wstring_view text) {
        if (text.empty()) return {};
        MakeRoomFor(text.size());
        wchar_t* copy = m_Blocks.back().get() + (m_BlockSize - m_Free);
        std::ranges::copy(text, copy);
        m_Free -= text.size();
        m_Kept += text.size();
        return {copy, text.size()};
    }

    // The characters of all texts kept so far.
    size_t Kept() const { return m_Kept; }

private:
    static constexpr size_t kBlockSize = 16'384;

    void Grow(size_t least) {
        m_BlockSize = std::max(kBlockSize, least);
        m_Blocks.push_back(std::make_unique_for_overwrite<wchar_t[]>(m_BlockSize));
        m_Free = m_BlockSize;
    }

    std::vector<std::unique_ptr<wchar_t[]>> m_Blocks;
    size_t m_BlockSize = 0;
    size_t m_Free = 0;
    size_t m_Kept = 0;
};

}  // namespace tolvan
