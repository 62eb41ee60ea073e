/*
 * Runs IdxTool with a MallocHeap alive until its exit code returns.
 */
#include "foundation/memory/MallocHeap.h"
#include "tools/idx/IdxTool.h"

int main(int argc, char** argv)
{
    MallocHeap heap;
    return IdxTool::Run(argc, argv);
}
