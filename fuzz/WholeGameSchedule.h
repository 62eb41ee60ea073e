#pragma once

// The targets that play the whole game fuzz without libFuzzer's entropic schedule, which weighs
// their tens of thousands of features after every input (scripts/fuzz.sh passes -entropic=0 for
// them). Including this header makes that the target's own default, so that a replay of a corpus
// or a run started by hand goes as fast as the pass's: the flag goes in front of the command line's,
// where a later "-entropic=1" still wins. Include it in the target's one source file.

#include <vector>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static char flag[] = "-entropic=0";
    static std::vector<char*> arguments;
    arguments.assign(*argv, *argv + *argc);
    arguments.insert(arguments.begin() + (arguments.empty() ? 0 : 1), flag);
    arguments.push_back(nullptr);
    *argc = int(arguments.size() - 1);
    *argv = arguments.data();
    return 0;
}
