#include "foundation/files/IdxDirectory.h"

#include "foundation/files/IdxFileSystem.h"

IdxDirectory::IdxDirectory(IdxFileSystem* fileSystem, bool read) : Directory(fileSystem)
{
    if (read)
        readComplete = fileSystem->ReadEntries(this, 0);
}

IdxDirectory::IdxDirectory(Directory* parent, const char* name, bool read, u8 depth) : Directory(parent, name)
{
    // Only a folder of a container's tree is made this way, so the file system is the container's.
    if (!IsInTree())
        readComplete = false;
    else if (read)
        readComplete = static_cast<IdxFileSystem*>(GetFileSystem())->ReadEntries(this, depth);
}
