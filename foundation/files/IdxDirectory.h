#pragma once

// A folder of a block container (see IdxFileSystem.h for the format). Made while the header is
// read, a folder reads its own entries up to the tag that ends it; made by NewFolder, it starts
// empty.

#include "foundation/Types.h"
#include "foundation/files/Directory.h"

class IdxFileSystem;

class IdxDirectory : public Directory
{
public:
    // The root; reads the root's entries when read is set.
    IdxDirectory(IdxFileSystem* fileSystem, bool read);
    // A subfolder appended to parent; reads its entries when read is set, depth being its nesting
    // below the root, which the reader bounds.
    IdxDirectory(Directory* parent, const char* name, bool read, u8 depth);

    // False when reading this folder's entries stopped at damaged or missing bytes.
    bool IsReadComplete() const { return readComplete; }

private:
    bool readComplete = true;
};
