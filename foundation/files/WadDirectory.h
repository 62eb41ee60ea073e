#pragma once

// A folder of an archive. A new subfolder reads its own entries from the archive when it is made,
// up to the tag that ends it (see WadFileSystem.h for the format).

#include "foundation/Types.h"
#include "foundation/files/Directory.h"

class WadFileSystem;

class WadDirectory : public Directory
{
public:
    explicit WadDirectory(WadFileSystem* fileSystem);
    // depth is the new folder's nesting below the root, which the reader bounds.
    WadDirectory(Directory* parent, String&& name, u8 depth);

    // False when reading this folder's entries stopped early.
    bool IsReadComplete() const { return readComplete; }

private:
    bool readComplete = true;
};
