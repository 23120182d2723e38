#pragma once

#include <array>
#include <memory>

namespace tolvan {

// An array that takes memory only once it is written to, for a member that most objects never set. Reading
// one that was never written finds empty elements.
template <class T, size_t N>
class LazyArray {
public:
    const T& operator[](size_t position) const { return Read()[position]; }
    T& operator[](size_t position) { return Write()[position]; }
    auto begin() const { return Read().begin(); }
    auto end() const { return Read().end(); }
    auto begin() { return Write().begin(); }
    auto end() { return Write().end(); }

private:
    using Elements = std::array<T, N>;

    const Elements& Read() const {
        static const Elements empty{};
        return m_Elements ? *m_Elements : empty;
    }
    Elements& Write() {
        if (!m_Elements) m_Elements = std::make_unique<Elements>();
        return *m_Elements;
    }

    std::unique_ptr<Elements> m_Elements;
};

}  // namespace tolvan
