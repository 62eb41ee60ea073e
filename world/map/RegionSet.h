#pragma once

// The outline of one map: the regions of its outline file in file order, and their total area.
//
// File format (little-endian): u16 region count N, then N regions in the stored form that
// RegionShape describes. The file is outside input. Reading stops at the first region the file
// cuts short, which is dropped; the regions before it stay. A missing file, or one that cannot be
// opened, gives an empty set. An empty set is a valid outline: every lookup finds nothing and the
// total area is 0 (the lands then take their defined share, see Land::GetAreaShare).

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerList.h"
#include "world/map/RegionShape.h"

class FileEntry;
class InStream;

class RegionSet
{
public:
    RegionSet();
    // Opens the file, reads it and deletes the stream; a null entry gives an empty set.
    explicit RegionSet(FileEntry* entry);
    explicit RegionSet(InStream& stream);

    RegionSet(const RegionSet&) = delete;
    RegionSet& operator=(const RegionSet&) = delete;

    // Replaces the regions by those of the stream. False when the stream ended inside the count or
    // a region (what was read before stays), or a region could not be kept.
    bool Read(InStream& stream);

    // The first region whose id equals the text exactly; null for a null text or no match.
    RegionShape* Find(const char* id) const;

    const ObjectList<RegionShape>& GetRegions() const { return regions; }
    u16 Count() const { return regions.Count(); }
    u32 GetTotalArea() const { return totalArea; }

private:
    // Orders byId after a Read: the regions by id, equal ids in file order, so that Find answers
    // each land of a restored game by halving rather than by a walk over the map.
    void SortById();

    ObjectList<RegionShape> regions;
    PointerList byId;
    u32 totalArea = 0;
};
