#include "foundation/files/WadDirectory.h"

#include "foundation/files/WadFileSystem.h"

#include <utility>

WadDirectory::WadDirectory(WadFileSystem* fileSystem) : Directory(fileSystem)
{
    readComplete = fileSystem->ReadEntries(this, 0);
}

WadDirectory::WadDirectory(Directory* parent, String&& name, u8 depth) : Directory(parent, std::move(name))
{
    // Only a folder of an archive's tree is made this way, so the file system is the archive's.
    if (IsInTree())
        readComplete = static_cast<WadFileSystem*>(GetFileSystem())->ReadEntries(this, depth);
    else
        readComplete = false;
}
