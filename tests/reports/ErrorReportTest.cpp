/*
 * Follows a failure from the guarded call that catches it to the places where it is told: the list
 * that TakeReports empties, the log file named in the registry, an error handler created by its
 * ProgID, and a message box when that handler fails. Other tests send arguments of the wrong type
 * through Automation and check that the caller gets an empty result and no error. The silent
 * switch and the registry value are shared beyond a single object.
 */
#include <gtest/gtest.h>

#include <regex>

#include "model/ItemsFixture.h"
#include "platform/com/DynamicObject.h"
#include "platform/com/LateBound.h"
#include "reports/Error.h"
#include "services/SpEv.h"
#include "support/Dialogs.h"
#include "support/FakeComponent.h"
#include "support/Reports.h"
#include "support/TempFolder.h"
#include "support/ValueWithoutText.h"

namespace tolvan {
namespace {

// Supplies the "Properties" in the report "5 Properties.Item" and the module line "Klassenmodul
// Properties" of the log.
constexpr Source kHere{kClass, L"Properties"};
constexpr const wchar_t* kHandler = L"TolvanErrorHandler.ErrorHandler";

void Fail() { throw Failure(kInvalidArgument); }

class ErrorReport : public testing::Test {
protected:
    // The registry value outlives the process, so it goes after every test of this fixture. Left
    // behind, it would send later reports to a folder that a test has used.
    ~ErrorReport() override { RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Tolvan", L"ErrorLog"); }

    static void LogTo(const std::wstring& folder) {
        // The size is in bytes and includes the terminating null: a path of 10 characters takes 2
        // * 11 = 22.
        RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Tolvan", L"ErrorLog", REG_SZ, folder.c_str(),
                        2 * (folder.size() + 1));
    }
};

TEST_F(ErrorReport, LeavesAtTheFirstFailureUnlessSilent) {
    int finished = 0;
    EXPECT_FALSE(Guarded(kHere, L"Item", Fail, [&] { ++finished; }));
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(TakeReports(), Texts{L"5 Properties.Item"});

    // Put and Get each work on a new Error object, so the switch has to be kept outside the
    // object.
    LateBound(Make<Error>()).Put(L"SilentError", true);
    EXPECT_TRUE(LateBound(Make<Error>()).Get(L"SilentError").ToBool());
    // Silent changes only whether the last step still runs; the result stays false, so a caller
    // can tell that something failed.
    EXPECT_FALSE(Guarded(kHere, L"Item", Fail, [&] { ++finished; }));
    EXPECT_EQ(finished, 1);
}

TEST_F(ErrorReport, AnArgumentOfTheWrongTypeIsReportedNotRaised) {
    LateBound(Make<Error>()).Put(L"SilentError", L"perhaps");
    LateBound(Make<Error>()).Put(L"SilentError", Variant::Null());
    EXPECT_EQ(TakeReports(), (Texts{L"13 Error.SilentError", L"94 Error.SilentError"}));
}

using FailedConversion = ItemsFixture;

TEST_F(FailedConversion, AnswersTheEmptyValueOfTheMembersType) {
    const Scripted services{Variant(Make<SpEv>().Get())};
    const Scripted property = AddProperty(L"a");
    const Variant array = ValueWithoutText();
    // The calls run while this array is being filled, in the order of the braces, which is why the
    // reports can be compared in the order of the cases.
    const struct {
        Variant Result;
        VARTYPE Type;
        const wchar_t* Report;
    } cases[] = {
        {properties.Do(L"Add", Variant::Null()), VT_DISPATCH, L"94 Properties.Add"},
        {categories.Do(L"Add", array), VT_DISPATCH, L"13 Categories.Add"},
        {services.Do(L"TextRead", Variant::Null()), VT_BSTR, L"94 SpEv.TextRead"},
        {services.Do(L"FileExists", array), VT_BOOL, L"13 SpEv.FileExists"},
        {property.Do(L"ExtendedParams", L"x"), VT_EMPTY, L"13 Property.ExtendedParams"},
    };
    for (const auto& [result, type, report] : cases) {
        EXPECT_EQ(result.vt, type) << report;
        // Nothing, "", False or Empty.
        EXPECT_EQ(type == VT_BSTR ? SysStringLen(result.bstrVal) : result.llVal, 0) << report;
    }
    Texts reports;
    for (const auto& each : cases) reports.emplace_back(each.Report);
    EXPECT_EQ(TakeReports(), reports);
}

TEST_F(FailedConversion, RefusesAReferenceToNothing) {
    for (const VARTYPE type : {VT_VARIANT, VT_BSTR}) {
        VARIANT nowhere{};
        // The pointer is still null from the braces above, so following the reference without
        // testing it would read from address 0.
        nowhere.vt = VT_BYREF | type;
        DISPPARAMS parameters{&nowhere, nullptr, 1, 0};
        Variant result;
        // Invoke itself succeeds; the failure shows only in the report and in the type of the
        // result.
        EXPECT_EQ(properties.Dispatch()->Invoke(properties.Find(L"Add"), IID_NULL, 0, DISPATCH_METHOD,
                                                &parameters, &result, nullptr, nullptr),
                  S_OK);
        EXPECT_EQ(result.vt, VT_DISPATCH);
        EXPECT_EQ(TakeReports(), Texts{L"13 Properties.Add"});
    }
}

TEST_F(ErrorReport, IsAppendedToTheLog) {
    const TempFolder folder;
    // With and without a closing backslash the same file must be meant, since the pattern below
    // wants both records in one file.
    for (const wchar_t* ending : {L"", L"\\"}) {
        LogTo(folder.Path() + ending);
        Guarded(kHere, L"Item", Fail);
    }
    const std::regex twoRecords(
        "([0-9/.-]+ [0-9]+:[^\r]+\r\nError no.: 5\r\nError description: Invalid procedure call or "
        "argument\r\n"
        "Project: test_reports\r\nModule: Klassenmodul Properties\r\nLine/Procedure: 0/Item\r\nVersion: "
        "1.0.0\r\n-{30}\r\n){2}");
    EXPECT_TRUE(std::regex_match(folder.Read(L"TolvanError.txt"), twoRecords))
        << folder.Read(L"TolvanError.txt");

    // This setting stands for the folder of the module. Deleting the file proves that it was
    // written there and clears it away.
    LogTo(L"*app*");
    Guarded(kHere, L"Item", Fail);
    EXPECT_TRUE(DeleteFileW((ModuleFolder() + L"\\TolvanError.txt").c_str()));
    // A log that cannot be written must not swallow the report: two endings, the module's folder
    // and the missing folder make the 4 counted below.
    LogTo(folder.Path(L"missing"));
    Guarded(kHere, L"Item", Fail);
    EXPECT_EQ(TakeReports().size(), 4U);
}

TEST_F(ErrorReport, TellsTheHandlerTheHostsRealPathAndTheLibrary) {
    // The handler writes into this by reference, so it is declared first and outlives the handler.
    Texts told;
    const auto handler = Make<DynamicObject>();
    handler->Define(L"RaiseError", [&](std::span<VARIANT> arguments) {
        // The arguments read here are the path of the host program, an object that knows its
        // EXEName, and at index 6 the kind of module.
        told = {Variant(arguments[0]).ToText(), LateBound(Variant(arguments[1])).Get(L"EXEName").ToText(),
                Variant(arguments[6]).ToText()};
        return Variant();
    });
    const FakeComponent installed(kHandler, handler.Get());
    Guarded(kHere, L"Item", Fail);
    EXPECT_EQ(told, (Texts{ModuleFolder() + L"\\test_reports.exe", L"test_reports", L"Klassenmodul"}));
}

TEST_F(ErrorReport, IsShownWhenTheHandlerDoesNotWork) {
    // This object defines no RaiseError, so the call to the handler fails and the message box has
    // to take its place.
    const FakeComponent broken(kHandler, Make<DynamicObject>().Get());
    // The answer must be waiting before the failure, because the box holds up Guarded until it is
    // closed. If no box comes, the destructor of the answer fails the test.
    const DialogAnswer answer([](HWND box) {
        EXPECT_EQ(WindowText(box), L"Error");
        EXPECT_TRUE(WindowText(GetDlgItem(box, 0xFFFF)).starts_with(L"Error no.: 5\r\n"));
        PressDialogButton(box, IDOK);
    });
    Guarded(kHere, L"Item", Fail);
}

}  // namespace
}  // namespace tolvan
