/*
 * Creates a MallocHeap that lives while the media tool runs, then returns the tool's exit code.
 */
#include "foundation/memory/MallocHeap.h"
#include "tools/media/MediaTool.h"

int main(int argc, char** argv)
{
    MallocHeap heap;
    return MediaTool::Run(argc, argv);
}
