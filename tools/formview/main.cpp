#include "foundation/memory/MallocHeap.h"
#include "tools/formview/FormviewTool.h"

int main(int argc, char** argv)
{
    MallocHeap heap;
    return FormviewTool::Run(argc, argv);
}
