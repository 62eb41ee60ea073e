#pragma once

// A folder of a HostFileSystem: it reads its own contents from the host when it is made.

#include "foundation/Types.h"
#include "foundation/files/Directory.h"

class HostFileSystem;

class HostDirectory : public Directory
{
public:
    explicit HostDirectory(HostFileSystem* fileSystem);
    // depth is the new folder's nesting below the root, which the scan bounds.
    HostDirectory(Directory* parent, const char* name, u8 depth);
};
