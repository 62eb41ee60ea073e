#pragma once

// A stream over one file of the host (POSIX) file system, for the tools and tests. The stream owns
// its descriptor and closes it when deleted.

#include "foundation/Types.h"
#include "foundation/streams/IOStream.h"

class HostFile : public IOStream
{
public:
    enum class Mode
    {
        Read,
        Write,
        ReadWrite
    };

    // Opening follows the framework's native rules: reading needs an existing file; writing creates
    // or empties the file with the create flag and needs an existing one without it; reading and
    // writing creates or empties with the flag and opens or creates without it. Null on failure,
    // and for anything but a regular file (a FIFO, a device or a folder), which is never waited on.
    static HostFile* Open(const char* path, Mode mode, bool create);

    // Takes ownership of an open descriptor.
    explicit HostFile(int descriptor);
    ~HostFile() override;

    void Seek(i32 offset, int origin) override;
    // At most 0xFFFFFFFF: a larger file reads as that size (FullSize has the whole of it).
    u32 Size() const override;
    u64 FullSize() const;
    u32 Tell() const override;
    u32 Read(void* buffer, u32 count) override;
    u32 Write(const void* buffer, u32 count) override;
    void Truncate() override;
    // fsync: the file's bytes and size reach the disk.
    [[nodiscard]] bool Flush() override;

    // Closes the descriptor, reporting whether everything written reached the file system.
    [[nodiscard]] bool Close();

    // fsync of the folder that holds the path, so that a rename or a new name in it reaches the
    // disk as well; false when the folder cannot be opened or synced.
    static bool SyncFolderOf(const char* path);

private:
    int descriptor;
};
