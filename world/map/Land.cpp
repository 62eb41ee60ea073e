/*
 * Builds lands either from a lands-document record or from a save stream. It derives default
 * populations from the land's area share of the map totals and keeps the production quantity and
 * income in step with the population, the production level and the fortress. Saving writes the
 * object data (texts, fixed runs, lists) and the links in separate passes. The link pass,
 * LoadReferences, refuses fortress links that would give one fortress two owners and drops empty
 * neighbour slots.
 */
#include "world/map/Land.h"

#include "foundation/datatree/Node.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/KeyText.h"
#include "world/battlefield/Scenery.h"
#include "world/economy/Product.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Map.h"
#include "world/map/RegionSet.h"
#include "world/people/Nation.h"
#include "world/players/Player.h"
#include "world/rules/GameScreens.h"
#include "world/rules/NodeValues.h"
#include "world/rules/World.h"

namespace
{
// Saturates instead of truncating, so 70000 becomes 0xFFFF.
u16 ToU16(u64 value)
{
    return value > 0xFFFF ? 0xFFFF : static_cast<u16>(value);
}

// The population a land of this share gets of a map total.
u16 ShareOf(i16 share, u32 total, u16 landsCount)
{
    if (share <= 0 || landsCount == 0)
        return 0;
    // The total is divided by the land count before the division by 100. For example, share 150,
    // total 100000 and 10 lands give 15000.
    return ToU16(static_cast<u64>(share) * total / landsCount / 100);
}

RegionShape* FindOutline(const char* id)
{
    // Null when there is no current map or the map has no outline loaded.
    Map* map = Map::Current();
    RegionSet* outline = map ? map->GetOutline() : nullptr;
    return outline ? outline->Find(id) : nullptr;
}

const char* IdOf(const Entity* entity)
{
    return entity ? entity->GetId() : nullptr;
}
} // namespace

Land::Land(const Node* record) : Persistent("Land")
{
    World* world = World::Current();
    Map* map = Map::Current();
    if (!record)
        return;
    id = record->GetName();
    name = ChildText(record, "Name");
    outline = FindOutline(id.CStr());
    const char* full = ChildText(record, "FullName");
    // Without a FullName child, the full name is the short name.
    fullName = full ? full : name.CStr();
    nation = world ? world->FindNation(ChildText(record, "Nation")) : nullptr;

    // GetAreaShare reads the outline, so the outline must already be found.
    i16 share = GetAreaShare();
    u16 landsCount = map ? map->GetLandsCount() : 0;
    // An explicit Population or MaxPopulation child replaces the area-share default.
    population = ToCount(
        ChildInteger(record, "Population", ShareOf(share, map ? map->GetPopulation() : 0, landsCount)));
    maxPopulation = ToCount(
        ChildInteger(record, "MaxPopulation", ShareOf(share, map ? map->GetMaxPopulation() : 0, landsCount)));
    // Without a current map the upsurge defaults to 2.
    upsurge = static_cast<u8>(ChildInteger(record, "Upsurge", map ? map->GetUpsurge() : 2));
    const char* sceneryName = ChildText(record, "Scenery");
    if (world)
        scenery = sceneryName ? world->FindScenery(sceneryName) : world->GetDefaultScenery();

    const char* fortressId = ChildText(record, "Fortress");
    Blueprint* blueprint = (world && fortressId) ? world->FindBlueprint(fortressId) : nullptr;
    // This builds a complete fortress with a moat, but only when the outline has a fortress site.
    if (blueprint)
        BuildFortress(blueprint, true, true);

    const Node* productionNode = record->FindChild("Production");
    if (productionNode && world)
    {
        // The product is looked up by the node's text first, then by the name of its first child.
        product = world->FindProduct(productionNode->GetText(0));
        if (!product && productionNode->ChildCount() > 0)
            product = world->FindProduct(productionNode->FirstChild()->GetName());
    }
    // Applies the default level to the product's production entry, if there is one, so the product
    // must be resolved first.
    SetProductionLevel(100);
    guard.ReadNode(record->FindChild("Guard"));
    // Income depends on the production's first entry and the fortress, so it is computed only
    // after both are set.
    UpdateIncome();
}

Land::Land(u32 objectId, LoadTag tag) : Persistent(objectId, tag) {}

Land::~Land()
{
    delete fortress;
}

u64 Land::ListsRoom()
{
    World* world = World::Current();
    if (!world)
        return 0;
    // One product entry for each world product, plus unit entries counted twice, once for the
    // guard and once for the recruits. This is evaluated while the members are built, before the
    // lists that use the block.
    return EntryArena::Room<ProductEntry>(world->GetProducts().Count()) +
           2 * EntryArena::Room<ArmyEntry>(world->GetUnitTypes().Count());
}

StockEntry* Land::ProductionEntry() const
{
    return product ? production.Find(product) : nullptr;
}

void Land::Load(InStream& stream)
{
    // The texts are about to change, so a stored form made by an earlier Save no longer matches.
    storedTexts.Forget();
    stream.ReadString(id);
    stream.ReadString(name);
    stream.ReadString(fullName);
    // Identifiers are read here but resolved only after the fixed fields, against the current
    // world.
    KeyText nationId(stream);
    KeyText sceneryId(stream);
    KeyText productId(stream);
    population = stream.ReadU16();
    maxPopulation = stream.ReadU16();
    recruited = stream.ReadU16();
    upsurge = stream.ReadU8();
    income = stream.ReadU16();
    productionLevel = stream.ReadU8();
    // Lists of other rules are refused by the lists themselves, which keep the stream in step.
    (void)production.Load(stream);
    (void)guard.Load(stream);
    (void)recruits.Load(stream);
    // The i8 distance travels as its u8 bit pattern, so -1 is stored as 0xFF and read back as -1.
    distance = static_cast<i8>(stream.ReadU8());
    passable = stream.ReadU8();
    rating = stream.ReadI16();

    World* world = World::Current();
    outline = FindOutline(id.CStr());
    nation = (world && !nationId.IsEmpty()) ? world->FindNation(nationId.CStr()) : nullptr;
    // An empty scenery id loads as no scenery; unlike the document constructor, it does not fall
    // back to the world default.
    scenery = (world && !sceneryId.IsEmpty()) ? world->FindScenery(sceneryId.CStr()) : nullptr;
    product = (world && !productId.IsEmpty()) ? world->FindProduct(productId.CStr()) : nullptr;
}

void Land::Save(OutStream& stream) const
{
    // The land's own texts change only in Load (which forgets the stored ones); the world's
    // identifiers point into its documents, and another product or scenery has other ones.
    storedTexts.Write(stream, {id.CStr(), name.CStr(), fullName.CStr(), IdOf(nation),
                               scenery ? scenery->GetName() : nullptr, IdOf(product)});
    // The 10 bytes are 2+2+2+1+2+1 for population, maximum, recruited, upsurge, income and level,
    // in the same order as Load reads them.
    stream.WriteRun(10,
                    [this](u8* at)
                    {
                        at = StoreU16(StoreU16(StoreU16(at, population), maxPopulation), recruited);
                        return StoreU8(StoreU16(StoreU8(at, upsurge), income), productionLevel);
                    });
    production.Save(stream);
    guard.Save(stream);
    recruits.Save(stream);
    // The 4 bytes are distance (1), passable (1) and rating (2), matching the reads at the end of
    // Load.
    stream.WriteRun(4, [this](u8* at)
                    { return StoreI16(StoreU8(StoreU8(at, static_cast<u8>(distance)), passable), rating); });
}

void Land::LoadReferences(InStream& stream)
{
    Fortress* linked = ReadReferenceAs<Fortress>(stream);
    // A land owns its fortress: an image that gives one fortress to two lands, or a fortress that
    // comes before its land, is refused, else it would be deleted twice.
    if (linked &&
        ((linked->GetHolder() && linked->GetHolder() != this) || !ObjectStore::MayOwn(this, linked)))
    {
        stream.MarkReadFailed();
        return;
    }
    // A different fortress replaces the current one, which the land owns and therefore deletes;
    // the same pointer is kept as it is.
    if (linked != fortress)
    {
        delete fortress;
        fortress = linked;
    }
    if (fortress)
        fortress->SetHolder(this);
    // The owner stays a plain Persistent here; nothing checks that it is a player.
    owner = ReadObjectReference(stream);
    neighbors.Read(stream);
    // Slots that name nothing, or no land, would be dereferenced by every walk over the neighbours.
    PointerList& items = neighbors.Items();
    // Walking backwards lets RemoveAt shift later slots without skipping any.
    for (u16 i = items.Count(); i > 0; --i)
        if (!items.At(static_cast<u16>(i - 1)))
            items.RemoveAt(static_cast<u16>(i - 1));
}

void Land::SaveReferences(OutStream& stream) const
{
    // Writes the fortress and owner references as two u32 values, in the order LoadReferences
    // reads them, before the neighbours.
    stream.WriteRun(8, [this](u8* at)
                    { return StoreU32(StoreU32(at, ReferenceTo(fortress)), ReferenceTo(owner)); });
    neighbors.Write(stream);
}

i16 Land::GetAreaShare() const
{
    Map* map = Map::Current();
    RegionSet* regions = map ? map->GetOutline() : nullptr;
    u16 landsCount = map ? map->GetLandsCount() : 0;
    u32 average = (regions && landsCount) ? regions->GetTotalArea() / landsCount : 0;
    if (!outline || average == 0)
        return 100;
    // For example, an area of 3000 against an average of 2000 gives 150; the result is capped at
    // 0x7FFF to fit i16.
    u64 share = static_cast<u64>(outline->GetArea()) * 100 / average;
    return share > 0x7FFF ? 0x7FFF : static_cast<i16>(share);
}

bool Land::HasFortressSite() const
{
    return outline && outline->HasFortressSite();
}

void Land::AddPopulation(i16 delta)
{
    if (delta == 0)
        return;
    // A loss larger than the population empties the land instead of wrapping; for example, 30 with
    // a delta of -50 gives 0.
    if (delta < 0 && -static_cast<i32>(delta) > population)
        population = 0;
    else
    {
        i32 grown = static_cast<i32>(population) + delta;
        // Gains stop at the maximum population; every change then recomputes the income.
        population = static_cast<u16>(grown > maxPopulation ? maxPopulation : grown);
    }
    UpdateIncome();
}

void Land::Grow()
{
    // A land above its maximum does not grow.
    if (upsurge == 0 || population > maxPopulation)
        return;
    // For example, a maximum of 20000, population 10000 and upsurge 2 give 200. At the maximum the
    // growth is raised to 1, and AddPopulation then clamps it away.
    u32 growth = static_cast<u32>(maxPopulation - population) * upsurge / 100;
    if (growth == 0)
        growth = 1;
    AddPopulation(static_cast<i16>(growth > 0x7FFF ? 0x7FFF : growth));
}

void Land::UpdateIncome()
{
    Map* map = Map::Current();
    // The average number of people per land on the current map; zero without a map or lands.
    u32 average = (map && map->GetLandsCount()) ? map->GetPopulation() / map->GetLandsCount() : 0;
    // A map whose population does not average one person per land is refused when it loads; a
    // land outside a loaded map has no share of it.
    u32 share = average ? ToU16(static_cast<u64>(population) * 100 / average) : 0;
    // The first production entry serves as the income product, whatever product the land produces.
    StockEntry* incomeEntry = production.At(0);
    Product* incomeProduct = incomeEntry ? static_cast<Product*>(incomeEntry->GetSupply()) : nullptr;
    // For example, an average quantity of 40 at a share of 150 yields 60. A fortress with a
    // blueprint then scales this by its taxes factor times its integrity over 100.
    u32 yield = incomeProduct ? static_cast<u32>(incomeProduct->GetAvgQuantity()) * share / 100 : 0;
    if (fortress && fortress->GetBlueprint())
        yield = static_cast<u32>(fortress->GetBlueprint()->GetTaxesFactor()) * fortress->GetIntegrity() *
                yield / 100;
    income = ToU16(yield);
    if (incomeEntry)
    {
        // The entry is clamped to its maximum, while the income field keeps the unclamped value.
        incomeEntry->SetQuantity(income);
        incomeEntry->ClampToMaximum();
    }
}

void Land::SetProductionLevel(u8 level)
{
    productionLevel = level;
    StockEntry* entry = ProductionEntry();
    if (!entry)
        return;
    i16 share = GetAreaShare();
    // For example, an average quantity of 40, level 100 and share 150 give 40·100·150/10000 = 60.
    // A share of 100 at level 100 gives the product's average quantity.
    u64 amount =
        share > 0 ? static_cast<u64>(product->GetAvgQuantity()) * level * static_cast<u64>(share) / 10000 : 0;
    entry->SetQuantity(ToU16(amount));
    entry->ClampToMaximum();
}

void Land::SetProduction(Product* newProduct)
{
    product = newProduct;
    // Old entries are dropped, and the quantity is recomputed for the new product at the current
    // level.
    production.Clear();
    SetProductionLevel(productionLevel);
}

bool Land::BuildFortress(Blueprint* blueprint, bool moat, bool complete)
{
    // Refuses a null blueprint, a second fortress or a land without a site.
    if (!blueprint || fortress || !HasFortressSite())
        return false;
    fortress = new Fortress(blueprint, moat, complete);
    fortress->SetHolder(this);
    return true;
}

void Land::RemoveFortress()
{
    if (!fortress)
        return;
    // A free land's fortress is deleted without any stock going anywhere.
    if (Player* player = Player::OwnerOf(this))
    {
        player->GetStock().Add(fortress->GetStock());
        player->GetStock().Add(fortress->GetSalvageStock());
    }
    delete fortress;
    fortress = nullptr;
}

void Land::SetDisplayState(u8 state)
{
    // Only a real change repaints the land.
    if (state == displayState)
        return;
    displayState = state;
    if (GameScreens* screens = GameScreens::Current())
        screens->InvalidateLand(this);
}

bool Land::IsNeighbor(const Land* land) const
{
    return land && neighbors.Contains(land);
}

void Land::ReadNeighbors(const Node* record)
{
    Map* map = Map::Current();
    // Without a map or a record there is nothing to read.
    u16 count = (record && map) ? record->ChildCount() : 0;
    for (u16 i = 0; i < count; ++i)
    {
        Land* land = map->FindLand(record->Child(i)->GetName());
        if (land)
            neighbors.Append(land);
    }
}

void Land::ResetTurnState()
{
    recruited = 0;
    recruits.Clear();
}

void Land::RemoveOwner()
{
    Player* player = Player::OwnerOf(this);
    if (!player)
        return;
    if (GameScreens* screens = GameScreens::Current())
        screens->FlashCapture(this, nullptr);
    player->RemoveLand(this);
    // The guard is halved only after the player has given up the land.
    guard.Divide(2);
}
