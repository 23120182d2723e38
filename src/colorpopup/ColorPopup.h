#pragma once

#include <string>

#include "platform/com/Variant.h"

namespace tolvan {

// Whoever the colour pop-up is open for.
class ColorTarget {
public:
    // Commits the colour and repaints. The target keeps itself alive meanwhile and may be gone on return.
    virtual void PickColor(long color) = 0;
    // The "Flags" of the colour dialog; Empty when there are none.
    virtual Variant ColorDialogFlags() = 0;

protected:
    ~ColorTarget() = default;
};

struct ColorPopupRequest {
    RECT Button;         // in screen pixels; the pop-up hangs from its bottom right corner
    short ColorSetting;  // the sum of 1 (palette), 3 (palette with colour dialog) and 5 (system colours)
    std::wstring PaletteFile;  // keeps the custom colours; blank for none
    short ColorStyle;
};

// There is one pop-up at a time: one that is still open is closed first.
void OpenColorPopup(ColorTarget& target, const ColorPopupRequest& request);

// Does nothing unless the pop-up is open for this target. Commits nothing and never touches the target again;
// it may be called from inside PickColor and while the colour dialog is up.
void CloseColorPopup(const ColorTarget& target);

}  // namespace tolvan
