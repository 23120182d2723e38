#pragma once

#include <functional>
#include <utility>

namespace tolvan {

// An event of a private control, heard by its one owner: button.Click = [this] { ... };
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    Event& operator=(Handler handler) {
        m_Handler = std::move(handler);
        return *this;
    }

    void operator()(Arguments... arguments) const {
        // Calls a copy, since a handler may replace itself.
        if (const Handler handler = m_Handler) handler(std::forward<Arguments>(arguments)...);
    }

private:
    Handler m_Handler;
};

}  // namespace tolvan
