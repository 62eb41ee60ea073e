#include "world/map/RegionSet.h"

#include "foundation/files/FileEntry.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/MemoryStream.h"

#include <algorithm>
#include <cstring>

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
    byId.Release();
    regions.DeleteAll();
    totalArea = 0;
    u16 count = stream.ReadU16();
    if (stream.ReadFailed())
        return false;
    bool complete = true;
    for (u16 i = 0; i < count && complete; ++i)
    {
        RegionShape* region = new RegionShape;
        if (!region->Read(stream))
        {
            delete region;
            complete = false;
        }
        else if (!regions.Adopt(region))
            complete = false;
        else
            totalArea += region->GetArea();
    }
    SortById();
    return complete;
}

namespace
{
// A region without id sorts as the empty text and is found by none.
const char* IdText(const void* region)
{
    const char* id = static_cast<const RegionShape*>(region)->GetId().CStr();
    return id ? id : "";
}
} // namespace

void RegionSet::SortById()
{
    // Without the room for the order every lookup walks the list.
    if (!byId.Reserve(regions.Count()))
        return;
    for (RegionShape* region : regions)
        byId.Append(region);
    void** items = byId.Items();
    std::stable_sort(items, items + byId.Count(),
                     [](const void* a, const void* b) { return std::strcmp(IdText(a), IdText(b)) < 0; });
}

RegionShape* RegionSet::Find(const char* id) const
{
    if (!id)
        return nullptr;
    if (byId.Count() != regions.Count())
    {
        for (RegionShape* region : regions)
            if (region->GetId().Equals(id))
                return region;
        return nullptr;
    }
    // Equal ids lie together in file order; a region without id sorts among the empty ones but
    // matches no text.
    void** items = byId.Items();
    void** end = items + byId.Count();
    void** found = std::lower_bound(items, end, id,
                                    [](const void* region, const char* text)
                                    { return std::strcmp(IdText(region), text) < 0; });
    for (; found != end && std::strcmp(IdText(*found), id) == 0; ++found)
        if (static_cast<RegionShape*>(*found)->GetId().Equals(id))
            return static_cast<RegionShape*>(*found);
    return nullptr;
}
