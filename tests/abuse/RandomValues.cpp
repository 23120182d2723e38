/*
 * Builds one list of values that are awkward to take as arguments and draws from it at random. The
 * constructor fills the list once from the helpers, literals and conversions; Any mixes its items
 * with short keys and small integers. Both kinds of draw use the one seeded engine, so a series
 * repeats only while the order of calls and the list's length and order stay the same.
 */
#include "abuse/RandomValues.h"

#include <olectl.h>

#include <cfloat>
#include <cmath>

#include "platform/base/Failure.h"
#include "platform/com/DynamicObject.h"
#include "platform/gdi/Color.h"
#include "platform/gdi/Font.h"

namespace tolvan {
namespace {

// Three elements with lower bound 0, left as the system creates them. The type goes in after the
// pointer, since it is what marks the variant as holding an array.
Variant ArrayOf(VARTYPE type) {
    Variant array;
    array.parray = SafeArrayCreateVector(type, 0, 3);
    array.vt = VT_ARRAY | type;
    return array;
}

Variant Icon() {
    PICTDESC description{sizeof description, PICTYPE_ICON};
    description.icon.hicon = LoadIconW(nullptr, IDI_WARNING);
    ComPtr<IDispatch> picture;
    // FALSE leaves the picture without ownership: the icon is shared by the system and must not be
    // destroyed with it.
    Check(OleCreatePictureIndirect(&description, IID_IDispatch, FALSE,
                                   reinterpret_cast<void**>(picture.GetAddressOf())));
    return picture.Get();
}

Variant ObjectWithValue(DynamicObject::Member value) {
    const auto object = Make<DynamicObject>();
    object->Define(L"Value", std::move(value));
    return object.Get();
}

}  // namespace

// The last object captures a copy of `meddle`, so the caller's function object may go, but
// whatever it refers to must outlive the reads.
RandomValues::RandomValues(unsigned seed, const std::function<void()>& meddle) : m_Engine(seed) {
    m_Values = {Variant(),
                Variant::Null(),
                Variant::Missing(),
                true,
                false,
                -1,
                255,
                32767,
                32768,
                -32769,
                INT_MAX,
                INT_MIN,
                0x1000000,
                SystemColor(COLOR_WINDOW),
                0.5,
                -0.0,
                1e9,
                1e300,
                FLT_MAX,
                NAN,
                INFINITY,
                Variant::FromDate(45000.5),
                Variant::FromDate(1e12),
                ArrayOf(VT_VARIANT),
                ArrayOf(VT_UI1),
                ArrayOf(VT_BSTR),
                Variant::EmptyText(),
                std::wstring(3000, L'W'),
                std::wstring(L"a\0b", 3),
                static_cast<IDispatch*>(nullptr),
                Icon(),
                Font(L"Tahoma", 8.25).ToVariant(),
                Font(L"", 0.1).ToVariant(),
                Font(L"Arial", 200).ToVariant(),
                ObjectWithValue([](auto) -> Variant { throw Failure(kDeviceError); }),
                ObjectWithValue([meddle](auto) { return meddle(), Variant(L"k1"); })};
    for (const wchar_t* text : {L" ",
                                L"12",
                                L"1e400",
                                L"50%",
                                L"-5%",
                                L"%",
                                L"99999999999%",
                                L"|",
                                L"=|=;",
                                L"1;One|2;Two|3",
                                L"#,##0.00",
                                L"Long Date",
                                L"&H00FF00FF&",
                                L"two\r\nlines & more",
                                L"\xD800Ω",
                                L"Calendar",
                                L"grid.dat",
                                L"grid.ini",
                                L"no\\such\\folder",
                                L"> 0",
                                L"("}) {
        m_Values.emplace_back(text);
    }
    for (const VARTYPE type :
         {VT_I1, VT_UI1, VT_I2, VT_UI2, VT_UI4, VT_I8, VT_UI8, VT_INT, VT_UINT, VT_CY, VT_DECIMAL})
        m_Values.push_back(Variant(2).ConvertedTo(type));
    m_Values.push_back(Icon());
    // IDispatch derives from IUnknown, so the same pointer and its one reference serve under the
    // other type.
    m_Values.back().vt = VT_UNKNOWN;
}

// About a quarter of the draws are keys, a quarter small integers and half come from the list.
// Among the integers, 0 to 2 have a chance of 1/6 + 1/24 = 5/24 each, against 1/24 for 3 to 11.
Variant RandomValues::Any() {
    switch (Below(4)) {
        case 0: return Key();
        case 1: return Below(OneIn(2) ? 3 : 12);
        default: return m_Values[Below(m_Values.size())];
    }
}

}  // namespace tolvan
