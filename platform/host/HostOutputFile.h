#pragma once

// A file the host writes whole for the user (a screenshot, a sound capture). The bytes go to a side
// file beside it through AtomicFile, and only a complete write, flushed to the disk, takes the
// file's place. Whatever fails on the way (opening, writing, closing, moving) leaves the previous
// file or the whole new one, and no side file behind.

#include "foundation/files/AtomicFile.h"
#include "platform/host/files/HostFileSystem.h"
#include "platform/host/files/PrivateHeap.h"

#include <cstdio>
#include <memory>
#include <string>

class HostOutputFile
{
public:
    explicit HostOutputFile(const std::string& path);
    ~HostOutputFile();

    HostOutputFile(const HostOutputFile&) = delete;
    HostOutputFile& operator=(const HostOutputFile&) = delete;

    // Where to write; null when the file could not be opened.
    std::FILE* File() const { return file; }
    // Closes the file and puts it in place; false when any write failed or it could not be placed.
    bool Commit();

private:
    // The file layer's buffers come from the host's own heap (first made, last gone).
    PrivateHeap heap;
    std::unique_ptr<HostFileSystem> folder;
    std::unique_ptr<AtomicFile> output;
    std::FILE* file = nullptr;
};
