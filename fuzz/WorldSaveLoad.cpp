// Feeds arbitrary bytes to the stored forms of the world's values as a save would hold them:
// stocks, product stocks, armies, skills, a market, a score and a relation. None may read past its
// entries or the stream, whatever the counts say.

#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/WorldFuzzFixture.h"
#include "world/diplomacy/Relation.h"
#include "world/economy/Market.h"
#include "world/economy/ProductStock.h"
#include "world/military/Army.h"
#include "world/people/ScoreRecord.h"
#include "world/people/Skills.h"
#include "world/rules/World.h"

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

struct Fixture : WorldFuzzFixture
{
    Fixture() : WorldFuzzFixture(Rules) {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    MemoryStream stream;
    if (!FillInput(stream, data, size))
        return 0;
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
