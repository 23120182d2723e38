#pragma once

#include <utility>
#include <vector>

#include "reports/basError.h"
#include "voDizevareVodi/Settings.h"

namespace tolvan {

// Guarded, with the reports held back until the picture is finished: a report lets other code run, which
// must not find the grid half painted.
class PaintFailures {
public:
    template <class... Steps>
    void Guard(const wchar_t* procedure, Steps&&... steps) {
        const auto goOnAfter = [&](auto& step) {
            std::optional<Failure> failure = Attempt(step);
            if (!failure || bSilentError) return true;
            m_Held.emplace_back(procedure, std::move(*failure));
            return false;
        };
        static_cast<void>((goOnAfter(steps) && ...));
    }

    void Report() const {
        for (const auto& [procedure, failure] : m_Held) HandleFailure(kGrid, procedure, failure);
    }

private:
    std::vector<std::pair<const wchar_t*, Failure>> m_Held;
};

}  // namespace tolvan
