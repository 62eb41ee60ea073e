// soak: plays and checks computer games of the game's data without screens (see Soak.h).

#include "foundation/ProgramName.h"
#include "foundation/memory/MallocHeap.h"
#include "tools/soak/Soak.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    ProgramName::Set("soak");
    MallocHeap heap;
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunSoak(args, std::cout, std::cerr);
}
