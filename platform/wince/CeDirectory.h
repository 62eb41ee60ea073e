#pragma once

// A folder of a CeFileSystem: it reads its own contents from the device when it is made.

#include "foundation/Types.h"
#include "foundation/files/Directory.h"

class CeFileSystem;

class CeDirectory : public Directory
{
public:
    // The root of the file system.
    explicit CeDirectory(CeFileSystem* fileSystem);
    // A subfolder; depth is its nesting below the root, which the scan bounds.
    CeDirectory(Directory* parent, const char* name, u8 depth);
};
