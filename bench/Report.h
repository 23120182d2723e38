#pragma once

#include <string>
#include <vector>

namespace tolvan::bench {

// Prints the bench's rows, one line each, and remembers those that missed their bounds, so that the run can
// fail and say which. Every row that holds a bound goes through here.
class Report {
public:
    // A line of its own; the rows after it are named by it in the list of missed ones.
    void Heading(const std::string& title);
    // Our time against a yardstick's, both in the unit given, and the most that their ratio may be.
    void Ratio(const std::string& work, double ours, const std::string& yardstick, double theirs,
               double bound, const char* unit = "ms");
    // A figure in a unit of its own, and the most that it may be.
    void Figure(const std::string& work, double value, const std::string& unit, double bound);
    // A line that holds no bound.
    void Note(const std::string& text) const;

    // Lists the rows that missed, and answers the bench's exit code: 0, or 2 when any did.
    int Close() const;

private:
    void Judge(const std::string& row, bool held);

    std::string m_Heading;
    std::vector<std::string> m_Missed;
};

}  // namespace tolvan::bench
