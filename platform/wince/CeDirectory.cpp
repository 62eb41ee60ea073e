#include "platform/wince/CeDirectory.h"

#include "platform/wince/CeFileSystem.h"

CeDirectory::CeDirectory(CeFileSystem* fileSystem) : Directory(fileSystem)
{
    fileSystem->Scan(this, 0);
}

CeDirectory::CeDirectory(Directory* parent, const char* name, u8 depth) : Directory(parent, name)
{
    // A folder that could not join its parent is deleted by its maker; its contents do not matter.
    if (IsInTree())
        static_cast<CeFileSystem*>(GetFileSystem())->Scan(this, depth);
}
