#pragma once

#include "platform/com/LateBound.h"

namespace tolvan {

// The component "MSScriptControl.ScriptControl", or the stand-in where it is not installed, set to the
// language "VBScript". Empty when neither can be had.
LateBound CreateEvaluator();

// The system's script engines behind that component's Language and Eval. An engine starts on the first Eval.
LateBound CreateEvaluatorStandIn();

}  // namespace tolvan
