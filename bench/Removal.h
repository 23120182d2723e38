#pragma once

#include "bench/Report.h"
#include "host/Form.h"

namespace tolvan::bench {

// The rows for removing a tenth of the properties one by one.
void PrintRemovals(host::Form& form, Report& report);

}  // namespace tolvan::bench
