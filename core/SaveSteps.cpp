/*
 * Holds one process-wide save-step hook in a function-local static and asks it at each step; when
 * no hook is set, every step passes.
 */
#include "SaveSteps.h"

#include <utility>

namespace tesslar {

namespace {

SaveStepHook& Hook()
{
    static SaveStepHook hook;
    return hook;
}

}  // namespace

void SetSaveStepHook(SaveStepHook hook)
{
    Hook() = std::move(hook);
}

std::error_code PassSaveStep(SaveStep step)
{
    return Hook() ? Hook()(step) : std::error_code();
}

}  // namespace tesslar
