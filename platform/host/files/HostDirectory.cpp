#include "platform/host/files/HostDirectory.h"

#include "platform/host/files/HostFileSystem.h"

HostDirectory::HostDirectory(HostFileSystem* fileSystem) : Directory(fileSystem)
{
    fileSystem->Scan(this, 0);
}

HostDirectory::HostDirectory(Directory* parent, const char* name, u8 depth) : Directory(parent, name)
{
    // Only folders of a host tree are made this way, so the file system is the host's.
    if (IsInTree())
        static_cast<HostFileSystem*>(GetFileSystem())->Scan(this, depth);
}
