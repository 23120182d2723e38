#include "typelib/Classes.h"

#include "model/Error.h"

namespace tolvan {
namespace {

template <class T>
ComPtr<IUnknown> Create() {
    return Make<T>()->Identity();
}

}  // namespace

std::span<const ServedClass> ServedClasses() {
    static const ServedClass classes[] = {
        {__uuidof(::Error), L"TolvanPropertyList.Error", Create<Error>},
    };
    return classes;
}

}  // namespace tolvan
