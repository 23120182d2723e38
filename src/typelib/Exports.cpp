// The four entry points of a COM server.
#include <olectl.h>

#include "typelib/ClassFactory.h"
#include "typelib/Registration.h"

using namespace tolvan;

STDAPI DllGetClassObject(REFCLSID classId, REFIID id, void** result) {
    if (!result) return E_POINTER;
    *result = nullptr;
    for (const ServedClass& served : ServedClasses()) {
        if (served.Id != classId) continue;
        HRESULT outcome = E_OUTOFMEMORY;
        Attempt([&] { outcome = Make<ClassFactory>(served)->QueryInterface(id, result); });
        return outcome;
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

STDAPI DllCanUnloadNow() { return ModuleLocks() == 0 ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() { return Attempt(RegisterServer) ? SELFREG_E_CLASS : S_OK; }

STDAPI DllUnregisterServer() { return Attempt(UnregisterServer) ? SELFREG_E_CLASS : S_OK; }
