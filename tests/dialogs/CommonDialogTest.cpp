#include "platform/components/CommonDialog.h"

#include <commdlg.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include "support/Dialogs.h"
#include "support/FakeComponent.h"
#include "support/TempFolder.h"
#include "support/TestForm.h"

namespace tolvan {
namespace {

long FailureOf(const auto& step) { return Attempt(step).value_or(Failure(0, {})).Number; }

class CommonDialogTest : public testing::Test {
protected:
    CommonDialogTest() { m_Dialog.Put(L"CancelError", true); }

    // The number of the error that the call ends with, or 0.
    long Show(
        const wchar_t* method, int button, const std::function<void(HWND)>& edit = [](HWND) {}) {
        const DialogAnswer answer([&](HWND window) {
            EXPECT_EQ(GetWindow(window, GW_OWNER), m_Form->hwnd());
            edit(window);
            PressDialogButton(window, button);
        });
        return FailureOf([&] { m_Dialog.Call(method); });
    }

    const ComPtr<TestForm> m_Form = Make<TestForm>();
    const LateBound m_Dialog = CreateCommonDialog();
};

TEST_F(CommonDialogTest, PrefersTheInstalledComponent) {
    const FakeComponent installed(L"MSComDlg.CommonDialog", m_Dialog.Dispatch());
    EXPECT_EQ(CreateCommonDialog().Dispatch(), m_Dialog.Dispatch());
}

TEST_F(CommonDialogTest, ConvertsTextsAndRefusesWhatItDoesNotKnow) {
    m_Dialog.Put(L"FLAGS", L"&H1004");
    EXPECT_EQ(m_Dialog.Get(L"Flags").ToInt32(), 0x1004);
    m_Dialog.Put(L"Flags", Variant());
    EXPECT_EQ(m_Dialog.Get(L"Flags").ToInt32(), 0);
    EXPECT_EQ(FailureOf([&] { m_Dialog.Put(L"Flags", L"many"); }), kTypeMismatch);
    EXPECT_EQ(FailureOf([&] { m_Dialog.Put(L"Colour", 1); }), kNoSuchMember);
    EXPECT_EQ(FailureOf([&] { m_Dialog.Put(L"ShowOpen", 1); }), kWrongArguments);
}

TEST_F(CommonDialogTest, PicksAFileAndLeavesTheCurrentFolder) {
    const TempFolder folder;
    const std::wstring file = folder.Write(L"\u00E4.txt", "");
    const std::filesystem::path current = std::filesystem::current_path();
    m_Dialog.Put(L"InitDir", folder.Path());
    m_Dialog.Put(L"Filename", L"\u00E4");
    m_Dialog.Put(L"DefaultExt", L"txt");
    m_Dialog.Put(L"DialogTitle", L"Pick one");
    m_Dialog.Put(L"Filter", L"All|*.*|Texts|*.txt|Odd");
    m_Dialog.Put(L"FilterIndex", L"2");
    m_Dialog.Put(L"Flags", OFN_ALLOWMULTISELECT | OFN_ENABLEHOOK | OFN_ENABLETEMPLATEHANDLE);

    EXPECT_EQ(Show(L"ShowOpen", IDOK, [](HWND window) { EXPECT_EQ(WindowText(window), L"Pick one"); }), 0);
    EXPECT_EQ(m_Dialog.Get(L"Filename").ToText(), file);
    EXPECT_EQ(m_Dialog.Get(L"FilterIndex").ToInt32(), 2);
    EXPECT_EQ(std::filesystem::current_path(), current);
}

TEST_F(CommonDialogTest, PicksAFontAndKeepsWhatTheUserLeftAlone) {
    m_Dialog.Put(L"FontName", L"Tahoma");
    m_Dialog.Put(L"FontSize", 8.25);
    m_Dialog.Put(L"FontBold", true);
    m_Dialog.Put(L"FontUnderline", true);
    m_Dialog.Put(L"Flags", CF_BOTH);
    EXPECT_EQ(Show(L"ShowFont", IDOK), 0);
    EXPECT_EQ(m_Dialog.Get(L"FontName").ToText(), L"Tahoma");
    EXPECT_EQ(m_Dialog.Get(L"FontSize").ToDouble(), 8.25);
    EXPECT_TRUE(m_Dialog.Get(L"FontBold").ToBool());
    EXPECT_TRUE(m_Dialog.Get(L"FontUnderline").ToBool());

    const auto enlargeAndStrikeOut = [](HWND window) {
        HWND sizes = GetDlgItem(window, cmb3);
        SendMessageW(sizes, CB_SELECTSTRING, -1, reinterpret_cast<LPARAM>(L"14"));
        SendMessageW(window, WM_COMMAND, MAKEWPARAM(cmb3, CBN_SELCHANGE), reinterpret_cast<LPARAM>(sizes));
        SendDlgItemMessageW(window, chx1, BM_CLICK, 0, 0);
    };
    m_Dialog.Put(L"Flags", CF_BOTH | CF_EFFECTS);
    EXPECT_EQ(Show(L"ShowFont", IDOK, enlargeAndStrikeOut), 0);
    EXPECT_EQ(m_Dialog.Get(L"FontSize").ToDouble(), 14);
    EXPECT_TRUE(m_Dialog.Get(L"FontStrikethru").ToBool());
}

TEST_F(CommonDialogTest, PicksAColor) {
    constexpr int kRedBox = 706;
    m_Dialog.Put(L"Color", 0x302010);
    m_Dialog.Put(L"Flags", CC_FULLOPEN);
    EXPECT_EQ(Show(L"ShowColor", IDOK, [](HWND window) { SetDlgItemInt(window, kRedBox, 0xAA, FALSE); }), 0);
    EXPECT_EQ(m_Dialog.Get(L"Color").ToInt32(), 0x3020AA);
}

TEST_F(CommonDialogTest, OpensWithAnyFlagsAndCancelsWithAnError) {
    m_Dialog.Put(L"Filename", L"no<name>");
    m_Dialog.Put(L"Flags", -1);
    for (const wchar_t* method : {L"ShowOpen", L"ShowFont", L"ShowColor"}) {
        EXPECT_EQ(Show(method, IDCANCEL), 32755) << method;
    }
    m_Dialog.Put(L"CancelError", false);
    EXPECT_EQ(Show(L"ShowOpen", IDCANCEL), 0);
    EXPECT_EQ(m_Dialog.Get(L"Filename").ToText(), L"no<name>");
}

}  // namespace
}  // namespace tolvan
