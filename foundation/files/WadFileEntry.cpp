#include "foundation/files/WadFileEntry.h"

#include "foundation/files/WadFileSystem.h"
#include "foundation/streams/WindowStream.h"

WadFileEntry::WadFileEntry(Directory* directory, const char* name, u32 size, u32 dataOffset, u32 time)
    : FileEntry(directory, KeptName{name}, size), dataOffset(dataOffset), time(time)
{
}

u32 WadFileEntry::Time() const
{
    return time;
}

InStream* WadFileEntry::OpenRead() const
{
    // Only files of an archive's tree are WadFileEntry objects, so the file system is the archive's.
    WadFileSystem* fileSystem = static_cast<WadFileSystem*>(GetFileSystem());
    if (!fileSystem || !fileSystem->Archive())
        return nullptr;
    return new WindowStream(*fileSystem->Archive(), dataOffset, Size());
}

void WadFileEntry::Replace(u32 newSize, u32 newDataOffset, u32 newTime)
{
    SetSize(newSize);
    dataOffset = newDataOffset;
    time = newTime;
}
