/*
 * Gives access to the tabs of a strip: adding, removing, finding, counting and clearing them. Each
 * call goes through WithStrip, which locks the weak reference to the strip and runs the step under
 * Guarded. Changes are made to the collection first, and the strip is redrawn last.
 */
#include "tabstrip/Tabs.h"

#include "platform/base/Text.h"
#include "platform/com/LateBound.h"
#include "tabstrip/ctlTabStrip.h"

namespace tolvan {
namespace {

constexpr Source kTabs{kClass, L"Tabs"};

std::wstring StoredKey(const std::wstring& key) { return L"key" + key; }

// A text that reads as a number is neither a position nor a key, and so is never found.
Variant StoredIndex(const Variant& index) { return index.IsNumeric() ? index : StoredKey(index.ToText()); }

// Image lists come in two kinds, which hand out their pictures under different names.
Picture PictureFor(const Variant& image, const LateBound& imageList) {
    Picture picture;
    const auto itself = [&] { picture = Picture(image); };
    const auto listed = [&] {
        picture = Picture(LateBound(imageList.Call(L"ListImages", {image})).Call(L"ExtractIcon"));
    };
    // Tries the image as a picture, then as an entry of ListImages. The last way, itempicture, is
    // not wrapped in Attempt, so its failure reaches the caller.
    if (image.IsMissing() || !Attempt(itself) || !Attempt(listed)) return picture;
    return Picture(imageList.Call(L"itempicture", {image}));
}

}  // namespace

template <class Step>
void Tabs::WithStrip(const wchar_t* procedure, Step step) const {
    const auto strip = m_Strip.lock();
    // Taken outside Guarded, so that the strip outlives the step and the handling of its failure.
    const auto alive = strip ? strip->KeepAlive() : nullptr;
    Guarded(kTabs, procedure, [&] {
        if (!alive) throw Failure(kObjectNotSet);
        step(*strip);
    });
}

TabPtr Tabs::Add(const Variant&, std::wstring key, std::wstring caption, const Variant& image) const {
    TabPtr added;
    WithStrip(L"Add", [&](ctlTabStrip& strip) {
        const auto tab = std::make_shared<Tab>(m_Strip);
        tab->Caption = std::move(caption);
        tab->Image = tab->ImageOver = tab->ImageDown = tab->ImageDisabled =
            PictureFor(image, LateBound(strip.ImageList()));
        tab->Index = strip.TabCount() + 1;
        // A blank key becomes the position: a third tab gets the key 3, stored as key3. Index must
        // therefore be set before.
        tab->Key = IsBlank(key) ? std::to_wstring(tab->Index) : std::move(key);
        added = strip.m_Tabs.Add(StoredKey(tab->Key), tab).second;

        // The rows must include the new tab before selecting turns them. With nothing selected
        // yet, tab 1 is chosen.
        strip.CheckRows();
        strip.SetNewSelected(strip.m_SelectedTab ? strip.m_SelectedTab->Index : 1);
        strip.Redraw();
    });
    return added;
}

void Tabs::Remove(const Variant& index) const {
    WithStrip(L"Remove", [&](ctlTabStrip& strip) {
        const TabPtr removed = strip.m_Tabs.Remove(StoredIndex(index));
        long count = 0;
        for (const TabPtr& tab : strip.m_Tabs.Items()) tab->Index = ++count;

        // Selecting turns the rows, so they must no longer hold the removed tab.
        strip.CheckRows();
        // True when the last tab was removed by position: of four tabs, removing 4 leaves 3, and
        // tab 3 is selected.
        if (count > 0 && index.IsNumeric() && index.ToInt32() > count) strip.SetNewSelected(count);
        strip.Redraw();
    });
}

long Tabs::Count() const {
    long count = 0;
    WithStrip(L"Count", [&](const ctlTabStrip& strip) { count = strip.TabCount(); });
    return count;
}

TabPtr Tabs::Item(const Variant& index) const {
    TabPtr tab;
    WithStrip(L"Item", [&](const ctlTabStrip& strip) {
        // A position past the end yields a null tab instead of a failed lookup.
        if (index.IsNumeric() && index.ToDouble() > strip.TabCount()) return;
        tab = strip.m_Tabs.At(StoredIndex(index)).second;
    });
    return tab;
}

void Tabs::Clear() const {
    WithStrip(L"Clear", [](ctlTabStrip& strip) {
        // Empties the strip's collection before the redraw, while the old tabs live on until the
        // step ends.
        const auto removed = std::exchange(strip.m_Tabs, {});
        strip.Redraw();
    });
}

}  // namespace tolvan
