/*
 * The name is kept as the caller's pointer, and the built-in name is used when none is given.
 */
#include "foundation/ProgramName.h"

namespace
{
constexpr char DeviceProgram[] = "marchfeud";
const char* told = DeviceProgram;
} // namespace

const char* ProgramName::Get()
{
    return told;
}

void ProgramName::Set(const char* name)
{
    told = name && *name ? name : DeviceProgram;
}
