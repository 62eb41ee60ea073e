/*
 * Wraps MemoryFileSystem so that every call which changes storage first passes through Step, one
 * shared counter. Streams opened for writing are wrapped in FaultyStream, whose writes and flushes
 * consume steps from the same counter. Arm sets which step fails and restarts the count, so step
 * numbers are counted from the moment of arming. Restarted walks the tree through CopyFiles,
 * copying each file's stored bytes into a fresh file system.
 */
#include "tests/foundation/support/FaultyFileSystem.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/streams/IOStream.h"

namespace
{
// A stream whose writes and flushes are steps of its file system.
class FaultyStream : public IOStream
{
public:
    FaultyStream(FaultyFileSystem& files, IOStream* inner) : files(files), inner(inner) {}
    ~FaultyStream() override { delete inner; }

    u32 Write(const void* buffer, u32 count) override
    {
        // A failed step stores half of the bytes: a write of 10 stores 5. A write of 1 byte stores
        // none, and either case marks the stream as failed.
        u32 written = files.Step() ? count : count / 2;
        written = inner->Write(buffer, written);
        if (written < count)
            MarkWriteFailed();
        return written;
    }
    // The step is counted first, and the inner flush runs only when the step passes.
    bool Flush() override { return files.Step() && inner->Flush(); }
    u32 Read(void* buffer, u32 count) override { return inner->Read(buffer, count); }
    void Seek(i32 offset, int origin) override { inner->Seek(offset, origin); }
    u32 Size() const override { return inner->Size(); }
    u32 Tell() const override { return inner->Tell(); }

private:
    FaultyFileSystem& files;
    IOStream* inner;
};

void CopyFiles(const FaultyFileSystem& from, const Directory& folder, MemoryFileSystem& to)
{
    // Files with no path, or with no stored contents, are skipped. Subfolders are then copied
    // recursively.
    for (u16 i = 0; i < folder.FileCount(); ++i)
    {
        String path;
        folder.FileAt(i)->Path(path);
        const u8* data = nullptr;
        u32 size = 0;
        if (path.CStr() && from.Contents(path.CStr(), data, size))
            to.AddFile(path.CStr(), data, size);
    }
    for (u16 i = 0; i < folder.FolderCount(); ++i)
        CopyFiles(from, *folder.FolderAt(i), to);
}
} // namespace

void FaultyFileSystem::Arm(Fault kind, u32 at)
{
    fault = kind;
    faultAt = at;
    steps = 0;
    triggered = false;
}

bool FaultyFileSystem::Step()
{
    ++steps;
    // faultAt 0 means disarmed. With Failure armed at step 3, steps 1 and 2 pass, step 3 fails and
    // step 4 passes again. A Crash at step 3 fails step 3 and every step after it.
    if (faultAt == 0 || steps < faultAt || (fault == Fault::Failure && steps > faultAt))
        return true;
    triggered = true;
    return false;
}

OutStream* FaultyFileSystem::OpenWrite(const char* path, bool create)
{
    // Opening the file is itself a step. A failed open returns null before the memory file system
    // is touched.
    if (!Step())
        return nullptr;
    // The memory file system's streams read and write alike; only the opening rules differ.
    OutStream* opened = MemoryFileSystem::OpenWrite(path, create);
    // Only a stream that can also be read can be wrapped; any other stream is deleted and the open
    // fails.
    auto* inner = dynamic_cast<IOStream*>(opened);
    if (!inner)
    {
        delete opened;
        return nullptr;
    }
    return new FaultyStream(*this, inner);
}

IOStream* FaultyFileSystem::OpenReadWrite(const char* path, bool create)
{
    if (!Step())
        return nullptr;
    IOStream* inner = MemoryFileSystem::OpenReadWrite(path, create);
    return inner ? new FaultyStream(*this, inner) : nullptr;
}

bool FaultyFileSystem::MoveFile(const char* oldPath, const char* newPath)
{
    // The step is counted before the move, so a failed step leaves both paths as they were.
    return Step() && MemoryFileSystem::MoveFile(oldPath, newPath);
}

bool FaultyFileSystem::DeleteFile(const char* path)
{
    return Step() && MemoryFileSystem::DeleteFile(path);
}

std::unique_ptr<MemoryFileSystem> FaultyFileSystem::Restarted() const
{
    auto files = std::make_unique<MemoryFileSystem>();
    // Without a root, the new file system stays empty.
    if (Root())
        CopyFiles(*this, *Root(), *files);
    return files;
}

std::string FaultyFileSystem::Text(const char* path) const
{
    const u8* data = nullptr;
    u32 size = 0;
    if (!Contents(path, data, size))
        return "<none>";
    return std::string(reinterpret_cast<const char*>(data), size);
}
