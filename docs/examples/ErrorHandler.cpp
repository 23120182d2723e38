// An error handler for programs that run unattended: it writes each report of the grid as one line to
// standard error, where a message box would wait for someone to close it.
//
// Build it as a DLL that exports what ErrorHandler.def names, and register it from an administrator's prompt:
//     regsvr32 ErrorHandler.dll
#include <windows.h>

#include <olectl.h>

#include <cstdio>
#include <cwchar>
#include <new>
#include <string>

namespace {

// Any class id of your own; the grid finds the handler by its ProgID.
constexpr CLSID kHandlerClass{0x4aade2a6, 0x7336, 0x4e24, {0x9c, 0x07, 0xda, 0x5d, 0x41, 0xcb, 0x3c, 0x78}};
constexpr wchar_t kClassId[] = L"{4aade2a6-7336-4e24-9c07-da5d41cb3c78}";
constexpr wchar_t kProgId[] = L"TolvanErrorHandler.ErrorHandler";
constexpr DISPID kRaiseError = 1;

HMODULE g_Module;
LONG g_Locks;  // Live handlers and LockServer calls.

// The grid passes the first two arguments by value and the other six by reference.
std::wstring Text(const VARIANT& argument) {
    BSTR text = nullptr;
    if (argument.vt == VT_BSTR) text = argument.bstrVal;
    if (argument.vt == (VT_BYREF | VT_BSTR)) text = *argument.pbstrVal;
    return text ? text : L"";
}

long Number(const VARIANT& argument) { return argument.vt == (VT_BYREF | VT_I4) ? *argument.plVal : 0; }

// A new one serves each report, and is released when the report is done.
class Handler final : public IDispatch {
public:
    Handler() { InterlockedIncrement(&g_Locks); }
    ~Handler() { InterlockedDecrement(&g_Locks); }

    STDMETHODIMP QueryInterface(REFIID id, void** result) override {
        if (!result) return E_POINTER;
        *result = id == IID_IUnknown || id == IID_IDispatch ? this : nullptr;
        if (!*result) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_References); }
    STDMETHODIMP_(ULONG) Release() override {
        const ULONG left = InterlockedDecrement(&m_References);
        if (left == 0) delete this;
        return left;
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }

    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (count != 1 || _wcsicmp(names[0], L"RaiseError") != 0) return DISP_E_UNKNOWNNAME;
        ids[0] = kRaiseError;
        return S_OK;
    }

    // The arguments arrive last first: rgvarg[7] is the program's path, rgvarg[0] the object's name.
    STDMETHODIMP Invoke(DISPID member, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        if (member != kRaiseError) return DISP_E_MEMBERNOTFOUND;
        if (parameters->cArgs != 8) return DISP_E_BADPARAMCOUNT;
        const VARIANT* arguments = parameters->rgvarg;
        const std::wstring program = Text(arguments[7]);
        std::fprintf(stderr, "%ls: error %ld in %ls %ls, %ls: %ls\n",
                     program.substr(program.find_last_of(L'\\') + 1).c_str(), Number(arguments[5]),
                     Text(arguments[1]).c_str(), Text(arguments[0]).c_str(), Text(arguments[3]).c_str(),
                     Text(arguments[4]).c_str());
        std::fflush(stderr);
        return S_OK;
    }

private:
    ULONG m_References = 1;
};

class Factory final : public IClassFactory {
public:
    STDMETHODIMP QueryInterface(REFIID id, void** result) override {
        if (!result) return E_POINTER;
        *result = id == IID_IUnknown || id == IID_IClassFactory ? this : nullptr;
        return *result ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }  // It lives as long as the DLL.
    STDMETHODIMP_(ULONG) Release() override { return 1; }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID id, void** result) override {
        if (!result) return E_POINTER;
        *result = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        Handler* handler = new (std::nothrow) Handler;
        if (!handler) return E_OUTOFMEMORY;
        const HRESULT outcome = handler->QueryInterface(id, result);
        handler->Release();
        return outcome;
    }
    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? InterlockedIncrement(&g_Locks) : InterlockedDecrement(&g_Locks);
        return S_OK;
    }
};

Factory g_Factory;

bool SetText(const std::wstring& key, const wchar_t* name, const std::wstring& text) {
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened,
                        nullptr) != ERROR_SUCCESS)
        return false;
    const auto size = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
    const bool set = RegSetValueExW(opened, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                    size) == ERROR_SUCCESS;
    RegCloseKey(opened);
    return set;
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH) g_Module = module;
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID id, REFIID interfaceId, void** result) {
    if (id != kHandlerClass) return CLASS_E_CLASSNOTAVAILABLE;
    return g_Factory.QueryInterface(interfaceId, result);
}

STDAPI DllCanUnloadNow() { return g_Locks == 0 ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(g_Module, path, MAX_PATH);
    if (length == 0 || length == MAX_PATH) return SELFREG_E_CLASS;
    const std::wstring server = std::wstring(L"CLSID\\") + kClassId + L"\\InprocServer32";
    const bool registered = SetText(std::wstring(kProgId) + L"\\CLSID", nullptr, kClassId) &&
                            SetText(server, nullptr, path) &&
                            SetText(server, L"ThreadingModel", L"Apartment");
    return registered ? S_OK : SELFREG_E_CLASS;
}

STDAPI DllUnregisterServer() {
    RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
    RegDeleteTreeW(HKEY_CLASSES_ROOT, (std::wstring(L"CLSID\\") + kClassId).c_str());
    return S_OK;
}
