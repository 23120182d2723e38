#include "platform/com/DynamicObject.h"

#include <algorithm>

#include "platform/base/Guarded.h"
#include "platform/base/Text.h"

namespace tolvan {

void DynamicObject::Define(std::wstring name, Member member) {
    m_Members.emplace_back(std::move(name), std::move(member));
}

void DynamicObject::DefineValue(std::wstring name, Variant initial) {
    Define(std::move(name), [value = std::move(initial)](std::span<VARIANT> arguments) mutable {
        if (!arguments.empty()) value = arguments.back();
        return value;
    });
}

HRESULT DynamicObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* id) {
    const auto member =
        std::ranges::find_if(m_Members, [&](auto& each) { return EqualsIgnoringCase(each.first, *names); });
    *id = static_cast<DISPID>(member - m_Members.begin());
    return member == m_Members.end() ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT DynamicObject::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT* result,
                              EXCEPINFO*, UINT*) {
    if (static_cast<size_t>(id) >= m_Members.size()) return DISP_E_MEMBERNOTFOUND;
    const ComPtr<Object> alive(this);
    const std::span reversed(parameters->rgvarg, parameters->cArgs);
    const auto failure = Attempt([&] {
        std::vector<VARIANT> arguments(reversed.rbegin(), reversed.rend());
        Variant answer = m_Members[id].second(arguments);
        if (result) *result = answer.Detach();
    });
    return failure ? MAKE_HRESULT(SEVERITY_ERROR, FACILITY_CONTROL, failure->Number) : S_OK;
}

}  // namespace tolvan
