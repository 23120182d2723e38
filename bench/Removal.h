#pragma once

#include "host/Form.h"

namespace tolvan::bench {

// Prints the rows for removing a tenth of the properties one by one; false when one missed its bound.
bool PrintRemovals(host::Form& form);

}  // namespace tolvan::bench
