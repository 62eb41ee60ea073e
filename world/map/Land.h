#pragma once

// One land of the current map: its people, production, income, garrison, fortress and owner.
// Lands are the unit of ownership, economy and war. A new game makes them from the map's lands
// document; a restored game makes them from the save image. The map owns its lands; a land owns
// its fortress.
//
// Stored form (class "Land"). Object data: id, name, full name; the identifiers of nation, scenery
// and product (an empty text for none); u16 population, u16 maximum population, u16 recruited,
// u8 upsurge, u16 income, u8 production level; the production, the garrison and the recruits in
// their stored forms; i8 distance, u8 passable, i16 rating. Links: the fortress and the owner as
// object references (0 for none), then the neighbours as a PointerArray. Texts are stored as
// u16 length + 1, the bytes and a 0 byte.
//
// A land that names no scenery gets the world's default; one that names a scenery the world does not
// know has none, and its battle field is plain ground.
// The owner is kept as the persistent object the image names; the players' layer reads it as its
// Player.

#include "foundation/Types.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/streams/StoredTexts.h"
#include "foundation/text/String.h"
#include "world/economy/ProductStock.h"
#include "world/military/Army.h"

class Blueprint;
class Fortress;
class Nation;
class Node;
class Product;
class RegionShape;
class Scenery;

class Land : public Persistent
{
public:
    // A land of a new game from its record in the lands document; the map must be the current map
    // with its outline loaded.
    explicit Land(const Node* record);
    // The loading constructor of the registered class "Land".
    Land(u32 id, LoadTag tag);
    ~Land() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;
    void LoadReferences(InStream& stream) override;
    void SaveReferences(OutStream& stream) const override;

    void AddPopulation(i16 delta);
    void Grow();
    void UpdateIncome();
    void SetProductionLevel(u8 level);
    void SetProduction(Product* newProduct);
    // Only on a fortress site and while the land has no fortress; false otherwise.
    bool BuildFortress(Blueprint* blueprint, bool moat, bool complete);
    // Razes the fortress: the owner's treasury gains the fortress's allocated stock and its salvage.
    void RemoveFortress();
    bool IsNeighbor(const Land* land) const;
    // Each child's name is the id of an adjacent land of the current map; unknown names are skipped.
    void ReadNeighbors(const Node* record);
    void ResetTurnState();
    // A revolt: the map view blinks the land, its owner loses it (the player's RemoveLand) and the
    // garrison is halved. Nothing for a free land.
    void RemoveOwner();
    // A changed state is drawn: the installed game screens repaint the land.
    void SetDisplayState(u8 state);

    // The outline area as a percentage of the average land's area. A land without an outline
    // region, or a map whose outline is too small to average (missing or empty), counts as an
    // average land: 100.
    i16 GetAreaShare() const;
    bool HasFortressSite() const;

    const String& GetId() const { return id; }
    const String& GetName() const { return name; }
    const String& GetFullName() const { return fullName; }
    Nation* GetNation() const { return nation; }
    Scenery* GetScenery() const { return scenery; }
    u16 GetPopulation() const { return population; }
    u16 GetMaxPopulation() const { return maxPopulation; }
    u8 GetUpsurge() const { return upsurge; }
    u16 GetRecruited() const { return recruited; }
    void SetRecruited(u16 value) { recruited = value; }
    Fortress* GetFortress() const { return fortress; }
    RegionShape* GetOutline() const { return outline; }
    const PointerArray<Land>& GetNeighbors() const { return neighbors; }
    u16 GetIncome() const { return income; }
    u8 GetProductionLevel() const { return productionLevel; }
    Product* GetProduct() const { return product; }
    const ProductStock& GetProduction() const { return production; }
    Persistent* GetOwner() const { return owner; }
    void SetOwner(Persistent* player) { owner = player; }
    Army& GetGuard() { return guard; }
    const Army& GetGuard() const { return guard; }
    Army& GetRecruits() { return recruits; }
    const Army& GetRecruits() const { return recruits; }
    u8 GetDisplayState() const { return displayState; }
    i8 GetDistance() const { return distance; }
    void SetDistance(i8 value) { distance = value; }
    u8 GetPassable() const { return passable; }
    void SetPassable(u8 value) { passable = value; }
    i16 GetRating() const { return rating; }
    void SetRating(i16 value) { rating = value; }

private:
    // Production entry of the product, or none.
    StockEntry* ProductionEntry() const;
    // The room the production, the garrison and the recruits take in the current world.
    static u64 ListsRoom();

    String id;
    String name;
    String fullName;
    // The stored form of the texts Save writes first, made by the first save.
    mutable StoredTexts storedTexts;
    Nation* nation = nullptr;
    Scenery* scenery = nullptr;
    u16 population = 0;
    u16 maxPopulation = 0;
    u8 upsurge = 0;
    u16 recruited = 0;
    Fortress* fortress = nullptr;
    RegionShape* outline = nullptr;
    PointerArray<Land> neighbors;
    u16 income = 0;
    u8 productionLevel = 100;
    Product* product = nullptr;
    // The entries of the production, the garrison and the recruits in one block; declared before
    // them, so that it outlives them.
    EntryArena lists{ListsRoom()};
    ProductStock production{&lists};
    Persistent* owner = nullptr;
    Army guard{&lists};
    Army recruits{&lists};
    u8 displayState = 0;
    i8 distance = -1;
    u8 passable = 0;
    i16 rating = 0;
};
