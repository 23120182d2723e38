#pragma once

#include "platform/com/LateBound.h"

namespace tolvan {

// The component "MSComDlg.CommonDialog", or the stand-in where it is not installed.
LateBound CreateCommonDialog();

// The system's dialogs behind that component's members: ShowOpen with Filename, Filter, FilterIndex, InitDir,
// DialogTitle and DefaultExt; ShowFont with FontName, FontSize, FontBold, FontItalic, FontStrikethru and
// FontUnderline; ShowColor with Color; and for all three Flags and CancelError.
LateBound CreateCommonDialogStandIn();

}  // namespace tolvan
