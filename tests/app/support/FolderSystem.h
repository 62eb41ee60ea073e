#pragma once

#include "platform/host/files/HostFileSystem.h"
#include "tests/foundation/support/FakeSystem.h"

#include <string>
#include <utility>

// A system whose program folder is the test's own.
class FolderSystem : public FakeSystem
{
public:
    explicit FolderSystem(std::string folder) : folder(std::move(folder)) {}
    FileSystem* ProgramDirectory(u32 index) override
    {
        return index == 0 ? new HostFileSystem(folder.c_str()) : nullptr;
    }

private:
    std::string folder;
};
