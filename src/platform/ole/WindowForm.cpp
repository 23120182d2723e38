#include "platform/ole/WindowForm.h"

#include <algorithm>
#include <array>

#include "platform/base/Text.h"
#include "platform/com/ComObject.h"
#include "platform/com/Results.h"
#include "platform/gdi/Units.h"

namespace tolvan {
namespace {

constexpr short kPixelScale = 3;
constexpr int kTwipsPerInch = 1440;

struct Form {
    HWND Window;
    tolvan::Font Font;

    int HeightBy(decltype(GetWindowRect) measure) const {
        RECT rect{};
        measure(Window, &rect);
        return rect.bottom - rect.top;
    }
};

struct Member {
    const wchar_t* Name;
    Variant (*Read)(const Form&);
};

constexpr auto kMembers = std::to_array<Member>({
    {L"hwnd", [](const Form& form) -> Variant { return HandleToLong(form.Window); }},
    {L"Font", [](const Form& form) { return form.Font.ToVariant(); }},
    {L"ScaleMode", [](const Form&) -> Variant { return kPixelScale; }},
    {L"ScaleHeight", [](const Form& form) -> Variant { return form.HeightBy(GetClientRect); }},
    {L"Height",
     [](const Form& form) -> Variant {
         return MulDiv(form.HeightBy(GetWindowRect), kTwipsPerInch, PixelsPerInch());
     }},
});

// A member's number is its position in the table, counted from 1.
class WindowForm final : public ComObject<IDispatch> {
public:
    explicit WindowForm(Form form) : m_Form(std::move(form)) {}

    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return Give(0, count); }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** result) override { return Decline(result); }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* result) override {
        const auto* member = std::ranges::find_if(
            kMembers, [&](const Member& each) { return EqualsIgnoringCase(each.Name, names[0]); });
        return member == kMembers.end() ? DISP_E_UNKNOWNNAME : Give(member - kMembers.begin() + 1, result);
    }

    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD kind, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                        UINT*) override {
        if (member < 1 || member > std::ssize(kMembers) || (kind & DISPATCH_PROPERTYGET) == 0 || !result)
            return DISP_E_MEMBERNOTFOUND;
        return Give(kMembers[member - 1].Read(m_Form).Detach(), result);
    }

private:
    Form m_Form;
};

}  // namespace

LateBound MakeWindowForm(HWND window, const Font& font) {
    return LateBound(ComPtr<IDispatch>(Make<WindowForm>(Form{window, font}).Get()));
}

}  // namespace tolvan
