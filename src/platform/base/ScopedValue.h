#pragma once

#include <utility>

namespace tolvan {

// Gives a variable a value until the end of the scope.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value)
        : m_Variable(variable), m_Before(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { m_Variable = std::move(m_Before); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

private:
    T& m_Variable;
    T m_Before;
};

}  // namespace tolvan
