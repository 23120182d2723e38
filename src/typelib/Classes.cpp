#include "typelib/Classes.h"

#include "reports/Error.h"
#include "services/SpEv.h"
#include "voDizevareVodi/voDizevareVodi.h"

namespace tolvan {
namespace {

template <class T>
ComPtr<IUnknown> Create() {
    return Make<T>()->Identity();
}

}  // namespace

std::span<const ServedClass> ServedClasses() {
    static const ServedClass classes[] = {
        {__uuidof(::voDizevareVodi), L"TolvanPropertyList.voDizevareVodi", Create<voDizevareVodi>, true},
        {__uuidof(::SpEv), L"TolvanPropertyList.SpEv", Create<SpEv>},
        {__uuidof(::Error), L"TolvanPropertyList.Error", Create<Error>},
    };
    return classes;
}

}  // namespace tolvan
