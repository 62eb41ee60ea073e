/*
 * Reads a map's header document when the map is built. Load then makes the map current and reads
 * its pictures and outline, LoadLands builds the lands with their neighbours, production, income
 * and guards, and Unload tears this down. The static lastLoaded marks the one map that may keep
 * its parsed document and outline between loads; loading another map releases them. Read and Write
 * save and restore the land list, dropping duplicate and empty slots when loading.
 */
#include "world/map/Map.h"

#include "foundation/containers/PointerList.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "world/console/MapConsole.h"
#include "world/economy/StockEntry.h"
#include "world/military/UnitType.h"
#include "world/rules/NodeValues.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"

#include <cstdlib>

// The only map allowed to hold a parsed load document and a parked outline.
Map* Map::lastLoaded = nullptr;

namespace
{
// Draws `count` lands at random out of the pool (each taken out of it), into `drawn`.
void Draw(PointerList& pool, i32 count, PointerList& drawn)
{
    // Stops early when the pool runs dry, so fewer than `count` lands may be drawn.
    for (i32 i = 0; i < count && pool.Count() > 0; ++i)
        drawn.Append(pool.RemoveAt(static_cast<u16>(std::rand() % pool.Count())));
}

void FillPool(PointerList& pool, const ObjectList<Land>& lands)
{
    // Each land enters the pool once, so it can be drawn at most once per fill.
    pool.Clear();
    for (Land* land : lands)
        pool.Append(land);
}
} // namespace

void MapPicture::Read(const Node* node, Directory* folder)
{
    // The node's type names the reader and its first text names the file; a null node clears both.
    reader = node ? node->GetType() : nullptr;
    file = node ? node->GetText(0) : nullptr;
    picture.Make(node, folder);
}

void MapPicture::Clear()
{
    reader = nullptr;
    file = nullptr;
    picture.Clear();
}

Map::Map(FileEntry* file) : CurrentInstance(CurrentWay::Later), file(file)
{
    const Node* record = nullptr;
    Document* document = OpenDocument(record);
    if (file)
        folder = file->GetDirectory();
    // Without a readable record, the map keeps its default fields and has no lands count, so Load
    // refuses it.
    if (!record)
    {
        delete document;
        return;
    }
    id = record->GetName();
    name = ChildText(record, "Name");
    version = ChildText(record, "Version");
    author = ChildText(record, "Author");

    World* world = World::Current();
    WorldInfo* info = world ? world->GetInfo() : nullptr;
    const Node* requirements = record->FindChild("Requires");
    // The requirements count as met unless both the requirements node and the world info exist and
    // a feature is missing.
    requirementsMet = (!requirements || !info || info->HasAllFeatures(requirements)) ? 1 : 0;

    const Node* nations = record->FindChild("Nations");
    if (world && nations && nations->ChildCount() > 0)
    {
        world->AddNations(nations, record->FindChild("Characters"));
        // The new nations and characters point into this document's text.
        keptDocument = document;
        document = nullptr;
    }

    const Node* sizeNode = record->FindChild("Size");
    if (sizeNode)
        size = Rect(*sizeNode);
    landsCount = ToCount(ChildInteger(record, "LandsCount", 0));
    // The defaults are 10000 people per land and 20000 as the maximum; for example, 12 lands give
    // 120000 and 240000.
    population = ToTotal(ChildInteger(record, "Population", static_cast<i32>(landsCount) * 10000));
    maxPopulation = ToTotal(ChildInteger(record, "MaxPopulation", static_cast<i32>(landsCount) * 20000));
    upsurge = static_cast<u8>(ChildInteger(record, "Upsurge", 2));
    maxPlayers = static_cast<u8>(ChildInteger(record, "MaxPlayers", 2));

    const Node* colorsNode = record->FindChild("Colors");
    for (u16 i = 0; colorsNode && i < colorsNode->ChildCount(); ++i)
    {
        if (const Node* child = colorsNode->Child(i))
            colors.Adopt(new Color(*child));
    }
    blackMarket.ReadNode(record->FindChild("BlackMarket"));
    thumb.Read(record->FindChild("Thumb"), folder);
    delete document;
}

Map::~Map()
{
    // Unload may park the outline in keptOutline, so ReleaseKept runs after it to free it.
    Unload();
    ReleaseKept();
    delete keptDocument;
}

Document* Map::OpenDocument(const Node*& record) const
{
    record = nullptr;
    if (!file)
        return nullptr;
    Document* document = Document::FromFile(*file);
    // The map's record is the document's first child.
    if (document && document->ChildCount() > 0)
        record = document->FirstChild();
    return document;
}

const Node* Map::LoadRecord()
{
    // Switching to another map releases the previous map's load document and parked outline.
    if (lastLoaded != this)
    {
        if (lastLoaded)
            lastLoaded->ReleaseKept();
        lastLoaded = this;
    }
    // A kept nations document also serves as the load record, so the file is not read again.
    if (keptDocument && keptDocument->ChildCount() > 0)
        return keptDocument->FirstChild();
    const Node* record = nullptr;
    if (loadDocument)
        return loadDocument->FirstChild();
    loadDocument = OpenDocument(record);
    // A document that could not be read is tried again on the next load.
    if (!record)
    {
        delete loadDocument;
        loadDocument = nullptr;
    }
    return record;
}

void Map::ReleaseKept()
{
    delete loadDocument;
    loadDocument = nullptr;
    delete keptOutline;
    keptOutline = nullptr;
    if (lastLoaded == this)
        lastLoaded = nullptr;
}

bool Map::Load()
{
    Unload();
    // Refuses maps without lands or with fewer people than lands, which is why the average in
    // UpdateIncome is never zero for a loaded map.
    if (landsCount == 0 || population / landsCount == 0)
        return false;
    const Node* record = LoadRecord();
    if (!record)
        return false;
    // Lands built later look up Map::Current, and LoadLands requires this map to be current.
    MakeCurrent();
    loaded = true;
    console = new MapConsole();
    bitmap.Read(record->FindChild("Bitmap"), folder);
    const Node* canvasNode = record->FindChild("Canvas");
    if (canvasNode)
        canvas.Read(canvasNode, folder);
    // LoadRecord has just made this map lastLoaded, so an outline it parked during its last Unload
    // is taken back instead of being reread.
    if (lastLoaded == this && keptOutline)
    {
        outline = keptOutline;
        keptOutline = nullptr;
    }
    else
    {
        const char* outlineName = ChildText(record, "Outline");
        FileEntry* outlineFile = (folder && outlineName) ? folder->FindFile(outlineName, false) : nullptr;
        outline = new RegionSet(outlineFile);
    }
    return true;
}

bool Map::LoadLands()
{
    // Needs a prior successful Load of this map, still current, with a folder to find the lands
    // file in.
    if (!loaded || !IsCurrent() || !folder)
        return false;
    const Node* record = LoadRecord();
    const char* landsName = record ? ChildText(record, "Lands") : nullptr;
    FileEntry* landsFile = landsName ? folder->FindFile(landsName, false) : nullptr;
    Document* landsDocument = landsFile ? Document::FromFile(*landsFile) : nullptr;
    if (!landsDocument)
        return false;

    u16 recordCount = landsDocument->ChildCount();
    for (u16 i = 0; i < recordCount; ++i)
    {
        // Every land is created before any neighbours are read, so FindLand can resolve neighbours
        // that come later in the document.
        Land* land = new Land(landsDocument->Child(i));
        lands.Adopt(land);
    }
    // Lands that could not be kept have no neighbours to read; the others keep record order.
    for (u16 i = 0; i < recordCount && i < lands.Count(); ++i)
        lands.At(i)->ReadNeighbors(landsDocument->Child(i)->FindChild("Neighbors"));

    // Random production runs before incomes are computed, because income reads the production.
    if (PreferenceCatalogue::GetBoolean("RandomResources"))
        SpreadProduction(record->FindChild("Production"));
    for (Land* land : lands)
        land->UpdateIncome();
    // Guards are spread last; the drawn lands' populations set their shares.
    SpreadGuards(record->FindChild("Guard"));

    delete landsDocument;
    return true;
}

void Map::SpreadProduction(const Node* productionNode)
{
    World* world = World::Current();
    u16 count = productionNode ? productionNode->ChildCount() : 0;
    PointerList pool;
    // The pool is filled once, so a land drawn for one product cannot be drawn for a later one.
    FillPool(pool, lands);
    for (u16 i = 0; i < count && pool.Count() > 0; ++i)
    {
        const Node* child = productionNode->Child(i);
        Product* product = world ? world->FindProduct(child->GetName()) : nullptr;
        PointerList drawn;
        Draw(pool, static_cast<u8>(child->GetInteger(0, 0)), drawn);
        // A product the world lacks still uses up its draws, so that the lands drawn for it keep
        // their own production, as lands that were never drawn do.
        if (!product)
            continue;
        for (u16 j = 0; j < drawn.Count(); ++j)
            static_cast<Land*>(drawn.At(j))->SetProduction(product);
    }
}

void Map::SpreadGuards(const Node* guardNode)
{
    World* world = World::Current();
    u16 count = guardNode ? guardNode->ChildCount() : 0;
    PointerList pool;
    for (u16 i = 0; i < count; ++i)
    {
        const Node* child = guardNode->Child(i);
        UnitType* unitType = world ? world->FindUnitType(child->GetName()) : nullptr;
        if (!unitType)
            continue;
        // The pool is refilled for each unit type, so one land can receive several types.
        FillPool(pool, lands);
        PointerList drawn;
        Draw(pool, static_cast<u8>(child->GetInteger(0, 0)), drawn);
        u32 troops = ToCount(child->GetInteger(1, 0));
        u32 total = 0;
        for (u16 j = 0; j < drawn.Count(); ++j)
            total += static_cast<Land*>(drawn.At(j))->GetPopulation();
        // Skipping drawn lands with no people avoids dividing by zero.
        if (total == 0)
            continue;
        for (u16 j = 0; j < drawn.Count(); ++j)
        {
            Land* land = static_cast<Land*>(drawn.At(j));
            // Only lands whose guard already has an entry for the unit type receive troops.
            ArmyEntry* entry = land->GetGuard().Find(unitType);
            if (!entry)
                continue;
            // Troops are shared by population; for example, 100 troops over populations 3000 and
            // 1000 give 75 and 25. A share that rounds to 0 becomes 1.
            u32 share = troops * land->GetPopulation() / total;
            entry->SetCount(static_cast<u16>(share == 0 ? 1 : share));
        }
    }
}

void Map::Unload()
{
    delete console;
    console = nullptr;
    // Deleting the lands also deletes their fortresses, which the lands own.
    lands.DeleteAll();
    // The outline stays with the map loaded last, for its next load (see Map.h).
    if (outline && lastLoaded == this && !keptOutline)
        keptOutline = outline;
    else
        delete outline;
    outline = nullptr;
    bitmap.Clear();
    canvas.Clear();
    loaded = false;
    ClearCurrent();
}

void Map::Read(InStream& stream)
{
    // The old lands are deleted before the list is replaced, since the list owns them.
    lands.DeleteAll();
    lands.Read(stream);
    // The list owns what it names: a land named twice would be deleted twice, and a slot naming
    // nothing (or no land) would be dereferenced by every walk over the lands.
    PointerList& items = lands.Items();
    // Duplicates are removed before empty slots, so that each land keeps a single owning slot.
    items.RemoveDuplicates();
    for (u16 i = items.Count(); i > 0; --i)
        if (!items.At(static_cast<u16>(i - 1)))
            items.RemoveAt(static_cast<u16>(i - 1));
}

void Map::Write(OutStream& stream) const
{
    lands.Write(stream);
}

Land* Map::FindLand(const char* landId) const
{
    if (!landId)
        return nullptr;
    for (Land* land : lands)
        if (land->GetId().Equals(landId))
            return land;
    return nullptr;
}

Land* Map::PickStartLand(const Nation* nation) const
{
    PointerList preferred;
    PointerList others;
    for (Land* land : lands)
    {
        // Only free lands with a fortress qualify as start lands.
        if (land->GetOwner() || !land->GetFortress())
            continue;
        if (nation && land->GetNation() == nation)
            preferred.Append(land);
        else
            others.Append(land);
    }
    // Any land of the nation is preferred; other lands are used only when none exists. A null
    // nation puts every candidate among the others.
    PointerList& candidates = preferred.Count() > 0 ? preferred : others;
    if (candidates.Count() == 0)
        return nullptr;
    return static_cast<Land*>(candidates.At(static_cast<u16>(std::rand() % candidates.Count())));
}

void Map::ResetTurnState()
{
    // Clears each land's recruits and recruited count.
    for (Land* land : lands)
        land->ResetTurnState();
}
