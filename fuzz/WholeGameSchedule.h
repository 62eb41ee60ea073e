#pragma once

// The targets that play the whole game fuzz without libFuzzer's entropic schedule, which weighs
// their tens of thousands of features after every input: a third of their time over a few hundred
// inputs. Including this header makes that the target's own default, in the fuzz pass, a replay of
// a corpus and a run started by hand alike: the flag goes in front of the command line's, where a
// later "-entropic=1" still wins. Every whole-game target (fuzz/CMakeLists.txt) includes it, in its
// one source file.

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
