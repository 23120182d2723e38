#include <wrl/client.h>

#include <cstdio>

#include "TolvanPropertyList.h"  // Made by the build, in build/x64/generated.

using Microsoft::WRL::ComPtr;

int Run() {
    ComPtr<_voDizevareVodi> grid;
    if (FAILED(CoCreateInstance(__uuidof(voDizevareVodi), nullptr, CLSCTX_INPROC_SERVER,
                                IID_PPV_ARGS(grid.GetAddressOf()))))
        return 1;

    VARIANT two{}, none{};
    two.vt = VT_I4;
    two.lVal = 2;
    BSTR name = SysAllocString(L"Copies");
    ComPtr<_Properties> properties;
    ComPtr<_Property> copies;
    grid->get_Properties(&properties);
    properties->Add(name, name, two, two, cActionNumber, none, nullptr, &copies);
    grid->Update();
    SysFreeString(name);

    VARIANT value{};
    copies->get_Value(&value);
    std::printf("Copies: %ld\n", value.lVal);
    return 0;
}

int main() {
    OleInitialize(nullptr);
    const int result = Run();
    OleUninitialize();
    return result;
}
