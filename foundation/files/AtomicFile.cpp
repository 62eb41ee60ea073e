#include "foundation/files/AtomicFile.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/streams/OutStream.h"

#include <cstring>

namespace
{
const char* const SideSuffix = ".new";
const char* const OldSuffix = ".old";
} // namespace

bool AtomicFile::MakeNames(const char* name, String& target, String& side, String& old)
{
    if (!name || !*name || std::strchr(name, '/'))
        return false;
    target.Assign(name);
    side.Assign(name);
    side.Append(SideSuffix);
    old.Assign(name);
    old.Append(OldSuffix);
    return target.CStr() && side.CStr() && old.CStr() && side.Length() > target.Length() &&
           old.Length() > target.Length();
}

AtomicFile::AtomicFile(Directory& folder, const char* name) : folder(folder)
{
    usable = MakeNames(name, target, side, old);
    if (usable)
        (void)Settle(folder, name);
}

AtomicFile::~AtomicFile()
{
    delete stream;
    if (sideFile)
        (void)sideFile->Delete();
}

FileEntry* AtomicFile::SideFile()
{
    if (usable && !sideFile)
        sideFile = folder.CreateFile(side.CStr(), 0);
    return sideFile;
}

OutStream* AtomicFile::Stream()
{
    if (!stream && SideFile())
        stream = sideFile->OpenWrite(true);
    return stream;
}

bool AtomicFile::Commit()
{
    if (!sideFile)
        return false;
    // The side file reaches storage whole before the previous file is touched. A caller that
    // wrote it through streams of its own has closed them; flushing a new stream over the same
    // file writes out what they left in the device's buffers.
    OutStream* out = stream;
    stream = nullptr;
    if (!out)
        out = sideFile->OpenWrite(false);
    bool flushed = out && !out->WriteFailed() && out->Flush();
    delete out;
    if (!flushed)
        return false;

    FileEntry* previous = folder.FileNamed(target.CStr());
    if (previous && !previous->Rename(old.CStr()))
        return false;
    if (!sideFile->Rename(target.CStr()))
    {
        // Back to where the write began. Should even that fail, the whole new file stays under
        // its side name, where Settle finds it.
        if (previous && !previous->Rename(target.CStr()))
            sideFile = nullptr;
        return false;
    }
    sideFile = nullptr;
    // Settle takes the file's own name first, so an old file that cannot go now goes later.
    if (previous)
        (void)previous->Delete();
    return true;
}

bool AtomicFile::Write(Directory& folder, const char* name, const void* bytes, u32 size)
{
    AtomicFile file(folder, name);
    OutStream* out = file.Stream();
    if (!out || (size > 0 && !out->WriteBytes(bytes, size)))
        return false;
    return file.Commit();
}

FileEntry* AtomicFile::Settle(Directory& folder, const char* name)
{
    String target;
    String side;
    String old;
    if (!MakeNames(name, target, side, old))
        return nullptr;
    FileEntry* file = folder.FileNamed(target.CStr());
    FileEntry* sideFile = folder.FileNamed(side.CStr());
    FileEntry* oldFile = folder.FileNamed(old.CStr());
    if (!file && oldFile)
    {
        // Stopped between the two moves: the side file was whole before the old one stepped aside.
        FileEntry* kept = sideFile ? sideFile : oldFile;
        if (!kept->Rename(target.CStr()))
            return kept;
        file = kept;
        (kept == sideFile ? sideFile : oldFile) = nullptr;
    }
    // Whatever is left beside the file is a leftover: a side file that never took the name (and
    // may be partial), an old file that a finished write could not delete.
    if (sideFile)
        (void)sideFile->Delete();
    if (oldFile)
        (void)oldFile->Delete();
    return file;
}
