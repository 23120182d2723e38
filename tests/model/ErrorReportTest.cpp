/*
 * Follows a failure thrown inside Guarded to the places where it can surface: the report list, a
 * log file, an installed handler object or a message box. The log folder comes from the registry
 * and the silent flag is shared between Error objects, so the tests work on state that lives
 * outside the fixture.
 */
#include <gtest/gtest.h>

#include <regex>

#include "model/Error.h"
#include "platform/com/DynamicObject.h"
#include "platform/com/LateBound.h"
#include "support/Dialogs.h"
#include "support/FakeComponent.h"
#include "support/Reports.h"
#include "support/TempFolder.h"

namespace tolvan {
namespace {

constexpr Source kHere{kClass, L"Properties"};
constexpr const wchar_t* kHandler = L"TolvanErrorHandler.ErrorHandler";

void Fail() { throw Failure(kInvalidArgument); }

class ErrorReport : public testing::Test {
protected:
    // The destructor also runs after a failed assertion, so the log setting doesn't reach the next
    // test.
    ~ErrorReport() override { RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Tolvan", L"ErrorLog"); }

    static void LogTo(const std::wstring& folder) {
        // The size is in bytes and includes the closing zero: a folder of 4 characters gives 2 *
        // (4 + 1) = 10.
        RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Tolvan", L"ErrorLog", REG_SZ, folder.c_str(),
                        2 * (folder.size() + 1));
    }
};

TEST_F(ErrorReport, LeavesAtTheFirstFailureUnlessSilent) {
    int finished = 0;
    // Guarded returns false in both modes. What the silent flag changes is whether the last
    // function still runs after the failure.
    EXPECT_FALSE(Guarded(kHere, L"Item", Fail, [&] { ++finished; }));
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(TakeReports(), Texts{L"5 Properties.Item"});

    // The flag is written through one object and read through another, so it can't belong to a
    // single instance.
    LateBound(Make<Error>()).Put(L"SilentError", true);
    EXPECT_TRUE(LateBound(Make<Error>()).Get(L"SilentError").ToBool());
    EXPECT_FALSE(Guarded(kHere, L"Item", Fail, [&] { ++finished; }));
    EXPECT_EQ(finished, 1);
}

TEST_F(ErrorReport, AnArgumentOfTheWrongTypeIsReportedNotRaised) {
    LateBound(Make<Error>()).Put(L"SilentError", L"perhaps");
    LateBound(Make<Error>()).Put(L"SilentError", Variant::Null());
    EXPECT_EQ(TakeReports(), (Texts{L"13 Error.SilentError", L"94 Error.SilentError"}));
}

TEST_F(ErrorReport, IsAppendedToTheLog) {
    const TempFolder folder;
    // With or without a closing backslash the folder means the same file, which therefore holds
    // two records.
    for (const wchar_t* ending : {L"", L"\\"}) {
        LogTo(folder.Path() + ending);
        Guarded(kHere, L"Item", Fail);
    }
    const std::regex twoRecords(
        "([0-9/.-]+ [0-9]+:[^\r]+\r\nError no.: 5\r\nError description: Invalid procedure call or "
        "argument\r\n"
        "Project: test_model\r\nModule: Klassenmodul Properties\r\nLine/Procedure: 0/Item\r\nVersion: "
        "1.0.0\r\n-{30}\r\n){2}");
    EXPECT_TRUE(std::regex_match(folder.Read(L"TolvanError.txt"), twoRecords))
        << folder.Read(L"TolvanError.txt");

    // The deletion succeeds only if the record was written beside the module.
    LogTo(L"*app*");
    Guarded(kHere, L"Item", Fail);
    EXPECT_TRUE(DeleteFileW((ModuleFolder() + L"\\TolvanError.txt").c_str()));
    LogTo(folder.Path(L"missing"));
    Guarded(kHere, L"Item", Fail);
    // Two records in the folder, one beside the module and one for the missing folder make four: a
    // log that can't be written doesn't suppress the report.
    EXPECT_EQ(TakeReports().size(), 4U);
}

TEST_F(ErrorReport, TellsTheHandlerTheHostsRealPathAndTheLibrary) {
    Texts told;
    const auto handler = Make<DynamicObject>();
    handler->Define(L"RaiseError", [&](std::span<VARIANT> arguments) {
        told = {Variant(arguments[0]).ToText(), LateBound(Variant(arguments[1])).Get(L"EXEName").ToText(),
                Variant(arguments[6]).ToText()};
        return Variant();
    });
    const FakeComponent installed(kHandler, handler.Get());
    Guarded(kHere, L"Item", Fail);
    EXPECT_EQ(told, (Texts{ModuleFolder() + L"\\test_model.exe", L"test_model", L"Klassenmodul"}));
}

TEST_F(ErrorReport, IsShownWhenTheHandlerDoesNotWork) {
    // The object is installed but defines no RaiseError, so calling it fails.
    const FakeComponent broken(kHandler, Make<DynamicObject>().Get());
    // The answer has to be in place before the failure, because a modal box holds up the call
    // until it is closed.
    const DialogAnswer answer([](HWND box) {
        EXPECT_EQ(WindowText(box), L"Error");
        EXPECT_TRUE(WindowText(GetDlgItem(box, 0xFFFF)).starts_with(L"Error no.: 5\r\n"));
        PressDialogButton(box, IDOK);
    });
    Guarded(kHere, L"Item", Fail);
}

}  // namespace
}  // namespace tolvan
