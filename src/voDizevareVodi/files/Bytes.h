#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tolvan {

// The failures that name the item at fault: `owner` is the key of the item that a text or value belongs to.
// Error 5 for a text that a file cannot hold unchanged, 13 for a value without a text, and 457 for a key that
// an item of the file has already.
[[noreturn]] void RefuseText(std::wstring_view owner);
[[noreturn]] void RefuseValue(std::wstring_view owner);
[[noreturn]] void RefuseKeyAgain(std::wstring_view key);
std::string FileText(std::wstring_view text, std::wstring_view owner);

// The encodings of the data files: little-endian numbers, a Boolean as 16 bits, a text as its count of bytes
// and the bytes. Reader and writer have the same shape, so that one list of fields serves both.
class ByteWriter {
public:
    explicit ByteWriter(std::string_view header) : m_Bytes(header) {}

    void Field(std::int16_t number) { m_Bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }
    void Field(std::int32_t number) { m_Bytes.append(reinterpret_cast<const char*>(&number), sizeof number); }
    void Field(bool flag) { Field(static_cast<std::int16_t>(flag ? -1 : 0)); }
    void Field(const std::wstring& text);

    // Names the item whose fields follow.
    void SetOwner(std::wstring_view key) { m_Owner = key; }
    std::string Take() { return std::move(m_Bytes); }

private:
    std::string m_Bytes;
    std::wstring_view m_Owner;
};

// Fails when the bytes run out or a length is impossible.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : m_Rest(bytes) {}

    void Field(std::int16_t& number) {
        Take(sizeof number).copy(reinterpret_cast<char*>(&number), sizeof number);
    }
    void Field(std::int32_t& number) {
        Take(sizeof number).copy(reinterpret_cast<char*>(&number), sizeof number);
    }
    void Field(bool& flag);
    void Field(std::wstring& text);
    size_t Count();
    size_t Left() const { return m_Rest.size(); }
    // Fails for bytes left over.
    void RequireEnd() const;

private:
    std::string_view Take(size_t size);

    std::string_view m_Rest;
};

template <class Stream>
void Fields(Stream& stream, auto&... fields) {
    (stream.Field(fields), ...);
}

}  // namespace tolvan
