#include "platform/wince/CeMemoryBlock.h"

#include <cstdlib>

CeMemoryBlock::CeMemoryBlock(u16 key, u32 size) : DataBlock(key, size)
{
    if (size == 0)
        return;
    data = static_cast<u8*>(std::malloc(size));
    if (!data)
        this->size = 0;
}

CeMemoryBlock::~CeMemoryBlock()
{
    std::free(data);
}

bool CeMemoryBlock::SetSize(u32 newSize)
{
    if (newSize == 0)
    {
        std::free(data);
        data = nullptr;
        return DataBlock::SetSize(0);
    }
    if (newSize == size && data)
        return true;
    // The size changes only once the bytes are there: a failed reallocation leaves the block whole.
    auto* moved = static_cast<u8*>(std::realloc(data, newSize));
    if (!moved)
        return false;
    data = moved;
    return DataBlock::SetSize(newSize);
}
