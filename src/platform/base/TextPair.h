#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace tolvan {

// Two texts, such as a key and a name, in 64 bytes, which two strings take in 64 bits (in 32 bits they take
// 48): inside the object while both fit, or else together in one block of the heap. Hundreds of thousands of
// short pairs then cost no block of their own.
class TextPair {
public:
    TextPair() = default;
    TextPair(const TextPair&) = delete;
    TextPair& operator=(const TextPair&) = delete;
    ~TextPair() { Release(); }

    std::wstring_view First() const { return {Characters(), m_FirstSize}; }
    std::wstring_view Second() const { return {Characters() + m_FirstSize, m_SecondSize}; }

    // Either text may be one that this pair holds.
    void Assign(std::wstring_view first, std::wstring_view second) {
        const size_t size = first.size() + second.size();
        wchar_t staged[kInside];
        std::unique_ptr<wchar_t[]> block;
        wchar_t* target = staged;
        if (size > kInside) target = (block = std::make_unique_for_overwrite<wchar_t[]>(size)).get();
        std::ranges::copy(second, std::ranges::copy(first, target).out);
        Release();
        if (block) {
            m_Outside = block.release();
        } else {
            std::ranges::copy_n(staged, static_cast<ptrdiff_t>(size), m_Inside);
        }
        m_FirstSize = static_cast<std::uint32_t>(first.size());
        m_SecondSize = static_cast<std::uint32_t>(second.size());
    }
    void SetFirst(std::wstring_view text) { Assign(text, Second()); }
    void SetSecond(std::wstring_view text) { Assign(First(), text); }

private:
    static constexpr size_t kInside = 28;

    bool IsOutside() const { return m_FirstSize + size_t{m_SecondSize} > kInside; }
    const wchar_t* Characters() const { return IsOutside() ? m_Outside : m_Inside; }
    void Release() {
        if (IsOutside()) delete[] m_Outside;
        m_FirstSize = m_SecondSize = 0;
    }

    union {
        wchar_t m_Inside[kInside];
        wchar_t* m_Outside;
    };
    std::uint32_t m_FirstSize = 0;
    std::uint32_t m_SecondSize = 0;
};

static_assert(sizeof(TextPair) == 64);

}  // namespace tolvan
