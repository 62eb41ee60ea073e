#include "world/map/RegionSet.h"

#include "foundation/files/FileEntry.h"
#include "foundation/streams/InStream.h"

RegionSet::RegionSet() = default;

RegionSet::RegionSet(FileEntry* entry)
{
    InStream* stream = entry ? entry->OpenRead() : nullptr;
    if (!stream)
        return;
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
