#include "platform/com/LateBound.h"

#include <algorithm>

#include "platform/base/Failure.h"

namespace tolvan {
namespace {

Failure TakeFailure(EXCEPINFO& exception) {
    if (exception.pfnDeferredFillIn) exception.pfnDeferredFillIn(&exception);
    const OwnedBstr source(exception.bstrSource);
    const OwnedBstr description(exception.bstrDescription);
    const OwnedBstr helpFile(exception.bstrHelpFile);
    Failure failure = Failure::FromResult(exception.wCode != 0 ? exception.wCode : exception.scode);
    if (description) failure.Description = View(description.get());
    return failure;
}

}  // namespace

LateBound LateBound::Create(const wchar_t* progId) {
    CLSID id{};
    ComPtr<IDispatch> object;
    if (SUCCEEDED(CLSIDFromProgID(progId, &id))) {
        CoCreateInstance(id, nullptr, CLSCTX_SERVER, IID_PPV_ARGS(object.GetAddressOf()));
    }
    return LateBound(object);
}

// A call may end the life of this wrapper, so each one first takes its own reference.
ComPtr<IDispatch> LateBound::Target() const {
    if (!m_Object) throw Failure(kObjectNotSet);
    return m_Object;
}

DISPID LateBound::Find(const wchar_t* name) const {
    DISPID member = DISPID_UNKNOWN;
    Check(Target()->GetIDsOfNames(IID_NULL, const_cast<wchar_t**>(&name), 1, LOCALE_USER_DEFAULT, &member));
    return member;
}

DispatchArguments::DispatchArguments(std::initializer_list<VARIANT> arguments, bool put)
    : m_More(arguments.size() > m_InPlace.size() ? arguments.size() : 0) {
    VARIANT* reversed = arguments.size() == 0 ? nullptr : m_More.empty() ? m_InPlace.data() : m_More.data();
    std::reverse_copy(arguments.begin(), arguments.end(), reversed);
    m_Parameters = {reversed, put ? &m_Value : nullptr, static_cast<UINT>(arguments.size()), put};
}

Variant LateBound::Invoke(DISPID member, WORD kind, Arguments arguments) const {
    const bool put = (kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) != 0;
    DispatchArguments parameters(arguments, put);
    Variant result;
    EXCEPINFO exception{};
    const HRESULT outcome = Target()->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, parameters.Get(),
                                             put ? nullptr : &result, &exception, nullptr);
    if (outcome == DISP_E_EXCEPTION) throw TakeFailure(exception);
    Check(outcome);
    return result;
}

Variant LateBound::Call(DISPID member, Arguments arguments) const {
    return Invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, arguments);
}

Variant LateBound::Call(const wchar_t* name, Arguments arguments) const {
    return Call(Find(name), arguments);
}

void LateBound::Put(const wchar_t* name, const Variant& value) const {
    Invoke(Find(name), DISPATCH_PROPERTYPUT, {value});
}

}  // namespace tolvan
