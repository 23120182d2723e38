#include "colorpopup/ColorPopup.h"

#include <utility>

#include "colorpopup/frmColor.h"

namespace tolvan {
namespace {

// Holds one reference. No smart pointer: that would destroy windows while the process is being torn down.
frmColor* g_Open = nullptr;

}  // namespace

void OpenColorPopup(ColorTarget& target, const ColorPopupRequest& request) {
    const auto form = Make<frmColor>(target);
    form->Unloaded = [self = form.Get()] {
        if (g_Open == self) g_Open = nullptr;
        self->Release();
    };
    // Closing the former one runs the host's code, by when the target must be able to close the new one.
    if (frmColor* former = std::exchange(g_Open, ComPtr<frmColor>(form).Detach())) former->Unload();
    form->Open(request);
}

void CloseColorPopup(const ColorTarget& target) {
    if (g_Open && g_Open->IsOpenFor(target)) g_Open->Unload();
}

}  // namespace tolvan
