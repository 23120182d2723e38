/*
 * Tests the rules that a host sets for the values typed into the grid, in which # stands for the
 * value. First the expression built from rule and value is compared as text, then the file rule
 * "must exist" is tried on a temporary folder. The Evaluated tests run whole rules, once for each
 * of two evaluators, which have to agree. Typed text must enter an expression as data and never as
 * code.
 */
#include "voDizevareVodi/Validity.h"

#include <gtest/gtest.h>

#include "platform/base/Text.h"
#include "platform/components/Evaluator.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

TEST(ValidityExpression, TakesTheValueAsData) {
    // Numbers are rewritten, " 12.50" as 12.5, and negative ones get brackets, since -3^2 would be
    // -9 and not 9. Text that is no number becomes a string literal with doubled quotes, and a
    // line break, which no literal can hold, becomes Chr(10).
    const struct {
        cPropertyAction Action;
        // Inside a literal of the rule, # becomes the text as typed: "07" keeps its zero there and
        // is 7 outside. A quote within [a"b] opens no literal, and the # in the literal that is
        // not closed stays as it is.
        const wchar_t *Rule, *Value, *Expression;
    } cases[] = {
        {cActionNumber, L"#>=0 And #<=255", L" 12.50", L"12.5>=0 And 12.5<=255"},
        {cActionNumber, L"#^2>1", L"-3", L"(-3)^2>1"},
        {cActionNumber, L"#>0", L"1\") Or (\"", LR"x("1"") Or (""">0)x"},
        {cActionNumber, L"#>0", L"a\n", LR"(("a" & Chr(10))>0)"},
        {cActionNumber, LR"(Len("""#""")>#)", L"07", LR"(Len("""07""")>7)"},
        {cActionNumber, LR"([a"b]="#" And "#)", L"x", LR"([a"b]="x" And "#)"},
        {cActionDate, LR"(#>Now And "#"<>"")", L"1/2\"", LR"(CDate("1/2""")>Now And "1/2"""<>"")"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ValidityExpression(each.Action, each.Rule, each.Value), each.Expression);
    }
}

TEST(Validity, MustExistLooksAtTheFileSystem) {
    const TempFolder folder;
    const std::wstring file = folder.Write(L"a.txt", "");
    const std::wstring absent = folder.Path(L"b.txt");
    // A file, a folder with and without a trailing backslash and a drive's root all count as
    // existing. The folder action accepts a file as well.
    for (const std::wstring& path : {file, folder.Path(), folder.Path() + L'\\', std::wstring(L"C:\\")}) {
        EXPECT_TRUE(IsValidValue(cActionFolder, L"must exist", path, {})) << path;
    }
    for (const std::wstring& path : {absent, absent + L'\\', std::wstring()}) {
        EXPECT_FALSE(IsValidValue(cActionFile, L"locked| must exist ", path, {})) << path;
    }
    // The words are matched with their case, so this is not the file rule and an absent file
    // passes. The picture action below does not look for the file at all.
    EXPECT_TRUE(IsValidValue(cActionFile, L"Must Exist", absent, {}));
    EXPECT_TRUE(IsValidValue(cActionPicture, L"must exist", absent, {}));
}

TEST(Validity, WithoutAnEvaluatorEveryValuePasses) {
    EXPECT_TRUE(IsValidValue(cActionNumber, L"False", 1, {}));
}

class Evaluated : public testing::TestWithParam<bool> {
protected:
    // The parameter picks the evaluator. The second kind has to be told its language before it can
    // evaluate anything.
    static LateBound Create() {
        if (GetParam()) return CreateEvaluator();
        LateBound standIn = CreateEvaluatorStandIn();
        standIn.Put(L"Language", L"VBScript");
        return standIn;
    }

    bool Accepts(const std::wstring& rule, const Variant& value,
                 cPropertyAction action = cActionNumber) const {
        return IsValidValue(action, rule, value, m_Evaluator);
    }

    const LateBound m_Evaluator = Create();
};

INSTANTIATE_TEST_SUITE_P(Validity, Evaluated, testing::Bool(),
                         [](const auto& each) { return each.param ? "Installed" : "StandIn"; });

TEST_P(Evaluated, ComparesNumbersAndDates) {
    for (const wchar_t* value : {L"0", L"200", L"255", L"2.5", L"1e-7"}) {
        EXPECT_TRUE(Accepts(L"#>=0 And #<=255", value)) << value;
    }
    for (const wchar_t* value : {L"300", L"-1", L"255.01", L"1,000", L"1e30"}) {
        EXPECT_FALSE(Accepts(L"#>=0 And #<=255", value)) << value;
    }
    EXPECT_TRUE(Accepts(L"#=0.07", L"0.07"));
    EXPECT_TRUE(Accepts(L"Year(#)>2000", L"2001-03-04", cActionDate));
    EXPECT_FALSE(Accepts(L"Year(#)>2000", L"1999-03-04", cActionDate));
    // The text cannot be converted to a date, and a rule that ends in an error lets the value
    // pass.
    EXPECT_TRUE(Accepts(L"Year(#)>2000", L"no date", cActionDate));
}

TEST_P(Evaluated, OnlyTrueNullAndErrorsPass) {
    // True is -1 in VBScript, so 1 is refused although it is not zero. Empty is refused, while
    // Null passes.
    for (const wchar_t* rule : {L"1", L"0", L"False", L"Empty"}) EXPECT_FALSE(Accepts(rule, 1)) << rule;
    for (const wchar_t* rule : {L"True", L"-1", L"Null", L"", L"#>", L"1/0"})
        EXPECT_TRUE(Accepts(rule, 1)) << rule;
    EXPECT_FALSE(Accepts(L"False", 1)) << "an error has stopped the engine";
    // Values with this action are not checked by the rule, so even False accepts them.
    EXPECT_TRUE(Accepts(L"False", 1, cActionEdit));
}

TEST_P(Evaluated, AnyTextArrivesWhole) {
    // The length is given because the text contains a null character, at which it would otherwise
    // end.
    std::wstring text(L"a\"\r\n\0'\u201C\uFF02#", 9);
    // Doubles the 9 characters twelve times, to 36,864.
    for (; text.size() < 30'000; text += text) {
    }
    for (const std::wstring operand : {L"#", L"\"#\""}) {
        // The rule asks for a different length, so False means that the text arrived whole. With =
        // instead, an error would pass too and hide a failure.
        EXPECT_FALSE(Accepts(L"Len(" + operand + L")<>" + std::to_wstring(text.size()), text));
    }
}

TEST_P(Evaluated, RunsNoTypedCode) {
    const TempFolder folder;
    // Creates a folder named trace when it runs, which shows up in the count even if the
    // expression as a whole fails.
    const std::wstring code = LR"(IsObject(CreateObject("Scripting.FileSystemObject").CreateFolder(")" +
                              folder.Path(L"trace") + L"\"))";
    for (const wchar_t* rule : {L"#>0", L"\"#\">\"\"", L"1>0 '#", L"1>0 '\"#\"", L"\"#"}) {
        for (const wchar_t* attack : {L"@", L"\" & @ & \"", L"\" & @ '", L"\") + @ + CDate(\"", L"\n@"}) {
            // Whether the value is accepted does not matter here, just whether its code ran. Each
            // text is tried as a number and as a date, 50 times in all with the five rules.
            Accepts(rule, ReplaceAll(attack, L"@", code));
            Accepts(rule, ReplaceAll(attack, L"@", code), cActionDate);
        }
    }
    EXPECT_EQ(folder.FileCount(), 0U);
    // Proves that the code works and leaves its trace; otherwise the count of 0 above would mean
    // nothing.
    Accepts(code, 1);
    EXPECT_EQ(folder.FileCount(), 1U) << "the same code does run as the host's own rule";
}

}  // namespace
}  // namespace tolvan
