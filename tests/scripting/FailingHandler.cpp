// An error handler for script tests: it prints the first report and ends the script's process.
#include <cstdio>

#include "platform/com/DynamicObject.h"
#include "typelib/ClassFactory.h"

using namespace tolvan;

namespace {

ComPtr<IUnknown> CreateHandler() {
    const auto handler = Make<DynamicObject>();
    handler->Define(L"RaiseError", [](std::span<VARIANT> arguments) -> Variant {
        for (const VARIANT& argument : arguments.subspan(2))
            std::printf("%ls; ", Variant(argument).ToText().c_str());
        std::puts("");
        std::fflush(stdout);
        ExitProcess(1);
    });
    return handler->Identity();
}

}  // namespace

STDAPI DllGetClassObject(REFCLSID, REFIID id, void** result) {
    static const ServedClass handler{CLSID_NULL, L"", CreateHandler};
    return Make<ClassFactory>(handler)->QueryInterface(id, result);
}
