#include "world/map/RegionSet.h"

#include "foundation/files/FileEntry.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/MemoryStream.h"

RegionSet::RegionSet() = default;

RegionSet::RegionSet(FileEntry* entry)
{
    InStream* stream = entry ? entry->OpenRead() : nullptr;
    if (!stream)
        return;
    // The whole file in one read, so that its many small fields cost no call to the file each (an
    // archive member's stream seeks the archive before every read). A file too large to be held
    // at once is read from its stream as it stands.
    u32 size = stream->Remaining();
    MemoryStream bytes;
    if (size > 0 && bytes.SetCapacity(size))
    {
        u32 got = 0;
        while (got < size)
        {
            u32 read = stream->Read(bytes.Data() + got, size - got);
            if (read == 0)
                break;
            got += read;
        }
        bytes.SetSize(got);
        delete stream;
        Read(bytes);
        return;
    }
    Read(*stream);
    delete stream;
}

RegionSet::RegionSet(InStream& stream)
{
    Read(stream);
}

bool RegionSet::Read(InStream& stream)
{
    regions.DeleteAll();
    totalArea = 0;
    u16 count = stream.ReadU16();
    if (stream.ReadFailed())
        return false;
    for (u16 i = 0; i < count; ++i)
    {
        RegionShape* region = new RegionShape;
        if (!region->Read(stream))
        {
            delete region;
            return false;
        }
        if (!regions.Adopt(region))
            return false;
        totalArea += region->GetArea();
    }
    return true;
}

RegionShape* RegionSet::Find(const char* id) const
{
    if (!id)
        return nullptr;
    for (RegionShape* region : regions)
        if (region->GetId().Equals(id))
            return region;
    return nullptr;
}
