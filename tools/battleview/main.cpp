// battleview: the battle screen over a battle of the game's data (see BattleviewTool.h).

#include "foundation/ProgramName.h"
#include "foundation/memory/MallocHeap.h"
#include "tools/battleview/BattleviewTool.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    ProgramName::Set("battleview");
    MallocHeap heap;
    std::vector<std::string> args(argv + 1, argv + argc);
    return BattleviewTool::Run(args, std::cout, std::cerr);
}
