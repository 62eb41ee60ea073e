#include "platform/host/files/HostFile.h"

#include <cerrno>
#include <fcntl.h>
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
    int descriptor = open(path, flags, 0666);
    if (descriptor < 0)
        return nullptr;
    struct stat info;
    if (fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode))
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

u32 HostFile::Size() const
{
    struct stat info;
    if (descriptor < 0 || fstat(descriptor, &info) != 0)
        return 0;
    return static_cast<u32>(info.st_size);
}

u32 HostFile::Tell() const
{
    if (descriptor < 0)
        return 0;
    off_t position = lseek(descriptor, 0, SEEK_CUR);
    return position < 0 ? 0 : static_cast<u32>(position);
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

void HostFile::Truncate()
{
    if (descriptor < 0)
        return;
    off_t position = lseek(descriptor, 0, SEEK_CUR);
    if (position < 0 || ftruncate(descriptor, position) != 0)
        MarkWriteFailed();
}
