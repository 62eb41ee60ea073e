/*
 * Runs FormviewTool under the program name "formview", with a MallocHeap alive throughout.
 */
#include "foundation/ProgramName.h"
#include "foundation/memory/MallocHeap.h"
#include "tools/formview/FormviewTool.h"

int main(int argc, char** argv)
{
    ProgramName::Set("formview");
    MallocHeap heap;
    return FormviewTool::Run(argc, argv);
}
