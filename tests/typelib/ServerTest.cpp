/*
 * Tests the library as a COM server: what it enters in the registry and removes again, when it can
 * be unloaded, and what its type library tells a designer. The registration tests change the
 * machine's real registry through regsvr32 and end by registering the library again, because the
 * tests after them create grids through it. The expected keys depend on whether the library of the
 * other width, 32 or 64 bits, is registered too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "platform/base/Text.h"
#include "support/Library.h"
#include "support/Reports.h"

namespace tolvan {
namespace {

const std::wstring kGridKey = L"CLSID\\{1630F117-7AC2-441E-90E1-0DF0E8003F90}";
// Version 1.0 and language 0; below it, win32 and win64 name the library of each width.
const std::wstring kLibraryKey = L"TypeLib\\{1630F101-7AC2-441E-90E1-0DF0E8003F90}\\1.0\\0";

std::wstring LibraryPath() { return ModuleFolder() + L"\\TolvanPropertyList.ocx"; }

// Returns the exit code of regsvr32, 0 on success. The silent switch keeps message boxes from
// stopping the run, and the quotes allow blanks in the path.
int Regsvr32(const std::wstring& options) {
    return _wsystem((L"regsvr32 /s " + options + L" \"" + LibraryPath() + L'"').c_str());
}

// The libraries of both widths have class and interface keys of their own, and share the rest.
constexpr REGSAM kOtherWidth = sizeof(void*) == 8 ? KEY_WOW64_32KEY : KEY_WOW64_64KEY;

Texts SubKeys(const std::wstring& path, REGSAM width = 0) {
    // Stays null if the key does not exist; the enumeration then fails at once and the list is
    // empty, just as for a key without subkeys.
    HKEY opened = nullptr;
    RegOpenKeyExW(HKEY_CLASSES_ROOT, path.c_str(), 0, KEY_READ | width, &opened);
    const Owned<HKEY, RegCloseKey> key(opened);
    Texts names;
    std::array<wchar_t, 256> name{};
    // The number of names found so far is the index of the next one. Key names have at most 255
    // characters, so the buffer is large enough.
    while (RegEnumKeyW(key.get(), names.size(), name.data(), name.size()) == ERROR_SUCCESS)
        names.emplace_back(name.data());
    return names;
}

// All our identifiers begin alike.
size_t OurKeys(const std::wstring& path) {
    // Identifiers are compared in lower case, as their hexadecimal letters may be written either
    // way.
    return std::ranges::count_if(SubKeys(path), [](const std::wstring& name) {
        return ToLower(name).starts_with(L"{1630f1") || name.starts_with(L"TolvanPropertyList");
    });
}

bool OtherWidthHasTheGrid() {
    HKEY opened = nullptr;
    RegOpenKeyExW(HKEY_CLASSES_ROOT, kGridKey.c_str(), 0, KEY_READ | kOtherWidth, &opened);
    return Owned<HKEY, RegCloseKey>(opened) != nullptr;
}

TEST(ServerTest, Regsvr32RemovesAllThatItEnters) {
    // Starts from a removed state whatever was registered before, so that what is found after
    // registering was entered by this library.
    ASSERT_EQ(Regsvr32(L"/u"), 0);
    for (const wchar_t* path : {L"CLSID", L"Interface"}) EXPECT_EQ(OurKeys(path), 0U) << path;
    // Three names at the root are shared by both widths and must outlast this removal if the other
    // width still needs them. The same goes for its one entry below the type library.
    EXPECT_EQ(OurKeys(L""), OtherWidthHasTheGrid() ? 3U : 0U);
    EXPECT_EQ(SubKeys(kLibraryKey).size(), OtherWidthHasTheGrid() ? 1U : 0U);
    EXPECT_FALSE(CreateGrid());
    // Removing what is no longer there must succeed too.
    EXPECT_EQ(Regsvr32(L"/u"), 0);

    ASSERT_EQ(Regsvr32(L""), 0);
    EXPECT_EQ(OurKeys(L""), 3U);
    EXPECT_EQ(std::ranges::count(SubKeys(kLibraryKey), sizeof(void*) == 8 ? L"win64" : L"win32"), 1);
    EXPECT_EQ(std::ranges::count(SubKeys(kGridKey), L"Control"), 1);
    // A control, and not one that is safe for scripting.
    EXPECT_EQ(SubKeys(kGridKey + L"\\Implemented Categories"),
              Texts{L"{40FC6ED4-2438-11CF-A3DB-080036F12502}"});
    EXPECT_TRUE(CreateGrid());
}

// Whichever is removed first, the other goes on serving its width under the names that they share.
TEST(ServerTest, TheOtherWidthKeepsItsNames) {
    const bool registered = OtherWidthHasTheGrid();
    HKEY created = nullptr;
    // If the other width is not registered, its class key is created here, so that the removal
    // finds a second user of the shared names.
    if (!registered) {
        RegCreateKeyExW(HKEY_CLASSES_ROOT, kGridKey.c_str(), 0, nullptr, 0, KEY_WRITE | kOtherWidth, nullptr,
                        &created, nullptr);
    }
    const Owned<HKEY, RegCloseKey> stand_in(created);
    ASSERT_EQ(Regsvr32(L"/u"), 0);
    EXPECT_EQ(SubKeys(L"TolvanPropertyList.voDizevareVodi"), Texts{L"CLSID"});
    EXPECT_FALSE(CreateGrid());
    // Deletes just what this test created; a real registration of the other width stays. It comes
    // before registering again, so that no half-made class is left behind.
    if (!registered) RegDeleteKeyExW(HKEY_CLASSES_ROOT, kGridKey.c_str(), kOtherWidth, 0);
    ASSERT_EQ(Regsvr32(L""), 0);
}

TEST(ServerTest, TheLibraryStaysForItsLastObjectAndTakesItsWindowClassAlong) {
    // The grid and its list are temporaries and are gone after this statement; the item alone
    // keeps the library loaded.
    Scripted item = CreateGrid().Child(L"Properties").Child(L"Add", L"key");
    const HMODULE library = LoadedLibrary();
    WNDCLASSW windowClass{};
    EXPECT_TRUE(GetClassInfoW(library, L"TolvanControl", &windowClass));
    // With a delay of 0 COM asks the library at once whether it may go.
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_FALSE(LibraryCanUnload());
    EXPECT_EQ(item.Text(L"Key"), L"key");

    item = {};
    EXPECT_TRUE(LibraryCanUnload());
    CoFreeUnusedLibrariesEx(0, 0);
    EXPECT_EQ(LoadedLibrary(), nullptr);
    // The handle serves as a mere key for the lookup now. A class left behind would get in the way
    // if the library were loaded at the same address again.
    EXPECT_FALSE(GetClassInfoW(library, L"TolvanControl", &windowClass));
    EXPECT_EQ(CreateGrid().Child(L"Properties").Number(L"Count"), 0);
}

// The name of the type that a property's getter hands out.
std::wstring ResultType(ITypeInfo& type, DISPID member) {
    FUNCDESC* function = nullptr;
    // GetFuncDesc fails past the last function, which ends the loop; an unknown member thus gives
    // an empty name.
    for (UINT index = 0; SUCCEEDED(type.GetFuncDesc(index, &function)); ++index) {
        const bool wanted = function->memid == member && function->invkind == INVOKE_PROPERTYGET;
        // An object is returned through a pointer, such as IFontDisp*, while OLE_COLOR is named
        // directly. Stripping the pointers leads to the named type in both cases.
        const TYPEDESC* result = &function->elemdescFunc.tdesc;
        while (result->vt == VT_PTR) result = result->lptdesc;
        ComPtr<ITypeInfo> named;
        if (wanted && result->vt == VT_USERDEFINED)
            type.GetRefTypeInfo(result->hreftype, named.GetAddressOf());
        // The result type points into this description, so it must not be used after the release;
        // the referenced type was fetched before.
        type.ReleaseFuncDesc(function);
        BSTR name = nullptr;
        if (named) named->GetDocumentation(MEMBERID_NIL, &name, nullptr, nullptr, nullptr);
        if (wanted) return std::wstring(View(OwnedBstr(name).get()));
    }
    return {};
}

// Designers choose a property's editor by the name of its type.
TEST(ServerTest, TheTypeLibraryNamesStockTypesAndKeepsUmlauts) {
    const Scripted grid = CreateGrid();
    ComPtr<ITypeInfo> type;
    ASSERT_EQ(grid.Dispatch()->GetTypeInfo(0, 0, type.GetAddressOf()), S_OK);
    for (const auto& [member, expected] : {std::pair{L"BackColor", L"OLE_COLOR"},
                                           {L"Font", L"IFontDisp"},
                                           {L"Picture", L"IPictureDisp"},
                                           {L"OrderStyle", L"cOrderStyle"}}) {
        EXPECT_EQ(ResultType(*type.Get(), grid.Find(member)), expected);
    }
    BSTR help = nullptr;
    // The help text begins with an umlaut, which would be garbled if the type library were built
    // or read with the wrong code page.
    type->GetDocumentation(grid.Find(L"About"), nullptr, &help, nullptr, nullptr);
    EXPECT_EQ(std::wstring(View(OwnedBstr(help).get())), L"öffnet das Info-Fenster der Tolvan-Komponenten");
}

}  // namespace
}  // namespace tolvan
