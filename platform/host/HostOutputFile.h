#pragma once

// A file the host writes whole for the user (a screenshot, a sound capture): the bytes go to
// "path.part" beside it, and only a complete write replaces the file, by a rename. Whatever fails on
// the way (opening, writing, closing) leaves the file as it was and no ".part" behind.

#include <cstdio>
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
    std::string path;
    std::string temporary;
    std::FILE* file = nullptr;
};
