/*
 * Keeps a MallocHeap alive for the whole run and returns WadTool::Run's exit code.
 */
#include "foundation/memory/MallocHeap.h"
#include "tools/wad/WadTool.h"

int main(int argc, char** argv)
{
    MallocHeap heap;
    return WadTool::Run(argc, argv);
}
