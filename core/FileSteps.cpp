/*
 * Keeps one hook for the whole process; PassFileStep asks it at each step and passes while none is
 * set.
 */
#include "FileSteps.h"

#include <utility>

namespace tesslar {

namespace {

FileStepHook& Hook()
{
    static FileStepHook hook;
    return hook;
}

}  // namespace

void SetFileStepHook(FileStepHook hook)
{
    Hook() = std::move(hook);
}

std::error_code PassFileStep(FileStep step)
{
    return Hook() ? Hook()(step) : std::error_code();
}

}  // namespace tesslar
