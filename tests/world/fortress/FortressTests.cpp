#include "foundation/datatree/Document.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/foundation/support/SlowFile.h"
#include "tests/support/HeapCheck.h"
#include "tests/world/support/MapFixture.h"
#include "world/economy/Stock.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/FortressPart.h"
#include "world/military/UnitType.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A blueprint of its own, kept alive by the test.
std::unique_ptr<Blueprint> Design(const std::string& drafts, const std::string& extra = "")
{
    std::unique_ptr<Document> document(ParseDocument(
        "Design { Name (\"Design\"); Architecture (Stockade); Drafts { " + drafts + " } " + extra + " }"));
    return std::make_unique<Blueprint>(document->FirstChild());
}

u16 StockQuantity(const Stock& stock, const char* id)
{
    StockEntry* entry = stock.FindByName(id);
    return entry ? entry->GetQuantity() : 0;
}

void SetQuantity(Stock& stock, const char* id, u16 quantity)
{
    stock.FindByName(id)->SetQuantity(quantity);
}

void SetHeights(FortressPart* part, u8 height)
{
    for (PieceObject* object : part->GetObjects())
        object->SetHeight(height);
}

u16 Levels(const FortressPart* part)
{
    u16 current = 0;
    u16 full = 0;
    part->GetLevels(current, full);
    return current;
}

std::string Bytes(const MemoryStream& stream)
{
    return std::string(reinterpret_cast<const char*>(stream.Data()), stream.Size());
}
} // namespace

TEST(FortressTest, AFoundationAndACompleteFortress)
{
    MapFixture fixture;
    Blueprint* keep = fixture.world().FindBlueprint("Keep");
    Fortress foundation(keep, false, false);
    Fortress complete(keep, true, true);

    EXPECT_EQ(foundation.GetParts().Count(), 4);
    EXPECT_FALSE(foundation.HasMoat());
    EXPECT_EQ(foundation.GetIntegrity(), 0);
    EXPECT_EQ(foundation.GetIconState(), 0);
    EXPECT_EQ(foundation.GetSupplied(), 1);
    EXPECT_EQ(foundation.GetPriority(), 0);

    EXPECT_EQ(complete.GetParts().Count(), 5);
    ASSERT_TRUE(complete.HasMoat());
    EXPECT_EQ(complete.GetParts().At(4), complete.GetMoatPart());
    EXPECT_EQ(complete.GetIntegrity(), 100);
    EXPECT_EQ(complete.GetIconState(), 2);
    // Wall of 3 cells, court of 3 x 2, moat of 5 cells.
    EXPECT_EQ(complete.GetParts().At(1)->GetObjects().Count(), 3);
    EXPECT_EQ(complete.GetParts().At(3)->GetObjects().Count(), 6);
    EXPECT_EQ(complete.GetMoatPart()->GetObjects().Count(), 5);
    for (FortressPart* part : complete.GetParts())
        EXPECT_TRUE(part->IsComplete());
}

TEST(FortressTest, PartsAndTheirObjectsTakeOneHeapBlockOrDegradeQuietly)
{
    MapFixture fixture;
    // A gate is one object however wide; the court's 2 x 3 cells, the wall's 4 and the moat's 3
    // are one each.
    auto design = Design("Tower (0, 0, 4); Wall (1, 0, 4, 2, stNorth); Gate (5, 0, 3, 3, stNorth); "
                         "Court (1, 1, 2, 3);",
                         "Moat { WestEast (0, 5, 3); Bridge : Bridge (1, 5); }");
    const u16 objects[] = {1, 4, 1, 6, 3};
    MallocHeap& heap = HeapCheck::TestHeap();
    u32 before = heap.Allocations();
    {
        Fortress fortress(design.get(), true, true);
        // The stock's entries, and the parts with every object.
        EXPECT_EQ(heap.Allocations() - before, 2u);
        ASSERT_EQ(fortress.GetParts().Count(), 5);
        for (u16 i = 0; i < 5; i++)
            EXPECT_EQ(fortress.GetParts().At(i)->GetObjects().Count(), objects[i]) << i;
        EXPECT_TRUE(static_cast<MoatObject*>(fortress.GetMoatPart()->GetObjects().At(1))->HasBridge());
        EXPECT_EQ(fortress.GetIntegrity(), 100);
    }

    // Whichever allocation the heap refuses, the fortress stands with what it could make: a part
    // has all its objects or none, and nothing is lost or freed twice (the heap check).
    for (i32 failAfter = 0; failAfter < 4; failAfter++)
    {
        heap.FailAfter(failAfter);
        Fortress fortress(design.get(), true, true);
        heap.FailAfter(-1);
        for (u16 i = 0; i < fortress.GetParts().Count(); i++)
        {
            u16 count = fortress.GetParts().At(i)->GetObjects().Count();
            EXPECT_TRUE(count == 0 || count == objects[i]) << failAfter << "/" << i;
        }
        EXPECT_LE(fortress.GetIntegrity(), 100);
        fortress.Repair(10);
    }
}

namespace
{
// A fortress's parts in their stored form (heights and damage), and its stock: what digging a
// moat must keep.
std::string PartsAndStock(const Fortress& fortress, bool withMoat)
{
    MemoryStream stream;
    for (const FortressPart* part : fortress.GetParts())
        if (withMoat || part != fortress.GetMoatPart())
            part->Save(stream);
    return Bytes(stream) + "/" + std::to_string(StockQuantity(fortress.GetStock(), "Wood"));
}
} // namespace

// Digging the moat adds its part after the others, which keep their heights and damage, with the
// stock untouched; a fortress with its moat, or a blueprint without one, refuses. Whichever
// allocation the heap refuses, the fortress either has its moat and everything it had, or stays
// exactly as it was.
TEST(FortressTest, AMoatIsDugKeepingEveryPartOrNotAtAll)
{
    MapFixture fixture;
    auto design = Design("Tower (0, 0, 4); Wall (1, 0, 3, 2, stNorth); Court (1, 1, 2, 2);",
                         "Moat { WestEast (0, 5, 3); }");
    auto plain = Design("Tower (0, 0, 4);");
    auto damaged = [&](Blueprint* blueprint)
    {
        auto fortress = std::make_unique<Fortress>(blueprint, false, false);
        SetHeights(fortress->GetParts().At(0), 3);
        fortress->GetParts().At(0)->GetObjects().At(0)->SetDamage(5);
        if (fortress->GetParts().Count() > 1)
            SetHeights(fortress->GetParts().At(1), 2);
        SetQuantity(fortress->GetStock(), "Wood", 41);
        return fortress;
    };

    auto fortress = damaged(design.get());
    std::string before = PartsAndStock(*fortress, false);
    u8 integrity = fortress->GetIntegrity();
    ASSERT_TRUE(fortress->AddMoat());
    ASSERT_TRUE(fortress->HasMoat());
    EXPECT_EQ(fortress->GetParts().Count(), 4);
    EXPECT_EQ(fortress->GetParts().At(3), fortress->GetMoatPart());
    EXPECT_EQ(fortress->GetMoatPart()->GetObjects().Count(), 3);
    EXPECT_EQ(PartsAndStock(*fortress, false), before);
    EXPECT_EQ(fortress->GetIntegrity(), integrity);
    // Dug once only; no moat where the blueprint draws none.
    std::string dug = PartsAndStock(*fortress, true);
    EXPECT_FALSE(fortress->AddMoat());
    EXPECT_EQ(PartsAndStock(*fortress, true), dug);
    auto tower = damaged(plain.get());
    std::string towerBefore = PartsAndStock(*tower, true);
    EXPECT_FALSE(tower->AddMoat());
    EXPECT_FALSE(tower->HasMoat());
    EXPECT_EQ(PartsAndStock(*tower, true), towerBefore);

    MallocHeap& heap = HeapCheck::TestHeap();
    for (i32 failAfter = 0; failAfter < 6; failAfter++)
    {
        auto refused = damaged(design.get());
        heap.FailAfter(failAfter);
        bool added = refused->AddMoat();
        heap.FailAfter(-1);
        EXPECT_EQ(refused->HasMoat(), added) << failAfter;
        EXPECT_EQ(PartsAndStock(*refused, false), before) << failAfter;
    }
}

TEST(FortressTest, IntegrityCountsTowersWallsAndGatesOnly)
{
    MapFixture fixture;
    auto design = Design("Tower (0, 0, 4); Wall (1, 0, 3, 2, stNorth); Court (1, 1, 2, 2);",
                         "Moat { WestEast (0, 5, 3); }");
    Fortress fortress(design.get(), true, true);
    SetHeights(fortress.GetParts().At(0), 2);
    // 100 x (2 + 6) / (4 + 6); the court and the emptied moat do not count.
    SetHeights(fortress.GetMoatPart(), 0);
    static_cast<MoatObject*>(fortress.GetMoatPart()->GetObjects().At(0))->SetFilled(0);
    EXPECT_EQ(fortress.GetIntegrity(), 80);
    EXPECT_EQ(fortress.GetIconState(), 2);
    SetHeights(fortress.GetParts().At(1), 0);
    EXPECT_EQ(fortress.GetIntegrity(), 20);
    EXPECT_EQ(fortress.GetIconState(), 1);
}

TEST(FortressTest, AFortressWithoutLevelsReportsFullIntegrity)
{
    MapFixture fixture;
    auto courts = Design("Court (1, 1, 2, 2);", "Moat { WestEast (0, 5, 3); }");
    Fortress foundation(courts.get(), true, false);
    EXPECT_EQ(foundation.GetIntegrity(), 100);
}

TEST(FortressTest, RepairSharesTheLevelsByWhatIsMissing)
{
    MapFixture fixture;
    auto design = Design("Tower (0, 0, 4); Tower (5, 0, 4);");
    Fortress fortress(design.get(), false, false);
    FortressPart* first = fortress.GetParts().At(0);
    FortressPart* second = fortress.GetParts().At(1);
    SetHeights(first, 1);
    SetHeights(second, 3);
    SetQuantity(fortress.GetStock(), "Gold", 1000);
    SetQuantity(fortress.GetStock(), "Wood", 1000);

    // The first part gets 3 x 10 / 4 = 7 and needs 3; the second then 1 x 7 / 4 = 1.
    fortress.Repair(10);
    EXPECT_TRUE(first->IsComplete());
    EXPECT_TRUE(second->IsComplete());
    EXPECT_EQ(StockQuantity(fortress.GetStock(), "Gold"), 1000 - 4 * 6);
    EXPECT_EQ(StockQuantity(fortress.GetStock(), "Wood"), 1000 - 4 * 3);
}

TEST(FortressTest, RepairStopsWhenTheStockCannotPayALevel)
{
    MapFixture fixture;
    auto design = Design("Tower (0, 0, 4); Wall (1, 0, 3, 2, stNorth);");
    Fortress fortress(design.get(), false, false);
    // Two tower levels' worth: 6 gold and 3 wood each; walls take 4 gold and 2 wood.
    SetQuantity(fortress.GetStock(), "Gold", 12);
    SetQuantity(fortress.GetStock(), "Wood", 5);
    fortress.Repair(20);
    u16 raised = Levels(fortress.GetParts().At(0)) + Levels(fortress.GetParts().At(1));
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(StockQuantity(fortress.GetStock(), "Gold"), 2);
    EXPECT_EQ(StockQuantity(fortress.GetStock(), "Wood"), 0);
}

TEST(FortressTest, RequiredMissingAndSalvageStocks)
{
    MapFixture fixture;
    auto design = Design("Tower (0, 0, 4); Wall (1, 0, 3, 2, stNorth); Court (1, 1, 2, 2);");
    Fortress fortress(design.get(), false, false);
    SetHeights(fortress.GetParts().At(0), 1);
    SetHeights(fortress.GetParts().At(1), 1);
    // Tower: 3 of 4 levels at 6 gold; wall: 3 of 6 levels at 4 gold.
    Stock required = fortress.GetRequiredStock();
    EXPECT_EQ(StockQuantity(required, "Gold"), 3 * 6 + 3 * 4);
    EXPECT_EQ(StockQuantity(required, "Wood"), 3 * 3 + 3 * 2);
    SetQuantity(fortress.GetStock(), "Gold", 10);
    SetQuantity(fortress.GetStock(), "Wood", 100);
    Stock missing = fortress.GetMissingStock();
    EXPECT_EQ(StockQuantity(missing, "Gold"), 20);
    EXPECT_EQ(StockQuantity(missing, "Wood"), 0);
    // Scrap of one wood per standing level: 1 tower level and 3 wall levels.
    EXPECT_EQ(StockQuantity(fortress.GetSalvageStock(), "Wood"), 4);
}

// A court has a cost but no inputs, a tower or a wall inputs but no cost: the stock a piece does
// not have counts as nothing, in the Stock forms and in the per-entry form a turn's supply reads.
TEST(FortressTest, MissingPerEntryIsTheMissingStockWhateverPiecesLackAStock)
{
    MapFixture fixture;
    auto design = Design("Court (1, 1, 2, 2); Tower (0, 0, 4); Gate (4, 0, 1, 2, stNorth); "
                         "Wall (1, 0, 3, 2, stNorth); Court (5, 5, 1, 1);");
    ASSERT_TRUE(design->IsValid());
    EXPECT_TRUE(design->GetPieces().At(0)->GetInputs().IsEmpty());
    EXPECT_TRUE(design->GetPieces().At(1)->GetCost().IsEmpty());
    EXPECT_EQ(StockQuantity(design->TotalCost(false), "Gold"), 5 * 3);
    Fortress fortress(design.get(), false, false);
    SetHeights(fortress.GetParts().At(1), 1);
    SetQuantity(fortress.GetStock(), "Gold", 7);
    Stock missing = fortress.GetMissingStock();
    ASSERT_GT(missing.Count(), 0);
    std::vector<u16> perEntry(missing.Count(), 0xFFFF);
    fortress.GetMissing(perEntry.data(), missing.Count());
    bool anyMissing = false;
    for (u16 i = 0; i < missing.Count(); i++)
    {
        EXPECT_EQ(perEntry[i], missing.Get(i)) << i;
        anyMissing = anyMissing || missing.Get(i) != 0;
    }
    EXPECT_TRUE(anyMissing);
}

TEST(FortressTest, PartsLayTheirObjectsOnTheField)
{
    MapFixture fixture;
    Blueprint* keep = fixture.world().FindBlueprint("Keep");
    Fortress fortress(keep, true, true);
    fortress.PlaceOnField(10, 20);

    struct Cell
    {
        u16 part;
        u16 object;
        u8 x;
        u8 y;
    };
    // Tower (2, 2); wall east from (3, 2); gate (6, 2); court (3, 3) 3 x 2 column by column; moat
    // east from (1, 0), then south from (0, 1).
    const Cell cells[] = {{0, 0, 12, 22}, {1, 0, 13, 22}, {1, 2, 15, 22}, {2, 0, 16, 22}, {3, 0, 13, 23},
                          {3, 1, 13, 24}, {3, 2, 14, 23}, {4, 0, 11, 20}, {4, 2, 13, 20}, {4, 4, 10, 22}};
    for (const Cell& cell : cells)
    {
        PieceObject* object = fortress.GetParts().At(cell.part)->GetObjects().At(cell.object);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->GetX(), cell.x) << cell.part << "/" << cell.object;
        EXPECT_EQ(object->GetY(), cell.y) << cell.part << "/" << cell.object;
    }
    // The bridge site (2, 0) is the second cell of the east-running segment.
    auto* bridged = static_cast<MoatObject*>(fortress.GetMoatPart()->GetObjects().At(1));
    EXPECT_TRUE(bridged->HasBridge());
    EXPECT_FALSE(static_cast<MoatObject*>(fortress.GetMoatPart()->GetObjects().At(0))->HasBridge());

    // The Keep's moat runs along two sides only: the extent takes in the pieces beyond it.
    u8 minX = 0, minY = 0, maxX = 0, maxY = 0;
    ASSERT_TRUE(fortress.GetExtent(minX, minY, maxX, maxY));
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxX, 6);
    EXPECT_EQ(maxY, 4);
    auto ringed =
        Design("Tower (2, 2, 4);", "Moat { SouthEast (0, 0); WestEast (1, 0, 4); NorthSouth (0, 1, 5); }");
    Fortress moated(ringed.get(), true, true);
    ASSERT_TRUE(moated.GetExtent(minX, minY, maxX, maxY));
    EXPECT_EQ(minX, 0);
    EXPECT_EQ(minY, 0);
    EXPECT_EQ(maxX, 4);
    EXPECT_EQ(maxY, 5);
    Fortress dry(keep, false, true);
    ASSERT_TRUE(dry.GetExtent(minX, minY, maxX, maxY));
    EXPECT_EQ(minX, 2);
    EXPECT_EQ(maxX, 6);
    EXPECT_EQ(maxY, 4);
}

// The material is the whole part before the first dot, named exactly: a part that only begins or
// ends a material's name names none.
TEST(FortressTest, EmplacementNamesTheMaterialExactly)
{
    MapFixture fixture;
    const struct
    {
        const char* name;
        bool found;
    } cases[] = {{"Timber.Wall", true},     {"Stone.Tower", true},   {"Timbe.Wall", false},
                 {"TimberX.Wall", false},   {"timber.Wall", false},  {".Wall", false},
                 {"Timber.", false},        {"Timber.Wall.", false}, {"Timber", false},
                 {"Stone.Tower.Top", false}};
    for (const auto& c : cases)
    {
        MaterialEntry* entry = UnitType::FindMaterialEntry(c.name);
        EXPECT_EQ(entry != nullptr, c.found) << c.name;
    }
    EXPECT_EQ(UnitType::FindMaterialEntry("Timber.Wall"),
              fixture.world().FindMaterial("Timber")->FindEntry("Wall"));
    EXPECT_EQ(UnitType::FindMaterialEntry("Stone.Tower"),
              fixture.world().FindMaterial("Stone")->FindEntry("Tower"));
}

TEST(FortressTest, PartsAcceptUnitsByTheirOwnMaterialEntry)
{
    MapFixture fixture;
    // The Keep's pieces are of Timber; Stone has entries of the same names.
    std::unique_ptr<Document> document(ParseDocument(
        "Sapper { Emplacement { Timber.Wall; Stone.Tower; Gate; Timber.Nothing; Clay.Tower; } }"));
    UnitType sapper(document->FirstChild());
    UnitType plain(nullptr);
    EXPECT_EQ(sapper.GetEmplacements().Count(), 2) << "unknown materials and entries are left out";

    Fortress fortress(fixture.world().FindBlueprint("Keep"), true, true);
    struct Case
    {
        const char* what;
        u16 part;
        bool sapper;
        bool plain;
    };
    const Case cases[] = {
        {"the wall's own material and entry", 1, true, false},
        {"another material's entry of the same name", 0, false, false},
        {"a bare entry name", 2, false, false},
        {"the court", 3, true, true},
        {"the moat, named nowhere", 4, false, false},
    };
    for (const Case& c : cases)
    {
        const FortressPart* part = fortress.GetParts().At(c.part);
        ASSERT_NE(part, nullptr) << c.what;
        EXPECT_EQ(part->Accepts(&sapper), c.sapper) << c.what;
        EXPECT_EQ(part->Accepts(&plain), c.plain) << c.what;
        EXPECT_EQ(part->Accepts(nullptr), c.plain) << c.what;
    }
}

class FortressStoreTest : public ::testing::Test
{
protected:
    FortressStoreTest() { (void)store.AddClass(new PersistentClassOf<Fortress>("Fortress")); }

    // The image of a store holding one complete Watchtower fortress.
    std::string WatchtowerImage()
    {
        auto* fortress = new Fortress(fixture.world().FindBlueprint("Watchtower"), false, true);
        MemoryStream image;
        EXPECT_TRUE(store.Save(image));
        delete fortress;
        return Bytes(image);
    }

    static void Fill(MemoryStream& stream, const std::string& bytes)
    {
        (void)stream.Write(bytes.data(), static_cast<u32>(bytes.size()));
        stream.Rewind();
    }

    MapFixture fixture;
    ObjectStore store;
};

TEST_F(FortressStoreTest, RoundTripsThroughTheObjectStoreByteForByte)
{
    Blueprint* keep = fixture.world().FindBlueprint("Keep");
    auto* fortress = new Fortress(keep, true, false);
    fortress->SetSupplied(0);
    fortress->SetPriority(3);
    SetQuantity(fortress->GetStock(), "Wood", 77);
    SetHeights(fortress->GetParts().At(0), 3);
    fortress->GetParts().At(1)->GetObjects().At(1)->SetDamage(9);
    static_cast<MoatObject*>(fortress->GetMoatPart()->GetObjects().At(2))->SetFilled(1);

    MemoryStream first;
    ASSERT_TRUE(store.Save(first));
    first.Rewind();
    ASSERT_TRUE(store.Load(first));
    ASSERT_EQ(store.ObjectCount(), 1u);
    auto* loaded = static_cast<Fortress*>(store.ObjectAt(0));
    EXPECT_NE(loaded, fortress);
    EXPECT_EQ(loaded->GetBlueprint(), keep);
    EXPECT_TRUE(loaded->HasMoat());
    EXPECT_EQ(loaded->GetPriority(), 3);
    EXPECT_EQ(StockQuantity(loaded->GetStock(), "Wood"), 77);
    EXPECT_EQ(loaded->GetIntegrity(), fortress->GetIntegrity());

    MemoryStream second;
    ASSERT_TRUE(store.Save(second));
    EXPECT_EQ(Bytes(first), Bytes(second));
    delete loaded;
    delete fortress;
}

TEST_F(FortressStoreTest, AnImageOfAnotherBlueprintIsRefused)
{
    std::string bytes = WatchtowerImage();

    // The same image naming a blueprint the world lacks, and one claiming a moat the blueprint has
    // not: the parts cannot be rebuilt, so nothing after them could be read in step.
    std::string unknown = bytes;
    unknown.replace(unknown.find("Watchtower"), 10, "Watchtowex");
    std::string moat = bytes;
    moat[moat.find("Watchtower") + 11] = 1;
    for (const std::string& hostile : {unknown, moat})
    {
        MemoryStream stream;
        Fill(stream, hostile);
        EXPECT_FALSE(store.Load(stream));
        EXPECT_EQ(store.ObjectCount(), 0u);
    }
}

TEST_F(FortressStoreTest, StoredHeightsAboveTheFullHeightAreCut)
{
    std::string bytes = WatchtowerImage();

    // The last two bytes are the tower's height (3) and damage.
    bytes[bytes.size() - 2] = static_cast<char>(200);
    MemoryStream stream;
    Fill(stream, bytes);
    ASSERT_TRUE(store.Load(stream));
    auto* loaded = static_cast<Fortress*>(store.ObjectAt(0));
    EXPECT_EQ(loaded->GetParts().At(0)->GetObjects().At(0)->GetHeight(), 3);
    EXPECT_EQ(loaded->GetIntegrity(), 100);
    delete loaded;
}

// A part reads its objects in one pass when the image lies in memory and object by object from a
// file: both give the same heights (cut to the full height), damage and water, and both refuse an
// image cut short within the objects.
TEST_F(FortressStoreTest, ObjectsLoadAlikeFromMemoryAndFromAFile)
{
    auto* fortress = new Fortress(fixture.world().FindBlueprint("Keep"), true, false);
    u8 value = 0;
    for (FortressPart* part : fortress->GetParts())
        for (PieceObject* object : part->GetObjects())
        {
            object->SetHeight(value % 3);
            object->SetDamage(static_cast<u8>(value * 7));
            if (MoatObject* cell = object->AsMoat())
                cell->SetFilled(value % 2);
            ++value;
        }
    MemoryStream image;
    ASSERT_TRUE(store.Save(image));
    delete fortress;
    std::string bytes = Bytes(image);
    // The tower's stored height (its objects come first, after the stock) above its full height.
    std::string tall = bytes;
    Fortress probe(fixture.world().FindBlueprint("Keep"), true, false);
    u32 objectBytes = 0;
    for (FortressPart* part : probe.GetParts())
        objectBytes += part->GetObjects().Count() * (part == probe.GetMoatPart() ? 3 : 2);
    tall[tall.size() - objectBytes] = static_cast<char>(250);

    auto objects = [](const Fortress* loaded)
    {
        std::string states;
        for (FortressPart* part : loaded->GetParts())
            for (PieceObject* object : part->GetObjects())
            {
                states += char(object->GetHeight());
                states += char(object->GetDamage());
                states += char(object->AsMoat() ? object->AsMoat()->IsFilled() : 9);
            }
        return states;
    };
    for (const std::string& stored : {bytes, tall})
    {
        MemoryStream memory;
        Fill(memory, stored);
        ASSERT_TRUE(store.Load(memory));
        auto* fromMemory = static_cast<Fortress*>(store.ObjectAt(0));
        std::string states = objects(fromMemory);
        MemoryStream again;
        ASSERT_TRUE(store.Save(again));
        delete fromMemory;

        SlowFile file(stored, 1);
        ASSERT_TRUE(store.Load(file));
        auto* fromFile = static_cast<Fortress*>(store.ObjectAt(0));
        EXPECT_EQ(objects(fromFile), states);
        EXPECT_EQ(fromFile->GetParts().At(0)->GetObjects().At(0)->GetHeight(), stored == tall ? 4 : 0);
        MemoryStream fileAgain;
        ASSERT_TRUE(store.Save(fileAgain));
        EXPECT_EQ(Bytes(fileAgain), Bytes(again));
        delete fromFile;
    }
    EXPECT_EQ(Bytes(image), bytes);

    for (u32 cut : {1u, 2u, objectBytes / 2, objectBytes - 1})
    {
        std::string shorter = bytes.substr(0, bytes.size() - cut);
        MemoryStream memory;
        Fill(memory, shorter);
        EXPECT_FALSE(store.Load(memory)) << cut;
        SlowFile file(shorter, 1);
        EXPECT_FALSE(store.Load(file)) << cut;
        EXPECT_EQ(store.ObjectCount(), 0u);
    }
}
