#include "voDizevareVodi/Validity.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "platform/base/File.h"
#include "platform/base/Guarded.h"
#include "platform/base/Text.h"

namespace tolvan {
namespace {

// A control character could end the line or the script, so it is given by its code.
// Joining by halves keeps the engine's recursion shallow for the longest text.
std::wstring TextLiteral(std::wstring_view text) {
    const bool printable = std::ranges::all_of(text, [](wchar_t c) { return c >= L' '; });
    if (printable) return L'"' + ReplaceAll(text, L"\"", L"\"\"") + L'"';
    if (text.size() == 1) return L"Chr(" + std::to_wstring(static_cast<int>(text.front())) + L')';
    const size_t half = text.size() / 2;
    return L'(' + TextLiteral(text.substr(0, half)) + L" & " + TextLiteral(text.substr(half)) + L')';
}

// Scripts write numbers with a point, whatever the user's locale.
std::wstring NumberLiteral(double number) {
    constexpr int kDigits = 15;
    std::array<char, 32> buffer{};
    char* end = std::to_chars(buffer.begin(), buffer.end(), number, std::chars_format::general, kDigits).ptr;
    const std::wstring digits(buffer.data(), end);
    return std::signbit(number) ? L'(' + digits + L')' : digits;
}

std::wstring Operand(cPropertyAction action, const std::wstring& value) {
    if (action == cActionDate) return L"CDate(" + TextLiteral(value) + L')';
    const Variant text(value);
    return text.IsNumeric() ? NumberLiteral(text.ToDouble()) : TextLiteral(value);
}

// A quoted text, a bracketed name or one character. A token that is left open ends with its line. Comments
// need no care: what replaces a "#" holds no line break, and so stays in the comment.
struct Token {
    size_t Length;
    bool IsText;
};

Token FirstToken(std::wstring_view rule) {
    if (rule.front() != L'"' && rule.front() != L'[') return {1, false};
    const std::wstring_view line = rule.substr(0, rule.find_first_of(L"\r\n"));
    const bool quoted = line.front() == L'"';
    size_t close = line.find(quoted ? L'"' : L']', 1);
    while (quoted && close != line.npos && line.substr(close).starts_with(L"\"\"")) {
        close = line.find(L'"', close + 2);
    }
    return close == line.npos ? Token{line.size(), false} : Token{close + 1, quoted};
}

bool Satisfies(const std::wstring& expression, const LateBound& evaluator) {
    Variant result = evaluator.Call(L"Eval", {Variant(expression)}).Plain();
    Variant negated;  // Bit by bit: of all numbers only -1 passes.
    Check(VarNot(&result, &negated));
    return !negated.ToBool();
}

bool MustExist(const std::wstring& rule) {
    return std::ranges::any_of(Split(rule, L'|'),
                               [](const auto& part) { return Trim(part) == L"must exist"; });
}

}  // namespace

std::wstring ValidityExpression(cPropertyAction action, std::wstring_view rule, const std::wstring& value) {
    std::wstring expression;
    while (!rule.empty()) {
        const auto [length, isText] = FirstToken(rule);
        const std::wstring_view token = rule.substr(0, length);
        if (token == L"#") {
            expression += Operand(action, value);
        } else if (isText) {
            const std::wstring content = ReplaceAll(token.substr(1, length - 2), L"\"\"", L"\"");
            expression += TextLiteral(ReplaceAll(content, L"#", value));
        } else {
            expression += token;
        }
        rule.remove_prefix(length);
    }
    return expression;
}

bool IsValidValue(cPropertyAction action, const std::wstring& rule, const Variant& value,
                  const LateBound& evaluator) {
    if (action == cActionFile || action == cActionFolder)
        return !MustExist(rule) || FileExists(value.ToText());
    if ((action != cActionNumber && action != cActionDate) || IsBlank(rule)) return true;
    bool valid = true;
    Attempt([&] { valid = Satisfies(ValidityExpression(action, rule, value.ToText()), evaluator); });
    return valid;
}

}  // namespace tolvan
