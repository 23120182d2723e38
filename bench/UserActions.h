#pragma once

#include <string>
#include <vector>

#include "host/Form.h"

namespace tolvan::bench {

// One line of the table: our time beside a yardstick, and how many times the yardstick it may take.
struct Comparison {
    std::string Work;
    double Ours;
    std::string Yardstick;
    double Theirs;
    double Bound;
};

// What a user does in a grid of 1,000,000 rows, each beside the same in a grid of 100: an arrow key in one
// category, a click on a category's glyph, an Update with nothing added and a switch of the order.
std::vector<Comparison> CompareUserActions(host::Form& form);

}  // namespace tolvan::bench
