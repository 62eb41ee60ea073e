/*
 * Reads one region of the outline file into its fields and two registry blocks, and answers point,
 * span and hit-test queries by decoding those blocks on each call rather than unpacking them into
 * arrays. Read starts with Reset and ends with it on any failure, so a region is either wholly
 * read or empty.
 */
#include "world/map/RegionShape.h"

#include "foundation/memory/DataBlock.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/streams/InStream.h"

namespace
{
constexpr u32 PointBytes = 4;
constexpr u32 SpanBytes = 6;

// Assembles the value from two bytes, low byte first, whatever the host's byte order; going
// through u16 keeps the sign, so bytes FF FF give -1.
i16 ReadI16At(const DataBlock* block, u32 offset)
{
    const u8* bytes = block->Data() + offset;
    return static_cast<i16>(static_cast<u16>(bytes[0] | (bytes[1] << 8)));
}

// A block of `size` bytes filled from the stream; null for 0 bytes. `ok` turns false when the
// stream or the registry cannot supply the block.
DataBlock* ReadBlock(InStream& stream, u32 size, bool& ok)
{
    // Once ok is false no later block is tried, so Read can pass the flag through both blocks and
    // test it once.
    if (size == 0 || !ok)
        return nullptr;
    DataBlockRegistry* registry = DataBlockRegistry::Current();
    // Checking the bytes left before Add keeps a count in the file from allocating more than the
    // stream could fill.
    if (!registry || stream.Remaining() < size)
    {
        ok = false;
        return nullptr;
    }
    DataBlock* block = registry->Add(size);
    if (!block || block->Size() < size || !stream.ReadExact(block->Data(), size))
    {
        if (block)
            block->Release();
        ok = false;
        return nullptr;
    }
    return block;
}
} // namespace

RegionShape::RegionShape() = default;

RegionShape::~RegionShape()
{
    Reset();
}

// Puts the region back into what the constructor makes; used before a read, after a failed one and
// on destruction.
void RegionShape::Reset()
{
    if (points)
        points->Release();
    if (spans)
        spans->Release();
    points = nullptr;
    spans = nullptr;
    id.Clear();
    pointCount = 0;
    spanCount = 0;
    area = 0;
    bounds.Clear();
    labelPosition.Set(0, 0);
    fortressPosition.Set(0, 0);
}

bool RegionShape::Read(InStream& stream)
{
    Reset();
    stream.ReadString(id);
    bounds.Read(stream);
    bool ok = !stream.ReadFailed();

    pointCount = ok ? stream.ReadU16() : 0;
    ok = ok && !stream.ReadFailed();
    // The product fits u32: at most 65535 points of 4 bytes each.
    points = ReadBlock(stream, pointCount * PointBytes, ok);

    spanCount = ok ? stream.ReadU16() : 0;
    ok = ok && !stream.ReadFailed();
    spans = ReadBlock(stream, spanCount * SpanBytes, ok);

    if (ok)
    {
        labelPosition.Read(stream);
        fortressPosition.Read(stream);
        ok = !stream.ReadFailed();
    }
    if (!ok)
    {
        Reset();
        return false;
    }

    // A span whose last column lies before its first covers nothing in the hit test, so it adds
    // nothing to the area either (the difference would otherwise wrap the unsigned sum).
    for (u16 i = 0; i < spanCount; ++i)
    {
        // The width is last minus first, taken in 32 bits: a span from column 10 to column 14 adds
        // 4.
        i32 width =
            static_cast<i32>(ReadI16At(spans, i * SpanBytes + 4)) - ReadI16At(spans, i * SpanBytes + 2);
        if (width > 0)
            area += static_cast<u32>(width);
    }
    return true;
}

Point RegionShape::GetPoint(u16 index) const
{
    if (index >= pointCount || !points)
        return Point(0, 0);
    return Point(ReadI16At(points, index * PointBytes), ReadI16At(points, index * PointBytes + 2));
}

bool RegionShape::GetSpan(u16 index, i16& row, i16& first, i16& last) const
{
    if (index >= spanCount || !spans)
        return false;
    u32 offset = index * SpanBytes;
    row = ReadI16At(spans, offset);
    first = ReadI16At(spans, offset + 2);
    last = ReadI16At(spans, offset + 4);
    return true;
}

bool RegionShape::ContainsPoint(i16 x, i16 y) const
{
    // The bounds test turns away most points before the spans are walked one by one.
    if (!bounds.Contains(Point(x, y)))
        return false;
    for (u16 i = 0; i < spanCount; ++i)
    {
        i16 row = 0;
        i16 first = 0;
        i16 last = 0;
        GetSpan(i, row, first, last);
        if (row == y && first <= x && x <= last)
            return true;
    }
    return false;
}
