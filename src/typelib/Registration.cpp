#include "typelib/Registration.h"

#include <algorithm>
#include <array>
#include <vector>

#include "platform/base/Owned.h"
#include "platform/com/TypeLibrary.h"
#include "platform/ole/OleObject.h"
#include "typelib/Classes.h"

namespace tolvan {
namespace {

// Our only component category. The grid writes files, so it is not "safe for scripting".
constexpr const wchar_t* kControlCategory = L"{40FC6ED4-2438-11CF-A3DB-080036F12502}";

struct RegistryValue {
    std::wstring Key;
    std::wstring Text;
    const wchar_t* Name = nullptr;
};

std::wstring GuidText(REFGUID id) {
    std::array<wchar_t, 40> text{};
    StringFromGUID2(id, text.data(), text.size());
    return text.data();
}

std::wstring ClassKey(const ServedClass& served) { return L"CLSID\\" + GuidText(served.Id); }

TLIBATTR AttributesOf(ITypeLib& library) {
    TLIBATTR* borrowed = nullptr;
    Check(library.GetLibAttr(&borrowed));
    const TLIBATTR attributes = *borrowed;
    library.ReleaseTLibAttr(borrowed);
    return attributes;
}

std::vector<RegistryValue> ValuesOf(const ServedClass& served, const TLIBATTR& library) {
    const std::wstring key = ClassKey(served);
    const std::wstring progId = served.ProgId;
    std::vector<RegistryValue> values{
        {progId, progId},
        {progId + L"\\CLSID", GuidText(served.Id)},
        {key, progId},
        {key + L"\\ProgID", progId},
        {key + L"\\InprocServer32", ModulePath()},
        {key + L"\\InprocServer32", L"Apartment", L"ThreadingModel"},
        {key + L"\\Programmable"},
        {key + L"\\TypeLib", GuidText(library.guid)},
        {key + L"\\Version",
         std::to_wstring(library.wMajorVerNum) + L'.' + std::to_wstring(library.wMinorVerNum)},
    };
    if (served.IsControl) {
        values.push_back({key + L"\\Control"});
        values.push_back({key + L"\\Implemented Categories\\" + kControlCategory});
        values.push_back({key + L"\\MiscStatus", L"0"});
        values.push_back({key + L"\\MiscStatus\\1", std::to_wstring(kControlStatus)});
    }
    return values;
}

void Write(const RegistryValue& value) {
    const auto size = static_cast<DWORD>((value.Text.size() + 1) * sizeof(wchar_t));
    const LSTATUS status =
        RegSetKeyValueW(HKEY_CLASSES_ROOT, value.Key.c_str(), value.Name, REG_SZ, value.Text.c_str(), size);
    Check(HRESULT_FROM_WIN32(status));
}

void RemoveKey(const std::wstring& key) {
    const LSTATUS status = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    if (status != ERROR_FILE_NOT_FOUND) Check(HRESULT_FROM_WIN32(status));
}

// The libraries of both widths can be registered side by side: each has its own class keys, but they share
// the ProgIDs and the type library's key.
bool IsRegisteredInEitherWidth(const ServedClass& served) {
    return std::ranges::any_of(std::array{KEY_WOW64_32KEY, KEY_WOW64_64KEY}, [&](REGSAM width) {
        HKEY opened = nullptr;
        const LSTATUS status =
            RegOpenKeyExW(HKEY_CLASSES_ROOT, ClassKey(served).c_str(), 0, KEY_READ | width, &opened);
        const Owned<HKEY, RegCloseKey> key(opened);
        return status == ERROR_SUCCESS;
    });
}

}  // namespace

void RegisterServer() {
    const ComPtr<ITypeLib> library = OwnTypeLibrary();
    Check(RegisterTypeLib(library.Get(), ModulePath().data(), ModuleFolder().data()));
    for (const ServedClass& served : ServedClasses()) {
        for (const RegistryValue& value : ValuesOf(served, AttributesOf(*library.Get()))) Write(value);
    }
}

void UnregisterServer() {
    for (const ServedClass& served : ServedClasses()) {
        RemoveKey(ClassKey(served));
        if (!IsRegisteredInEitherWidth(served)) RemoveKey(served.ProgId);
    }
    // It leaves the other width's entry, and fails for a library that is not registered, which is as good.
    const TLIBATTR library = AttributesOf(*OwnTypeLibrary().Get());
    UnRegisterTypeLib(library.guid, library.wMajorVerNum, library.wMinorVerNum, library.lcid,
                      library.syskind);
}

}  // namespace tolvan
