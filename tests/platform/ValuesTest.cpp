/*
 * Checks the value types at the bottom of the platform code: rounding, conversion and formatting
 * of variants, texts handed to Automation, keyed collections, text pairs and property bags. The
 * cases sit mostly at limits, where a number no longer fits, a text is empty or odd in length, or
 * a key differs only in case. Expected failures are compared by number through FailureOf.
 */
#include <gtest/gtest.h>

#include "platform/base/Guarded.h"
#include "platform/base/Numbers.h"
#include "platform/base/TextPair.h"
#include "platform/com/KeyedCollection.h"
#include "platform/com/PropertyBag.h"
#include "platform/com/TextArgument.h"
#include "platform/gdi/Font.h"

namespace tolvan {
namespace {

// A step that succeeds yields 0, which no test here expects, so a failure that does not come is
// noticed as well.
long FailureOf(const std::function<void()>& step) { return Attempt(step).value_or(Failure(0, {})).Number; }

TEST(Numbers, HalvesGoToTheEvenNeighbourAndOverflowsFail) {
    for (const auto& [value, whole] : {std::pair{2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {2.51, 3}}) {
        EXPECT_EQ(RoundHalfEven(value), whole);
    }
    // 32767.5 lies halfway between 32767 and 32768. The even neighbour is 32768, one more than a
    // short holds, so it is the rounding that overflows.
    EXPECT_EQ(FailureOf([] { RoundHalfEven<short>(32767.5); }), 6);
    EXPECT_EQ(FailureOf([] { RoundHalfEven(NAN); }), 6);
}

TEST(Variant, ConvertsAsAutomationHostsExpect) {
    EXPECT_EQ(Variant(true).ToText(), L"True");
    EXPECT_EQ(Font(L"Tahoma", 9).ToVariant().ToText(), L"Tahoma");
    // The text becomes a number first and is then rounded half to even, so 2.5 gives 2 and not 3.
    EXPECT_EQ(Variant(L"2.5").ToInt32(), 2);
    EXPECT_EQ(FormatValue(L"3", L"0.00"), L"3.00");
    // The reasons must stay apart: Null gives 94, a text that is no number 13, 40000 is beyond the
    // 32767 of 16 bits and gives 6, and an object reference to nothing gives 91.
    EXPECT_EQ(FailureOf([] { Variant::Null().ToText(); }), 94);
    EXPECT_EQ(FailureOf([] { Variant(L"x").ToInt32(); }), 13);
    EXPECT_EQ(FailureOf([] { Variant(40000).ToInt16(); }), 6);
    EXPECT_EQ(FailureOf([] { Variant(static_cast<IDispatch*>(nullptr)).ToText(); }), 91);
}

// The system's formatter overruns its buffers on these, so they are shown as they are.
TEST(Variant, FormattingLeavesLongTextsAndHugeNumbersAsTheyAre) {
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {std::wstring(1000, L'a'), L"@"},
        {std::wstring(1000, L'a'), L">"},
        {std::wstring(300, L'7'), L"0"},
        {std::wstring(300, L'7'), L"Currency"},
        {L"1e300", L"#"},
    };
    for (const auto& [text, format] : cases) EXPECT_EQ(FormatValue(text, format), text) << format;
    // The sign, the 1 and 199 zeros make 201 characters, so this number is still written out in
    // full.
    EXPECT_EQ(FormatValue(L"-1e199", L"0").size(), 201U);
    EXPECT_EQ(FormatValue(std::wstring(255, L'a'), L">"), std::wstring(255, L'A'));
}

// A copy of a text keeps every byte, also of a text of bytes whose number is odd, and null reads as "".
TEST(Variant, CopiesTextsByteForByte) {
    // Three bytes are one and a half characters; a copy that counted characters would lose the
    // last byte.
    const OwnedBstr odd(SysAllocStringByteLen("abc", 3));
    VARIANT text{};
    text.vt = VT_BSTR;
    text.bstrVal = odd.get();
    const Variant copy(text);
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(copy.bstrVal), SysStringByteLen(copy.bstrVal)),
              "abc");
    text.bstrVal = nullptr;
    // The pointer is tested too: the copy has to hold a real empty text, not the null it was made
    // from.
    EXPECT_TRUE(Variant(text).bstrVal && Variant(text).ToText().empty());
}

// The system reads a text laid out in place as it reads one of its own, whatever its length.
TEST(TextArgument, ReadsAsTheSystemsOwnText) {
    for (const std::wstring& text :
         {std::wstring(), std::wstring(L"a\0b", 3), std::wstring(64, L'x'), std::wstring(65, L'y')}) {
        const TextArgument argument(text);
        const VARIANT passed = argument.Get();
        ASSERT_EQ(passed.vt, VT_BSTR);
        EXPECT_EQ(SysStringLen(passed.bstrVal), text.size());
        // The terminating null lies just behind the counted characters, for readers that take the
        // text as a C string.
        EXPECT_EQ(passed.bstrVal[text.size()], L'\0');
        EXPECT_EQ(Variant(passed).ToText(), text);
    }
}

TEST(KeyedCollection, KeepsTheOrderOfAddingAndIgnoresCase) {
    KeyedCollection<int> numbers;
    numbers.Add(L"Über", 1);
    numbers.Add(L"b", 2);
    numbers.Add(L"1", 3);
    EXPECT_EQ(numbers.At(L"üBER").second, 1);
    // "1" is a key here, not a position: the entry at position 1 has the value 1, while the key
    // finds 3.
    EXPECT_EQ(numbers.At(L"1").second, 3);
    EXPECT_EQ(FailureOf([&] { numbers.Add(L"B", 4); }), 457);
    EXPECT_EQ(FailureOf([&] { numbers.At(L"c"); }), 5);
    // A number is a position counted from 1, so 4 is out of range among three entries and gives 9,
    // where an unknown key gives 5 and a key taken in another case 457.
    EXPECT_EQ(FailureOf([&] { numbers.At(4); }), 9);
    EXPECT_EQ(numbers.Remove(L"B"), 2);
    // The removal moves the third entry up to position 2.
    EXPECT_EQ(numbers.At(2).second, 3);
}

// Enough keys for the index to grow several times, and for many of them to compete for a slot.
TEST(KeyedCollection, FindsExactlyTheKeysThatRemovalsHaveLeft) {
    constexpr int kCount = 4096;
    // Squares of different numbers from 0 up differ, so no key is refused as a duplicate. The
    // largest, 4095 squared, is 16769025 and fits an int.
    const auto keyOf = [](int number) { return std::to_wstring(number * number); };
    KeyedCollection<int> numbers;
    for (int number = 0; number < kCount; ++number) numbers.Add(keyOf(number), number);
    for (int number = 0; number < kCount; number += 3) numbers.Remove(keyOf(number));
    for (int number = 0; number < kCount; ++number) {
        const auto* entry = numbers.Find(keyOf(number));
        // The numbers stored begin at 0, which leaves -1 free to mean that Find gave null.
        ASSERT_EQ(entry ? entry->second : -1, number % 3 == 0 ? -1 : number);
    }
}

// Each step changes one text, or both, to one that may be its own or its partner's, across the limit of what
// fits inside the object in both directions.
TEST(TextPair, KeepsBothTextsThroughEveryChange) {
    const std::wstring longText(40, L'x');
    TextPair pair;
    std::wstring first;
    std::wstring second;
    // Each entry holds a change of the pair and the same change of two plain strings. Where an
    // argument comes out of the pair itself, as with First().substr(35), the last 5 of 40
    // characters, the pair has to read it before overwriting its own store.
    const std::pair<std::function<void()>, std::function<void()>> steps[] = {
        {[&] { pair.Assign(L"key", L"name"); }, [&] { first = L"key", second = L"name"; }},
        {[&] { pair.SetFirst(L"longer key"); }, [&] { first = L"longer key"; }},
        {[&] { pair.SetSecond(longText); }, [&] { second = longText; }},
        {[&] { pair.SetFirst(pair.Second()); }, [&] { first = second; }},
        {[&] { pair.SetSecond(pair.First().substr(35)); }, [&] { second = first.substr(35); }},
        {[&] { pair.Assign(pair.Second(), pair.First()); }, [&] { std::swap(first, second); }},
        {[&] { pair.SetFirst(L"k"); }, [&] { first = L"k"; }},
        {[&] { pair.SetSecond(pair.First()); }, [&] { second = first; }},
        {[&] { pair.Assign(L"", L""); }, [&] { first = second = L""; }},
    };
    for (const auto& [change, expect] : steps) {
        change();
        expect();
        // With the bar between them, a character that slipped from one text into the other shows.
        ASSERT_EQ(std::wstring(pair.First()) + L"|" + std::wstring(pair.Second()), first + L"|" + second);
    }
}

// Write takes the value and then its default. Numbers of different types compare by value and
// fonts by content, but the number 50 and the text "50" differ, so only Bigger and Text are
// stored.
TEST(PropertyBag, LeavesOutWhatIsTheSameAsItsDefault) {
    MemoryBag bag;
    bag.Write(L"Number", 3.0F, short{3});
    bag.Write(L"Font", Font(L"Tahoma", 9).ToVariant(), Font(L"Tahoma", 9).ToVariant());
    bag.Write(L"Bigger", Font(L"Tahoma", 10).ToVariant(), Font(L"Tahoma", 9).ToVariant());
    bag.Write(L"Text", 50, L"50");
    EXPECT_EQ(bag.Entries().size(), 2U);
    // The name is found in any case, and the number comes back as a number although its default
    // was a text.
    EXPECT_EQ(bag.Read(L"text", L"").vt, VT_I4);
    // Number was left out, so Read answers with the default it is given, 7, and not with the 3
    // once written.
    EXPECT_EQ(bag.Read(L"Number", 7).ToInt32(), 7);
}

}  // namespace
}  // namespace tolvan
