#include "platform/host/files/HostFile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

HostFile* HostFile::Open(const char* path, Mode mode, bool create)
{
    if (!path)
        return nullptr;
    int flags = O_CLOEXEC;
    switch (mode)
    {
    case Mode::Read:
        flags |= O_RDONLY;
        break;
    case Mode::Write:
        flags |= O_WRONLY | (create ? O_CREAT | O_TRUNC : 0);
        break;
    case Mode::ReadWrite:
        flags |= O_RDWR | O_CREAT | (create ? O_TRUNC : 0);
        break;
    }
    // A file made or emptied here is never reached through a symbolic link: a link planted at the
    // name (beside an output, where files are written before they are moved into place) would
    // otherwise send the bytes, or the emptying, to wherever it points.
    if (mode != Mode::Read)
        flags |= O_NOFOLLOW;
    // Without blocking: opening a FIFO (or a device) could otherwise wait for ever for its other
    // end. Only regular files are kept, and they are then read and written blocking as usual.
    int descriptor = open(path, flags | O_NONBLOCK, 0666);
    if (descriptor < 0)
        return nullptr;
    struct stat info;
    int status = fcntl(descriptor, F_GETFL);
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || status < 0 ||
        fcntl(descriptor, F_SETFL, status & ~O_NONBLOCK) != 0)
    {
        close(descriptor);
        return nullptr;
    }
    return new HostFile(descriptor);
}

HostFile::HostFile(int descriptor) : descriptor(descriptor) {}

HostFile::~HostFile()
{
    if (descriptor >= 0)
        close(descriptor);
}

bool HostFile::Close()
{
    if (descriptor < 0)
        return false;
    int result = close(descriptor);
    descriptor = -1;
    return result == 0;
}

void HostFile::Seek(i32 offset, int origin)
{
    int whence;
    switch (origin)
    {
    case 0:
        whence = SEEK_SET;
        break;
    case 1:
        whence = SEEK_CUR;
        break;
    case 2:
        whence = SEEK_END;
        break;
    default:
        return;
    }
    if (descriptor >= 0)
        lseek(descriptor, offset, whence);
}

namespace
{
// Streams count in 32 bits: a larger host size or position reads as the largest, never as its low
// 32 bits.
u32 Saturated(off_t value)
{
    if (value < 0)
        return 0;
    return static_cast<unsigned long long>(value) > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<u32>(value);
}
} // namespace

u32 HostFile::Size() const
{
    struct stat info;
    if (descriptor < 0 || fstat(descriptor, &info) != 0)
        return 0;
    return Saturated(info.st_size);
}

u64 HostFile::FullSize() const
{
    struct stat info;
    if (descriptor < 0 || fstat(descriptor, &info) != 0 || info.st_size < 0)
        return 0;
    return static_cast<u64>(info.st_size);
}

u32 HostFile::Tell() const
{
    if (descriptor < 0)
        return 0;
    return Saturated(lseek(descriptor, 0, SEEK_CUR));
}

u32 HostFile::Read(void* buffer, u32 count)
{
    u32 done = 0;
    while (descriptor >= 0 && done < count)
    {
        ssize_t got = read(descriptor, static_cast<char*>(buffer) + done, count - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += static_cast<u32>(got);
    }
    return done;
}

u32 HostFile::Write(const void* buffer, u32 count)
{
    u32 done = 0;
    while (descriptor >= 0 && done < count)
    {
        ssize_t put = write(descriptor, static_cast<const char*>(buffer) + done, count - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            break;
        done += static_cast<u32>(put);
    }
    if (done < count)
        MarkWriteFailed();
    return done;
}

bool HostFile::Flush()
{
    return descriptor >= 0 && fsync(descriptor) == 0;
}

bool HostFile::SyncFolderOf(const char* path)
{
    if (!path)
        return false;
    std::string folder(path);
    size_t slash = folder.rfind('/');
    folder = slash == std::string::npos ? "." : slash == 0 ? "/" : folder.substr(0, slash);
    int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0)
        return false;
    bool synced = fsync(handle) == 0;
    return close(handle) == 0 && synced;
}

void HostFile::Truncate()
{
    if (descriptor < 0)
        return;
    off_t position = lseek(descriptor, 0, SEEK_CUR);
    if (position < 0 || ftruncate(descriptor, position) != 0)
        MarkWriteFailed();
}
