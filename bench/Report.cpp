/*
 * Prints each row with its verdict and collects the missed ones under their heading, so that Close
 * can list them and turn them into the exit code.
 */
#include "bench/Report.h"

#include <cstdio>

namespace tolvan::bench {

void Report::Heading(const std::string& title) {
    m_Heading = title;
    std::printf("%s:\n", title.c_str());
}

// A ratio equal to the bound still holds: 5 ms against 10 ms is 0.50 and passes a bound of 0.5.
void Report::Ratio(const std::string& work, double ours, const std::string& yardstick, double theirs,
                   double bound, const char* unit) {
    const bool held = ours / theirs <= bound;
    std::printf("  %-34s %9.2f %s = %6.2f x %-26s (%9.2f %s)  at most %5.2f  %s\n", work.c_str(), ours, unit,
                ours / theirs, yardstick.c_str(), theirs, unit, bound, held ? "ok" : "MISSED");
    Judge(work + " against " + yardstick, held);
}

// The verdict uses the exact value but the line shows it rounded, so 600.4 against a bound of 600
// prints as 600 and MISSED.
void Report::Figure(const std::string& work, double value, const std::string& unit, double bound) {
    const bool held = value <= bound;
    std::printf("  %-40s %6.0f %s, at most %.0f  %s\n", work.c_str(), value, unit.c_str(), bound,
                held ? "ok" : "MISSED");
    Judge(work, held);
}

void Report::Note(const std::string& text) const { std::printf("  %s\n", text.c_str()); }

void Report::Judge(const std::string& row, bool held) {
    if (!held) m_Missed.push_back(m_Heading.empty() ? row : m_Heading + ": " + row);
}

int Report::Close() const {
    if (m_Missed.empty()) {
        std::printf("Every row holds its bound.\n");
        return 0;
    }
    std::printf("MISSED %zu rows:\n", m_Missed.size());
    for (const std::string& row : m_Missed) std::printf("  %s\n", row.c_str());
    return 2;
}

}  // namespace tolvan::bench
