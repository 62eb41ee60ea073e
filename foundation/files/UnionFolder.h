#pragma once

// A folder of the union tree: named like the member folder it was first made from, it holds the
// merged contents and keeps no link to any member folder.

#include "foundation/files/Directory.h"

class UnionFolder : public Directory
{
public:
    explicit UnionFolder(FileSystem* fileSystem) : Directory(fileSystem) {}
    UnionFolder(Directory* parent, const char* name) : Directory(parent, name) {}
};
