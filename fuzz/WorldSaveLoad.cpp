// Feeds arbitrary bytes to the stored forms of the world's values as a save would hold them:
// stocks, product stocks, armies, skills, a market, a score and a relation. None may read past its
// entries or the stream, whatever the counts say.

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/MemoryStream.h"
#include "world/diplomacy/Relation.h"
#include "world/economy/Market.h"
#include "world/economy/ProductStock.h"
#include "world/military/Army.h"
#include "world/people/ScoreRecord.h"
#include "world/people/Skills.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace
{

const char* const Rules = R"(
Entities {
    Stock { Gold; Wood; Food; }
    Production { Forest : Wood; Farm : Food; }
    Skills { Combat; Spy; Diplomacy; Trade; Construction; }
    Military { Knight { Cost { Gold (5); } Speed (2); } Elite { Speed (1); } }
    Diplomacy { War { Rating (0, 40); } Alliance { Rating (60, 100); } }
}
)";

struct Fixture
{
    Fixture()
    {
        MemoryStream stream;
        (void)stream.Write(Rules, u32(std::strlen(Rules)));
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    MemoryStream stream;
    if (size > 0 && stream.Write(data, u32(size)) != size)
        return 0;
    stream.Rewind();
    Stock stock;
    (void)stock.Load(stream);
    ProductStock production;
    (void)production.Load(stream);
    Army army;
    (void)army.Load(stream);
    Skills skills;
    (void)skills.Load(stream);
    Market market(nullptr);
    (void)market.Load(stream);
    ScoreRecord score;
    score.Read(stream);
    Relation relation(1, Persistent::LoadTag{});
    relation.Load(stream);
    return 0;
}
