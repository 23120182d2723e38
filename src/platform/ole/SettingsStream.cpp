/*
 * Turns a bag of settings into one checksummed block of bytes and back. Encoding appends each key
 * and value with their sizes and then puts a header in front; reading checks the mark and the
 * checksum before it decodes an entry. The Take functions consume a view from its front and throw
 * when it holds too little, so no length found in the block is used unchecked. Numbers are stored
 * as they lie in memory.
 */
#include "platform/ole/SettingsStream.h"

#include <olectl.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/base/Numbers.h"
#include "platform/com/ComObject.h"

namespace tolvan {
namespace {

using Word = std::uint32_t;

// Three words without padding, so the twelve bytes in memory are also the form in the stream. Size
// and Checksum cover the body only.
struct Header {
    Word Mark, Size, Checksum;
};

constexpr Word kMark = 0x316C7654;  // "Tvl1"
// Types of our own, beyond those of a variant.
constexpr Word kFont = 0x10000;
// Both numbers are above 0xFFFF, the highest that a 16-bit VARTYPE can reach, so they cannot clash
// with one.
constexpr Word kPicture = 0x10001;
// What a variant can hold in its eight bytes without pointing anywhere.
constexpr VARTYPE kPlainTypes[] = {VT_EMPTY, VT_NULL, VT_I1,  VT_I2,   VT_I4,   VT_I8,
                                   VT_INT,   VT_UI1,  VT_UI2, VT_UI4,  VT_UI8,  VT_UINT,
                                   VT_R4,    VT_R8,   VT_CY,  VT_DATE, VT_BOOL, VT_ERROR};

// Takes the whole word. Narrowed to a VARTYPE first, 0x10003 would pass for 3, which is VT_I4.
bool IsPlain(Word type) { return std::ranges::count(kPlainTypes, type) != 0; }

// FNV-1a.
Word Checksum(std::string_view bytes) {
    Word sum = 2166136261U;
    // The bytes must be unsigned: a signed one from 0x80 up would be extended with ones and change
    // the upper bits of the sum. The product wraps at 32 bits, as the algorithm wants.
    for (const unsigned char byte : bytes) sum = (sum ^ byte) * 16777619U;
    return sum;
}

// Copies the value as it lies in memory, so it suits only types that hold no pointers.
std::string Bytes(const auto& value) { return {reinterpret_cast<const char*>(&value), sizeof value}; }
std::string TextBytes(std::wstring_view text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)};
}
// A key of four characters becomes the word 8 and then its 8 bytes, 12 in all.
std::string Sized(const std::string& bytes) { return Bytes(Narrow<Word>(bytes.size())) + bytes; }

// The result points into the caller's buffer, which has to outlive it. Taking exactly what is left
// is allowed and leaves an empty view.
std::string_view Take(std::string_view& bytes, size_t count) {
    if (count > bytes.size()) throw Failure(kInvalidFileFormat);
    const std::string_view taken = bytes.substr(0, count);
    bytes.remove_prefix(count);
    return taken;
}

template <class T>
T Take(std::string_view& bytes) {
    T value;
    // Copied, not cast, because a value can start at any offset and need not be aligned.
    std::memcpy(&value, Take(bytes, sizeof value).data(), sizeof value);
    return value;
}

// The view goes by reference, so the outer Take begins after the size that the inner one has
// consumed.
std::string_view TakeSized(std::string_view& bytes) { return Take(bytes, Take<Word>(bytes)); }

std::wstring TextOf(std::string_view bytes) {
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
    return text;
}

// Grows with what the stream really holds, whatever the count claims.
std::string ReadExactly(IStream& stream, size_t count) {
    constexpr size_t kStep = 0x10000;
    std::string bytes;
    while (bytes.size() < count) {
        const size_t before = bytes.size();
        const auto wanted = static_cast<ULONG>(std::min(count - before, kStep));
        bytes.resize(before + wanted);
        ULONG read = 0;
        Check(stream.Read(&bytes[before], wanted, &read));
        if (read == 0) throw Failure(kInputPastEndOfFile);
        // A stream may give less than was wanted. After 60 of 100 bytes the buffer is cut back to
        // 60 and the next round asks for 40.
        bytes.resize(before + read);
    }
    return bytes;
}

ComPtr<IStream> MemoryStream(std::string_view bytes = "") {
    ComPtr<IStream> stream;
    Check(CreateStreamOnHGlobal(nullptr, TRUE, stream.GetAddressOf()));
    Check(stream->Write(bytes.data(), Narrow<ULONG>(bytes.size()), nullptr));
    // Writing leaves the position at the end, where a reader would find nothing.
    Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    return stream;
}

std::string ObjectBytes(IUnknown* object) {
    const auto persistent = Query<IPersistStream>(object);
    if (!persistent) throw Failure(kTypeMismatch);
    const ComPtr<IStream> stream = MemoryStream();
    // FALSE leaves the object's own dirty flag as it was.
    Check(persistent->Save(stream.Get(), FALSE));
    STATSTG status{};
    Check(stream->Stat(&status, STATFLAG_NONAME));
    Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    return ReadExactly(*stream.Get(), status.cbSize.LowPart);
}

// Wine saves a bitmap that was made in memory as one with colour masks, but without them, and cannot load
// that.
std::string PictureBytes(IUnknown* picture) {
    std::string bytes = ObjectBytes(picture);
    constexpr size_t kFileStart = 2 * sizeof(Word);
    constexpr size_t kHeaders = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    // A mark and a size, 8 bytes, come before the picture's file, and a bitmap's two headers take
    // 54 more. Whatever is shorter than 62 bytes or not a bitmap is returned unchanged.
    if (bytes.size() < kFileStart + kHeaders || bytes.compare(kFileStart, 2, "BM") != 0) return bytes;

    std::string_view file = std::string_view(bytes).substr(kFileStart);
    // Pixels that begin right after the two headers leave no room for masks between them.
    const bool noMasks = Take<BITMAPFILEHEADER>(file).bfOffBits == kHeaders;
    auto info = Take<BITMAPINFOHEADER>(file);
    if (noMasks && info.biCompression == BI_BITFIELDS) info.biCompression = BI_RGB;
    return bytes.replace(kFileStart + sizeof(BITMAPFILEHEADER), sizeof info, Bytes(info));
}

Variant FontOf(std::string_view bytes) {
    ComPtr<IPersistStream> font;
    // Without a description this gives a default font, which Load then overwrites.
    Check(OleCreateFontIndirect(nullptr, IID_PPV_ARGS(font.GetAddressOf())));
    Check(font->Load(MemoryStream(bytes).Get()));
    return Query<IDispatch>(font.Get()).Get();
}

Variant PictureOf(std::string_view bytes) {
    // The system believes the size that follows its mark.
    std::string_view rest = bytes;
    // Taken only for the check: a size of 100 with 40 bytes behind it throws here, before the
    // system reads the picture.
    Take<Word>(rest);
    TakeSized(rest);
    ComPtr<IDispatch> picture;
    Check(OleLoadPicture(MemoryStream(bytes).Get(), 0, FALSE, IID_PPV_ARGS(picture.GetAddressOf())));
    return picture.Get();
}

std::string Encode(const Variant& value) {
    const auto typed = [](Word type, const std::string& bytes) { return Bytes(type) + Sized(bytes); };
    if (value.IsObject()) {
        if (Query<IFont>(value.punkVal)) return typed(kFont, ObjectBytes(value.punkVal));
        if (Query<IPicture>(value.punkVal)) return typed(kPicture, PictureBytes(value.punkVal));
        return Encode(value.Plain());
    }
    if (value.IsText()) return typed(VT_BSTR, TextBytes(View(value.bstrVal)));
    // The eight bytes are stored whatever the type needs, so a VT_I2 takes as much room as a
    // VT_R8. What is not plain is encoded again as a double.
    return IsPlain(value.vt) ? typed(value.vt, Bytes(value.llVal)) : Encode(value.ToDouble());
}

Variant Decode(Word type, std::string_view bytes) {
    if (type == kFont) return FontOf(bytes);
    if (type == kPicture) return PictureOf(bytes);
    if (type == VT_BSTR) return TextOf(bytes);
    // A type with a pointer must not get through, since the variant would treat bytes from the
    // stream as an address.
    if (!IsPlain(type)) throw Failure(kInvalidFileFormat);
    Variant value;
    value.llVal = Take<LONGLONG>(bytes);
    value.vt = static_cast<VARTYPE>(type);
    return value;
}

}  // namespace

std::string EncodeSettings(const MemoryBag& settings) {
    std::string body;
    // A key of three characters with a VT_I2 takes 4 + 6 bytes for the key, 4 for the type and 4 +
    // 8 for the value, 26 in all.
    for (const auto& [key, value] : settings.Entries()) body += Sized(TextBytes(key)) + Encode(value);
    return Bytes(Header{kMark, Narrow<Word>(body.size()), Checksum(body)}) + body;
}

MemoryBag ReadSettings(IStream& stream) {
    const std::string start = ReadExactly(stream, sizeof(Header));
    std::string_view rest = start;
    const auto header = Take<Header>(rest);
    if (header.Mark != kMark) throw Failure(kInvalidFileFormat);
    const std::string body = ReadExactly(stream, header.Size);
    // Comes before any decoding, which hands parts of the body to the system's font and picture
    // loaders.
    if (Checksum(body) != header.Checksum) throw Failure(kInvalidFileFormat);

    std::vector<MemoryBag::Entry> entries;
    for (rest = body; !rest.empty();) {
        std::wstring key = TextOf(TakeSized(rest));
        // Has a statement of its own because the order in which a call's arguments are evaluated
        // is not fixed, and the type must be taken before the value.
        const auto type = Take<Word>(rest);
        entries.emplace_back(std::move(key), Decode(type, TakeSized(rest)));
    }
    return MemoryBag(std::move(entries));
}

}  // namespace tolvan
