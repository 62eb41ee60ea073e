// battlesim: fights battles of the game's data without screens (see BattleSim.h).

#include "foundation/ProgramName.h"
#include "foundation/memory/MallocHeap.h"
#include "tools/battlesim/BattleSim.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    ProgramName::Set("battlesim");
    MallocHeap heap;
    std::vector<std::string> args(argv + 1, argv + argc);
    return RunBattleSim(args, std::cout, std::cerr);
}
