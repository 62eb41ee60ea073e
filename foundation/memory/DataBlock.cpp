/*
 * Byte-block plumbing. The block tells the current registry when it is resized or destroyed, and
 * it clips every Get and Put to its size. It counts references and locks, so subclasses that hold
 * memory can act on the first lock and the last unlock.
 */
#include "foundation/memory/DataBlock.h"

#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

#include <cstring>

DataBlock::DataBlock(u16 key, u32 size) : key(key), size(size) {}

DataBlock::~DataBlock()
{
    if (DataBlockRegistry* registry = DataBlockRegistry::Current())
        registry->Forget(this);
}

void DataBlock::Read(InStream& stream)
{
    if (stream.ReadAll(*this) < size)
        stream.MarkReadFailed();
}

void DataBlock::Write(OutStream& stream) const
{
    if (data)
        stream.WriteBytes(data, size);
}

bool DataBlock::SetSize(u32 newSize)
{
    // The registry is told before size changes, so it still sees the old size and moves its total
    // by the difference.
    if (DataBlockRegistry* registry = DataBlockRegistry::Current())
        registry->Resized(this, newSize);
    size = newSize;
    return true;
}

u32 DataBlock::Put(const void* source, u32 offset, u32 count)
{
    if (!data || offset >= size)
        return 0;
    // Clipped to the bytes left: size 10, offset 8 and count 5 copies 2 bytes.
    if (count > size - offset)
        count = size - offset;
    if (count > 0)
        std::memcpy(data + offset, source, count);
    return count;
}

void DataBlock::OnFirstLock() {}

void DataBlock::OnLastUnlock() {}

u8 DataBlock::AddRef()
{
    return refCount++;
}

void DataBlock::Release()
{
    if (--refCount == 0)
        delete this;
}

void* DataBlock::Lock()
{
    // Only the step from 0 to 1 calls the hook; nested locks only add to the count.
    if (lockCount++ == 0)
        OnFirstLock();
    return data;
}

void DataBlock::Unlock()
{
    if (--lockCount == 0)
        OnLastUnlock();
}

u32 DataBlock::Get(void* destination, u32 offset, u32 count) const
{
    if (!data || offset >= size)
        return 0;
    if (count > size - offset)
        count = size - offset;
    if (count > 0)
        std::memcpy(destination, data + offset, count);
    return count;
}

u32 DataBlock::CopyTo(void* destination) const
{
    return Get(destination, 0, size);
}

u32 DataBlock::CopyFrom(const void* source)
{
    return Put(source, 0, size);
}
