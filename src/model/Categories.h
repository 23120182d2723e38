/*
 * Gives hosts the COM collection of a grid's categories; lookups come from Facade, and changes go
 * through the shared Items.
 */
#pragma once

#include "model/Facade.h"

namespace tolvan {

inline constexpr Source kCategories{kClass, L"Categories"};

class Categories final : public Facade<_Categories, kCategories, _Category, Category> {
public:
    explicit Categories(Items& items) : Facade(items, items.CategoryCollection()) {}

    STDMETHODIMP Add(BSTR key, BSTR name, VARIANT_BOOL opened, _Category** result) override {
        return Answer(L"Add", result, [&] {
            const ComPtr<Category> category = NewCategory(View(key), View(name), opened != VARIANT_FALSE);
            // When Items declines the category, the caller gets none.
            return AllItems().Add(category) ? category : nullptr;
        });
    }

    STDMETHODIMP Remove(VARIANT key) override {
        // At fails for an unknown key or position, so Remove only gets an item that exists.
        return Perform(L"Remove", [&] { AllItems().Remove(*AllItems().CategoryCollection().At(key).Get()); });
    }

    STDMETHODIMP Clear() override {
        return Perform(L"Clear", [&] { AllItems().ClearCategories(); });
    }
};

}  // namespace tolvan
