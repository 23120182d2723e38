/*
 * Declares the category as both a COM object and a list item. Its member keys live in an object of
 * their own, which reports changes and use back through callbacks.
 */
#pragma once

#include <string>

#include "model/Item.h"
#include "model/MemberKeys.h"

namespace tolvan {

inline constexpr Source kCategory{kClass, L"Category"};

// One header of categorized order, and the list of the properties below it.
class Category final : public Dual<_Category, kCategory>, public Item {
public:
    Category();
    ~Category() override;

    // Writing it neither tells the list nor repaints.
    bool Enabled = false;

    bool Opened() const { return m_Opened; }
    void SetOpened(bool opened);
    MemberKeys& Members() const { return *m_Members.Get(); }
    // Every member's key, each followed by "|".
    std::wstring GetPropertiesKey() const;

    STDMETHODIMP get_Key(BSTR* result) override { return Get(L"Key", result, Key()); }
    STDMETHODIMP put_Key(BSTR key) override;
    STDMETHODIMP get_Enabled(VARIANT_BOOL* result) override { return Get(L"Enabled", result, Enabled); }
    STDMETHODIMP put_Enabled(VARIANT_BOOL enabled) override;
    STDMETHODIMP get_Name(BSTR* result) override { return Get(L"Name", result, Name()); }
    STDMETHODIMP put_Name(BSTR name) override;
    STDMETHODIMP get_Opened(VARIANT_BOOL* result) override { return Get(L"Opened", result, m_Opened); }
    STDMETHODIMP put_Opened(VARIANT_BOOL opened) override;
    // Hands out the category's own key list, not a copy, so a host's changes to it reach the grid.
    STDMETHODIMP get_Properties(_MemberKeys** result) override {
        return Get(L"Properties", result, m_Members);
    }

private:
    void RowsChanged();

    // Change it through SetOpened, which also tells the list and asks for a repaint.
    bool m_Opened = false;
    // Created before the constructor's body runs, which attaches the callbacks to it.
    ComPtr<MemberKeys> m_Members = Make<MemberKeys>();
};

}  // namespace tolvan
