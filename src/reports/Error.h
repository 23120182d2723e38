#pragma once

#include "TolvanPropertyList.h"
#include "platform/com/Dual.h"
#include "reports/basError.h"

namespace tolvan {

inline constexpr Source kError{kClass, L"Error"};

// The host's handle on the library-wide silent switch. It has no state, so a further one changes nothing.
class Error final : public Dual<_Error, kError> {
public:
    STDMETHODIMP get_SilentError(VARIANT_BOOL* result) override {
        return Answer(L"SilentError", result, [] { return bSilentError; });
    }

    STDMETHODIMP put_SilentError(VARIANT_BOOL silent) override {
        bSilentError = silent != VARIANT_FALSE;
        return S_OK;
    }
};

}  // namespace tolvan
