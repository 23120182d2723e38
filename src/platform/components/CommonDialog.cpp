/*
 * Backs a scriptable object with the system's modal dialogs. Reading or writing a named member
 * goes straight to a C++ field; a Show member passes the fields of its dialog to the matching
 * AskFor function and stores what the user chose. A host therefore sets the fields, shows the
 * dialog and reads the same fields back.
 */
#include "platform/components/CommonDialog.h"

#include "platform/base/Failure.h"
#include "platform/com/DynamicObject.h"
#include "platform/components/SystemDialogs.h"

namespace tolvan {
namespace {

constexpr long kCancelled = 32755;

// The field's C++ type picks the conversion. A value that does not convert throws before the
// assignment, so the field keeps its old value.
void Assign(std::wstring& field, const Variant& value) { field = value.ToText(); }
void Assign(bool& field, const Variant& value) { field = value.ToBool(); }
void Assign(double& field, const Variant& value) { field = value.ToDouble(); }
// A setting that was never made comes back from a file as an empty text.
void Assign(long& field, const Variant& value) { field = value.ToText().empty() ? 0 : value.ToInt32(); }
// A system colour may arrive as a negative number: -2147483643 turns back into 0x80000005.
void Assign(Color& field, const Variant& value) { field = value.ToInt32(); }

class CommonDialog final : public DynamicObject {
public:
    CommonDialog() {
        DefineField(L"Flags", m_Flags);
        DefineField(L"CancelError", m_CancelError);

        DefineField(L"Filename", m_File.Filename);
        DefineField(L"Filter", m_File.Filter);
        DefineField(L"FilterIndex", m_File.FilterIndex);
        DefineField(L"InitDir", m_File.InitDir);
        DefineField(L"DialogTitle", m_File.DialogTitle);
        DefineField(L"DefaultExt", m_File.DefaultExt);
        DefineDialog(L"ShowOpen", AskForFile, m_File);

        DefineField(L"FontName", m_Font.Name);
        DefineField(L"FontSize", m_Font.Size);
        DefineField(L"FontBold", m_Font.Bold);
        DefineField(L"FontItalic", m_Font.Italic);
        DefineField(L"FontStrikethru", m_Font.Strikethru);
        DefineField(L"FontUnderline", m_Font.Underline);
        DefineDialog(L"ShowFont", AskForFont, m_Font);

        DefineField(L"Color", m_Color);
        DefineDialog(L"ShowColor", AskForColor, m_Color);
    }

private:
    // One function serves reading and writing: it stores the last argument, if there is one, and
    // returns the field. It keeps a reference, so the field must live as long as this object.
    void DefineField(const wchar_t* name, auto& field) {
        Define(name, [&field](std::span<VARIANT> arguments) {
            if (!arguments.empty()) Assign(field, arguments.back());
            return Variant(field);
        });
    }

    void DefineDialog(const wchar_t* name, auto ask, auto& choice) {
        Define(name, [this, ask, &choice](std::span<VARIANT> arguments) {
            if (!arguments.empty()) throw Failure(kWrongArguments);
            // The dialog works on a copy, so a cancelled one leaves the fields as they were,
            // whether or not an error follows.
            const auto answer = ask(choice, m_Flags);
            if (!answer && m_CancelError) throw Failure(kCancelled, {});
            if (answer) choice = *answer;
            return Variant();
        });
    }

    // Shared by all the dialogs: bits set for one are still set when the next is shown.
    long m_Flags = 0;
    bool m_CancelError = false;
    FileChoice m_File;
    FontChoice m_Font;
    Color m_Color = kBlack;
};

}  // namespace

LateBound CreateCommonDialog() {
    const LateBound installed = LateBound::Create(L"MSComDlg.CommonDialog");
    return installed ? installed : CreateCommonDialogStandIn();
}

LateBound CreateCommonDialogStandIn() { return LateBound(ComPtr<IDispatch>(Make<CommonDialog>().Get())); }

}  // namespace tolvan
