/*
 * Makes each data block the registry asks for as a CeMemoryBlock.
 */
#include "platform/wince/CeBlockRegistry.h"

#include "platform/wince/CeMemoryBlock.h"

DataBlock* CeBlockRegistry::CreateBlock(u16 key, u32 size)
{
    return new CeMemoryBlock(key, size);
}
