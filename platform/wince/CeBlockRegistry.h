#pragma once

// The block registry of the device: it makes CeMemoryBlocks. The system object makes it at start-up
// (which installs it as the block registry) and deletes it at the end.

#include "foundation/memory/DataBlockRegistry.h"

class CeBlockRegistry : public DataBlockRegistry
{
public:
    DataBlock* CreateBlock(u16 key, u32 size) override;
};
