#pragma once

// The world that the game-side fuzz targets load their bytes against: a heap, a block registry, a
// library holding one rules document, an object store and the World built from the library. It
// lives for the whole fuzz run.

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/MemoryStream.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"

#include <cstring>

struct WorldFuzzFixture
{
    explicit WorldFuzzFixture(const char* rules)
    {
        MemoryStream stream;
        (void)stream.Write(rules, u32(std::strlen(rules)));
        stream.Rewind();
        library.AddDocument(new Document(stream));
        world = new World(&info);
    }

    MallocHeap heap;
    HeapDataBlockRegistry registry;
    Library library;
    ObjectStore store;
    WorldInfo info{nullptr, static_cast<const Node*>(nullptr)};
    World* world = nullptr;
};
