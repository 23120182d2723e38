/*
 * Checks one hand-kept method description, and the shorter call path that relies on it, against
 * the type library. The first test compares the description field by field with what the type info
 * reports. The other two put the same question to the class and to the type library's own route
 * and expect equal answers, so the library serves as the reference and few results are spelled out
 * here. AddBy turns everything observable about a call into one text, which lets a single
 * comparison cover outcome, reports and stored fields.
 */
#include <cstring>

#include "model/ItemsFixture.h"
#include "platform/com/TypeLibrary.h"

namespace tolvan {
namespace {

using DirectCallTest = ItemsFixture;

// What a parameter is to a caller: an enumeration travels as a long.
VARTYPE TypeOf(ITypeInfo& type, const TYPEDESC& described) {
    // Only user-defined types need resolving; VT_BSTR or VT_VARIANT, for example, is returned as
    // it stands. A reference that can't be resolved gives VT_EMPTY, which shows up as a mismatch
    // with the shape's type.
    if (described.vt != VT_USERDEFINED) return described.vt;
    ComPtr<ITypeInfo> referenced;
    TYPEATTR* attributes = nullptr;
    if (FAILED(type.GetRefTypeInfo(described.hreftype, referenced.GetAddressOf())) ||
        FAILED(referenced->GetTypeAttr(&attributes)))
        return VT_EMPTY;
    // The kind is copied out first because the attributes may not be read once they are released.
    const TYPEKIND kind = attributes->typekind;
    referenced->ReleaseTypeAttr(attributes);
    return kind == TKIND_ENUM ? VT_I4 : VT_USERDEFINED;
}

// The shape's reading of an omitted argument is the one that the library declares.
bool DeclaresEmptyDefault(const PARAMDESC& described) {
    // The flag has to be tested first: pparamdescex is meaningful only when PARAMFLAG_FHASDEFAULT
    // is set.
    if (!(described.wParamFlags & PARAMFLAG_FHASDEFAULT)) return true;
    const VARIANT& given = described.pparamdescex->varDefaultValue;
    // A null BSTR counts as empty here, since SysStringLen gives 0 for it. Any other type must
    // convert to 0.
    return given.vt == VT_BSTR ? SysStringLen(given.bstrVal) == 0 : Variant(given).ToInt32() == 0;
}

TEST(DirectCallShape, EveryHandKeptMethodIsTheOneThatTheTypeLibraryDescribes) {
    // A further hand-kept shape is covered only once its interface and shape are added as a pair
    // here.
    const std::pair<GUID, const MethodShape*> methods[] = {{__uuidof(_Properties), &kPropertiesAdd}};
    for (const auto& [id, shape] : methods) {
        const ComPtr<ITypeInfo> type = OwnTypeInfo(id);
        ASSERT_TRUE(type);
        ComPtr<ITypeComp> names;
        ASSERT_EQ(type->GetTypeComp(names.GetAddressOf()), S_OK);
        ComPtr<ITypeInfo> found;
        DESCKIND kind = DESCKIND_NONE;
        BINDPTR bound{};
        std::wstring name(shape->Name);
        // Bind takes a writable name, hence the local copy. It also hands back the type info that
        // the description belongs to, which is needed below to resolve types and to release the
        // description.
        ASSERT_EQ(names->Bind(name.data(), LHashValOfNameSys(SYS_WIN32, 0, name.c_str()), INVOKE_FUNC,
                              found.GetAddressOf(), &kind, &bound),
                  S_OK);
        ASSERT_EQ(kind, DESCKIND_FUNCDESC) << name;
        const FUNCDESC& function = *bound.lpfuncdesc;
        EXPECT_EQ(function.memid, shape->Id) << name;
        // The type library counts a trailing return value as a parameter and the shape doesn't.
        // With seven parameters of which the last is the return value, the shape must list six.
        // The test for zero parameters keeps the index from going below the array.
        const bool retval =
            function.cParams > 0 &&
            function.lprgelemdescParam[function.cParams - 1].paramdesc.wParamFlags & PARAMFLAG_FRETVAL;
        ASSERT_EQ(function.cParams - (retval ? 1 : 0), std::ssize(shape->Parameters)) << name;
        for (size_t i = 0; i < shape->Parameters.size(); ++i) {
            const ELEMDESC& parameter = function.lprgelemdescParam[i];
            const USHORT flags = parameter.paramdesc.wParamFlags;
            // A referenced type is a handle that has meaning only within its own type info, so it
            // is resolved through found.
            EXPECT_EQ(TypeOf(*found.Get(), parameter.tdesc), shape->Parameters[i].Type) << name << ' ' << i;
            // Either flag lets a caller leave the argument out, so both count as optional.
            EXPECT_EQ((flags & (PARAMFLAG_FOPT | PARAMFLAG_FHASDEFAULT)) != 0, shape->Parameters[i].Optional)
                << name << ' ' << i;
            EXPECT_EQ(flags & PARAMFLAG_FOUT, 0) << name << ' ' << i;
            EXPECT_TRUE(DeclaresEmptyDefault(parameter.paramdesc)) << name << ' ' << i;
        }
        found->ReleaseFuncDesc(bound.lpfuncdesc);
    }
}

// Every name of the interface, and others.
std::vector<std::wstring> NamesToAsk(ITypeInfo& type) {
    // The fixed entries try other letter cases, a name that is probably unknown and the empty
    // name. They are still asked when the attributes can't be read.
    std::vector<std::wstring> names{L"add", L"ADD", L"Nothing", L""};
    TYPEATTR* attributes = nullptr;
    if (FAILED(type.GetTypeAttr(&attributes))) return names;
    for (UINT i = 0; i < attributes->cFuncs; ++i) {
        FUNCDESC* function = nullptr;
        if (FAILED(type.GetFuncDesc(i, &function))) continue;
        BSTR name = nullptr;
        type.GetDocumentation(function->memid, &name, nullptr, nullptr, nullptr);
        // The vector gets its own copy of the text before the temporary owner of the BSTR goes
        // away at the end of the statement.
        names.emplace_back(View(OwnedBstr(name).get()));
        type.ReleaseFuncDesc(function);
    }
    type.ReleaseTypeAttr(attributes);
    return names;
}

TEST_F(DirectCallTest, NamesAreFoundAsTheTypeLibraryFindsThemWhateverCameBefore) {
    for (const auto& [facade, id] : {std::pair{properties.Dispatch(), __uuidof(_Properties)},
                                     {categories.Dispatch(), __uuidof(_Categories)}}) {
        const ComPtr<ITypeInfo> type = OwnTypeInfo(id);
        std::vector<std::wstring> names = NamesToAsk(*type.Get());
        names.insert(names.end(), names.rbegin(), names.rend());
        for (std::wstring& name : names) {
            // Each name is asked twice in a row, so an answer that depends on the previous lookup
            // would differ from the library's. Both the result code and the id must agree, for
            // unknown names too.
            for (int time = 0; time < 2; ++time) {
                wchar_t* asked = name.data();
                DISPID expected = 0;
                DISPID found = 0;
                EXPECT_EQ(facade->GetIDsOfNames(IID_NULL, &asked, 1, 0, &found),
                          DispGetIDsOfNames(type.Get(), &asked, 1, &expected))
                    << testing::PrintToString(name);
                EXPECT_EQ(found, expected) << testing::PrintToString(name);
            }
        }
    }
}

// Calls Add with a key of the given prefix, by the class's own path or the type library's, and describes
// what it made and reported. Variables are passed as a script passes them: by reference, and off the
// boundaries that a VARIANT asks for.
std::wstring AddBy(IDispatch* properties, bool direct, const wchar_t* prefix, std::vector<Variant> arguments,
                   bool asVariables) {
    std::vector<Variant> values{Variant(std::wstring(prefix) + L"k")};
    values.insert(values.end(), arguments.begin(), arguments.end());
    // One spare element makes room for the shift below. With three values and a 24-byte VARIANT
    // this is 3 * 24 / 8 + 1 = 10 elements, or 80 bytes, for 72 bytes of variants that start at
    // byte 4.
    std::vector<std::uint64_t> storage(values.size() * sizeof(VARIANT) / sizeof(std::uint64_t) + 1);
    char* variable = reinterpret_cast<char*>(storage.data()) + sizeof(std::uint32_t);
    std::vector<VARIANT> passed;
    // DISPPARAMS holds its arguments last first, so the key ends up at the end of the array.
    for (auto value = values.rbegin(); value != values.rend(); ++value, variable += sizeof(VARIANT)) {
        // This copies bytes and takes no ownership of strings or objects. They still belong to
        // values, which has to outlive the call.
        std::memcpy(variable, static_cast<VARIANT*>(&*value), sizeof(VARIANT));
        passed.push_back(asVariables ? ByRef(VT_VARIANT, variable) : *value);
    }
    DISPPARAMS parameters{passed.data(), nullptr, static_cast<UINT>(passed.size()), 0};
    Variant result;
    EXCEPINFO exception{};
    const ComPtr<ITypeInfo> type = OwnTypeInfo(__uuidof(_Properties));
    const HRESULT outcome = direct ? properties->Invoke(kPropertiesAdd.Id, IID_NULL, 0, DISPATCH_METHOD,
                                                        &parameters, &result, &exception, nullptr)
                                   : InvokeDual(properties, type.Get(), kProperties, kPropertiesAdd.Id,
                                                DISPATCH_METHOD, &parameters, &result, &exception, nullptr);
    std::wstring text = std::to_wstring(outcome) + L" " + std::to_wstring(result.vt);
    // Taking the reports also empties the list, so the next call describes only its own.
    for (const std::wstring& report : TakeReports()) text += L" [" + report + L"]";
    if (result.vt != VT_DISPATCH || !result.pdispVal) return text;
    const Scripted added(result);
    // The first letter is the prefix that tells the two paths apart. Keys "d3k" and "g3k" both
    // become "3k", so equal calls give equal texts.
    text += L" " + added.Text(L"Key").substr(1);
    // Null is spelled out so that it can't pass for an empty text.
    for (const wchar_t* field : {L"Name", L"Value", L"Default", L"Action", L"Category", L"Description"})
        text += L"|" + (added.Get(field).vt == VT_NULL ? L"Null" : added.Text(field));
    return text;
}

TEST_F(DirectCallTest, AddTakesTheSameArgumentsAsTheTypeLibrarysPath) {
    AddCategories({L"c1"});
    // AddBy puts the key in front, so the empty case passes a key alone and the last one passes
    // eight arguments. Between them are omitted arguments, Null, and numbers given as short, long
    // or text.
    const std::vector<Variant> cases[] = {
        {},
        {L"n", 7.5},
        {L"n", L"v", L"d", short{cActionEnum}, L"c1", L"why"},
        {L"n", L"v", Variant::Missing(), long{cActionNumber}, 1, Variant::Missing()},
        {Variant::Missing(), Variant::Null(), L"d", L"3"},
        {5, L"v"},
        {L"n", L"v", L"d", Variant::Null()},
        {L"n", L"v", L"d", cActionEdit, L"c1", L"why", L"one too many"},
    };
    int round = 0;
    for (const bool asVariables : {false, true}) {
        for (const std::vector<Variant>& arguments : cases) {
            // Both paths add to the same collection, so the number keeps keys apart between rounds
            // and the prefix within one. It has already gone up when a failure is printed: the
            // first case is shown as 1.
            const std::wstring key = std::to_wstring(round++);
            EXPECT_EQ(AddBy(properties.Dispatch(), true, (L'd' + key).c_str(), arguments, asVariables),
                      AddBy(properties.Dispatch(), false, (L'g' + key).c_str(), arguments, asVariables))
                << round;
        }
    }
}

}  // namespace
}  // namespace tolvan
