#pragma once

#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

#include "platform/com/Variant.h"

namespace tolvan {

// Dice, and the values that a careless or hostile host may pass. The same seed gives the same series.
class RandomValues {
public:
    // `meddle` runs whenever the library reads the value of one of the objects.
    RandomValues(unsigned seed, const std::function<void()>& meddle);

    int Below(int limit) { return static_cast<int>(m_Engine() % limit); }
    bool OneIn(int count) { return Below(count) == 0; }
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(choices.size())];
    }

    // One of a few, so that it is often in use.
    std::wstring Key() { return L"k" + std::to_wstring(Below(24)); }
    Variant Any();

private:
    std::mt19937 m_Engine;
    std::vector<Variant> m_Values;
};

}  // namespace tolvan
