/*
 * Holds what a host sets on one property and keeps its category membership in step. Fields such as
 * the extended parameters live in a block that the first write allocates; until then reads come
 * from shared blanks. The put_ methods pass their argument to a setter inside Perform. Choosing an
 * action may fill an extended parameter, and a new choice list may in turn replace the value.
 */
#include "model/Property.h"

#include <utility>

#include "model/ChoiceList.h"
#include "model/Items.h"
#include "platform/base/Text.h"

namespace tolvan {
namespace {

// The slot indexes an array directly, and a host may pass any number for the enum.
cExtendedParams Checked(cExtendedParams slot) {
    if (slot < cExValidity || slot > cExColor) throw Failure(kSubscriptOutOfRange);
    return slot;
}

PropertyDetails BlankRead() {
    PropertyDetails details;
    details.ExtendedParams.fill(Variant::EmptyText());
    return details;
}

PropertyDetails BlankBare() {
    PropertyDetails details;
    for (Variant* field : {&details.Default, &details.Tag, &details.Format}) *field = Variant();
    return details;
}

}  // namespace

const PropertyDetails& Property::Details() const {
    // m_Blank is the index, so the order here must follow its values: 0 the plain defaults, 1
    // BlankRead, 2 BlankBare.
    static const PropertyDetails blanks[] = {{}, BlankRead(), BlankBare()};
    return m_Details ? *m_Details : blanks[static_cast<int>(m_Blank)];
}

PropertyDetails& Property::WriteDetails() {
    // Copies the blank that reads have shown so far, so that writing one field leaves the others
    // as they were.
    if (!m_Details) m_Details = std::make_unique<PropertyDetails>(Details());
    return *m_Details;
}

// True for two empty texts or two Empty values. Equal numbers do not count, which costs no more
// than a needless block.
bool Property::IsFresh(const Variant& read, const Variant& value) {
    if (read.vt != value.vt) return false;
    return read.vt == VT_EMPTY ||
           (read.vt == VT_BSTR && SysStringLen(read.bstrVal) == 0 && SysStringLen(value.bstrVal) == 0);
}

void Property::KeepExtendedParam(cExtendedParams slot, Variant value) {
    if (!m_Details && IsFresh(Details().ExtendedParams[Checked(slot)], value)) return;
    WriteDetails().ExtendedParams[Checked(slot)] = std::move(value);
}

void Property::SetValue(Variant value) {
    Value = std::move(value);
    RequestRepaint();
}

void Property::SetAction(cPropertyAction action) {
    Action = action;
    if (action == cActionBoolean) Preset(cExEnumList, L"0|False|-1|True");
    if (action == cActionFolder) Preset(cExFileFolder, L"Bitte Ordner auswählen:|D:");
    if (action == cActionColor)
        Preset(cExColor, L"Border=1|BorderColor=0|ColorMode=VB|Colors=Palette,System");
    RequestRepaint();
}

void Property::Preset(cExtendedParams slot, const wchar_t* text) {
    // A text that the host has set stays, and so does a preset when the action changes later.
    if (IsBlank(ExtendedText(slot))) SetExtendedParam(slot, text);
}

void Property::SetExtendedParam(cExtendedParams slot, Variant value) {
    KeepExtendedParam(slot, std::move(value));
    if (slot == cExEnumList) KeepValueAmongChoices();
    RequestRepaint();
}

void Property::KeepValueAmongChoices() {
    const ChoiceList choices(ExtendedText(cExEnumList));
    // The value is compared as text, and an empty list leaves it alone.
    if (!choices.Empty() && !choices.Find(Value.ToTextOrEmpty())) Value = choices.Value(0);
}

void Property::SetCategory(Variant key) {
    // Converting may run the host's code, so it comes before any change.
    const std::wstring joined = key.ToText();
    const std::wstring left = m_CategoryText;
    if (IsListed()) {
        // Leaving comes before joining: the property has one MemberSlot, which joining overwrites
        // and leaving needs to find the entry. Setting the same category again therefore moves the
        // property to the end.
        if (auto* category = List()->FindCategory(left)) category->Members().Leave(*this);
        if (auto* category = List()->FindCategory(joined)) {
            category->Members().Join(*this);
            key = category->ListedKey();
        }
    }
    if (key.IsText()) {
        KeepCategory(std::wstring(View(key.bstrVal)));
    } else {
        // If a host sets the number 5 and no category matches, get_Category gives the number back
        // while lookups use the text 5. For a listed property, a match would have replaced the
        // number with the category's listed key, a text.
        WriteDetails().Category = std::move(key);
        m_CategoryText = joined;
        m_CategoryInDetails = true;
    }
    RequestRepaint();
}

void Property::KeepCategory(std::wstring key) {
    m_CategoryText = std::move(key);
    // Drops the value kept for an earlier key that was not a text.
    if (m_CategoryInDetails && m_Details) m_Details->Category = Variant();
    m_CategoryInDetails = false;
}

HRESULT Property::get_Category(VARIANT* result) {
    return Answer(L"Category", result,
                  [&] { return m_CategoryInDetails ? Details().Category : Variant(m_CategoryText); });
}

HRESULT Property::get_ExtendedParams(cExtendedParams slot, VARIANT* result) {
    return Answer(L"ExtendedParams", result, [&] { return Details().ExtendedParams[Checked(slot)]; });
}

HRESULT Property::put_ExtendedParams(cExtendedParams slot, VARIANT value) {
    return Perform(L"ExtendedParams", [&] { SetExtendedParam(slot, value); });
}

HRESULT Property::put_Key(BSTR key) {
    return Perform(L"Key", [&] { SetKey(View(key)); });
}

HRESULT Property::put_Name(BSTR name) {
    return Perform(L"Name", [&] {
        SetName(View(name));
        RequestRepaint();
    });
}

HRESULT Property::put_Value(VARIANT value) {
    return Perform(L"Value", [&] { SetValue(Variant(value).Plain()); });
}

HRESULT Property::put_Action(cPropertyAction action) {
    return Perform(L"Action", [&] { SetAction(action); });
}

HRESULT Property::put_Default(VARIANT value) {
    return Perform(L"Default", [&] {
        SetDefault(value);
        RequestRepaint();
    });
}

HRESULT Property::put_Description(BSTR text) {
    return Perform(L"Description", [&] {
        SetDescription(View(text));
        RequestRepaint();
    });
}

HRESULT Property::put_Tag(VARIANT tag) {
    return Perform(L"Tag", [&] { SetTag(tag); });
}

HRESULT Property::put_Format(VARIANT format) {
    return Perform(L"Format", [&] {
        SetFormat(format);
        RequestRepaint();
    });
}

HRESULT Property::put_Category(VARIANT key) {
    return Perform(L"Category", [&] { SetCategory(Variant(key).Plain()); });
}

}  // namespace tolvan
