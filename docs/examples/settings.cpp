// A C++ host without a window: it fills a grid, hears one of its events and reads a value back.
#include <wrl/client.h>

#include <cstdio>
#include <cwchar>

#include "TolvanPropertyList.h"  // Made by scripts/build, in build/x64/generated and build/x86/generated.

using Microsoft::WRL::ComPtr;

// Hears BeforePropertyAdded, dispatch id 5, and refuses every property whose key begins with "debug".
// It lives on the stack of Run, longer than its connection, so it counts no references.
class AddingSink final : public IDispatch {
public:
    STDMETHODIMP QueryInterface(REFIID id, void** result) override {
        const bool known = id == IID_IUnknown || id == IID_IDispatch || id == __uuidof(__voDizevareVodi);
        *result = known ? this : nullptr;
        return known ? S_OK : E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        *count = 0;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }

    // The arguments arrive last first: rgvarg[1] is oProperty, a VT_BYREF | VT_DISPATCH, and rgvarg[0] is
    // Cancel, a VT_BYREF | VT_BOOL.
    STDMETHODIMP Invoke(DISPID event, REFIID, LCID, WORD, DISPPARAMS* parameters, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        constexpr DISPID kBeforePropertyAdded = 5;
        if (event != kBeforePropertyAdded) return S_OK;
        ComPtr<_Property> property;
        (*parameters->rgvarg[1].ppdispVal)->QueryInterface(IID_PPV_ARGS(property.GetAddressOf()));
        BSTR key = nullptr;
        property->get_Key(&key);
        const bool refused = std::wcsncmp(key, L"debug", 5) == 0;
        if (refused) *parameters->rgvarg[0].pboolVal = VARIANT_TRUE;
        std::printf("%s %ls\n", refused ? "Refusing" : "Adding", key);
        SysFreeString(key);
        return S_OK;
    }
};

int Run() {
    // A program finds only a library of its own width, registered by the regsvr32 of that width. Without one,
    // Windows answers REGDB_E_CLASSNOTREG (0x80040154).
    ComPtr<_voDizevareVodi> grid;
    const HRESULT created = CoCreateInstance(__uuidof(voDizevareVodi), nullptr, CLSCTX_INPROC_SERVER,
                                             IID_PPV_ARGS(grid.GetAddressOf()));
    if (FAILED(created)) {
        std::fprintf(stderr, "No grid (error 0x%08lX): is the %u-bit TolvanPropertyList.ocx registered?\n",
                     static_cast<unsigned long>(created), static_cast<unsigned>(8 * sizeof(void*)));
        return 1;
    }

    AddingSink sink;
    ComPtr<IConnectionPointContainer> container;
    ComPtr<IConnectionPoint> events;
    DWORD cookie = 0;
    grid.As(&container);
    container->FindConnectionPoint(__uuidof(__voDizevareVodi), events.GetAddressOf());
    events->Advise(&sink, &cookie);

    VARIANT two{}, none{};
    two.vt = VT_I4;
    two.lVal = 2;
    BSTR name = SysAllocString(L"copies");
    BSTR debugName = SysAllocString(L"debugLevel");
    ComPtr<_Properties> properties;
    ComPtr<_Property> copies, debugLevel;
    grid->get_Properties(&properties);
    properties->Add(name, name, two, two, cActionNumber, none, nullptr, &copies);
    properties->Add(debugName, debugName, two, two, cActionNumber, none, nullptr, &debugLevel);
    grid->Update();
    SysFreeString(name);
    SysFreeString(debugName);
    events->Unadvise(cookie);

    // Every member answers S_OK; an item that the grid refused or cannot find is a null pointer.
    if (!copies) {
        std::fprintf(stderr, "The grid did not add copies.\n");
        return 1;
    }
    long count = 0;
    VARIANT value{};
    properties->get_Count(&count);
    copies->get_Value(&value);
    std::printf("Copies: %ld, properties: %ld, debugLevel refused: %s\n", value.lVal, count,
                debugLevel ? "no" : "yes");
    return 0;
}

int main() {
    OleInitialize(nullptr);
    const int result = Run();
    OleUninitialize();
    return result;
}
