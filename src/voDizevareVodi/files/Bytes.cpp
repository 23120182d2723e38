#include "voDizevareVodi/files/Bytes.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "platform/base/Text.h"

namespace tolvan {
namespace {

Failure Refusal(ErrorNumber number, std::wstring_view what, std::wstring_view owner) {
    return {number, std::wstring(L"The file cannot hold ").append(what).append(L" \"").append(owner) + L'"'};
}

}  // namespace

void RefuseText(std::wstring_view owner) { throw Refusal(kInvalidArgument, L"a text of", owner); }

void RefuseValue(std::wstring_view owner) { throw Refusal(kTypeMismatch, L"a value of", owner); }

void RefuseKeyAgain(std::wstring_view key) { throw Refusal(kDuplicateKey, L"two items of the key", key); }

std::string FileText(std::wstring_view text, std::wstring_view owner) {
    std::optional<std::string> bytes = ToAnsiExactly(text);
    if (!bytes) RefuseText(owner);
    return std::move(*bytes);
}

void ByteWriter::Field(const std::wstring& text) {
    const std::string bytes = FileText(text, m_Owner);
    Field(Narrow<std::int32_t>(bytes.size()));
    m_Bytes += bytes;
}

std::string_view ByteReader::Take(size_t size) {
    if (size > m_Rest.size()) throw Failure(kInputPastEndOfFile);
    const std::string_view taken = m_Rest.substr(0, size);
    m_Rest.remove_prefix(size);
    return taken;
}

void ByteReader::Field(bool& flag) {
    std::int16_t number = 0;
    Field(number);
    flag = number != 0;
}

// A reader fills the same record again and again, whose texts keep their room when a copy would not.
void ByteReader::Field(std::wstring& text) {
    const std::string_view bytes = Take(Count());
    if (std::ranges::all_of(bytes, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; })) {
        text.assign(bytes.begin(), bytes.end());
    } else {
        text = FromAnsi(bytes);
    }
}

void ByteReader::RequireEnd() const {
    if (!m_Rest.empty()) throw Failure(kInvalidFileFormat);
}

size_t ByteReader::Count() {
    std::int32_t count = 0;
    Field(count);
    if (count < 0) throw Failure(kInvalidFileFormat);
    return count;
}

}  // namespace tolvan
