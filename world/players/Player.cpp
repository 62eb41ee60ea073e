/*
 * Implements a player's storage, land bookkeeping, movement distances and rule formulas. Gaining,
 * removing or losing a land sets the land's owner first and then recomputes distances and the
 * border list, which both read owners, before redrawing. Loading takes two passes, Load for values
 * and then LoadReferences for links, and each reports trouble by marking the stream failed. Every
 * screen update goes through the current GameScreens and is skipped when there is none.
 */
#include "world/players/Player.h"

#include "foundation/persistence/ObjectStore.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/KeyText.h"
#include "world/console/CouncilConsole.h"
#include "world/console/PlayerConsole.h"
#include "world/council/Council.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/economy/Market.h"
#include "world/economy/Quantity.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/UnitType.h"
#include "world/people/Character.h"
#include "world/players/PlayerSession.h"
#include "world/players/TurnScratch.h"
#include "world/records/VanishRecord.h"
#include "world/rules/GameScreens.h"
#include "world/rules/World.h"

namespace
{

// The running game's screens, or null; each caller below checks for null before drawing.
GameScreens* Screens()
{
    return GameScreens::Current();
}

} // namespace

Player::Player(const char* className, Character* character, DifficultyLevel* difficulty)
    : Persistent(className), character(character),
      // A copy of the character's levels; only a player without a character draws levels of its own.
      skills(character ? Skills(character->GetSkills()) : Skills()), difficulty(difficulty),
      market(new Market(this)), councilConsole(new CouncilConsole(this)), console(new PlayerConsole(this))
{
    if (difficulty)
        stock.Assign(difficulty->GetStock());
    options.SetBoolean(AutoReportOption, true);
    options.SetBoolean(AutoTradeOption, true);
    options.SetBoolean(SellUpkeepOption, false);
    options.SetBoolean(SellInputsOption, false);
    options.SetBoolean(SellArmorOption, false);
    options.SetBoolean(BuyUpkeepOption, true);
    options.SetBoolean(BuyInputsOption, false);
    options.SetBoolean(QuickBattleOption, false);
    options.SetString(ReportFilterOption, "All");
}

// The services are named by Load, which learns the character.
Player::Player(u32 id, LoadTag tag)
    : Persistent(id, tag), market(new Market(this)),
      councilConsole(new CouncilConsole(this, CouncilConsole::Unnamed())),
      console(new PlayerConsole(this, PlayerConsole::Unnamed()))
{
}

Player::~Player()
{
    // Council and scratch may still be null here, since both are made on first use.
    delete scratch;
    delete console;
    delete councilConsole;
    delete council;
    delete market;
}

void Player::SetColor(const Color& value)
{
    color.Assign(value);
    filter.SetColor(color);
}

Council& Player::GetCouncil() const
{
    // Made on the first request even through a const player, hence the mutable field and the
    // const_cast.
    if (!council)
        council = new Council(const_cast<Player*>(this));
    return *council;
}

void Player::Load(InStream& stream)
{
    World* world = World::Current();
    KeyText name(stream);
    // An unknown name leaves the character null; reading still goes on, and the load is refused
    // only at the end.
    character = world ? world->FindCharacter(name.CStr()) : nullptr;
    // The console services are named after the character, known only now.
    console->Rename();
    councilConsole->Rename();
    human = stream.ReadU8();
    vanished = stream.ReadU8();
    cheatFlag = stream.ReadU8();
    color.Read(stream);
    filter.SetColor(color);
    bool ok = skills.Load(stream);
    KeyText key(stream);
    difficulty = world ? world->FindDifficulty(key.CStr()) : nullptr;
    score.Read(stream);
    // Each part is loaded before ok is tested, so an earlier failure does not skip reading the
    // later parts, as writing ok && Load would.
    ok = market->Load(stream) && ok;
    ok = stock.Load(stream) && ok;
    ok = shortage.Load(stream) && ok;
    ok = campaign.Load(stream) && ok;
    turnDone = stream.ReadU8();
    // moves goes through a byte and back to i8, so a negative value such as -1 (no limit in
    // CanReach) survives.
    moves = i8(stream.ReadU8());
    options.Read(stream);
    councilRating = stream.ReadI16();
    // The stream is marked failed only after every value has been read, for a part that failed or
    // a character or difficulty level the world lacks.
    if (!ok || !character || !difficulty)
        stream.MarkReadFailed();
}

void Player::Save(OutStream& stream) const
{
    if (character)
        character->WriteFullName(stream);
    else
        stream.WriteText("");
    // The three flags go out as one three-byte run, in the order Load reads them back one at a
    // time.
    stream.WriteRun(3, [this](u8* at) { return StoreU8(StoreU8(StoreU8(at, human), vanished), cheatFlag); });
    color.Write(stream);
    skills.Save(stream);
    stream.WriteText(difficulty ? difficulty->GetKey().CStr() : "");
    score.Write(stream);
    market->Save(stream);
    stock.Save(stream);
    shortage.Save(stream);
    campaign.Save(stream);
    stream.WriteRun(2, [this](u8* at) { return StoreU8(StoreU8(at, turnDone), u8(moves)); });
    options.Write(stream);
    stream.WriteI16(councilRating);
}

namespace
{

// A stored list may name objects the image lacks or name one twice: the list keeps each land once.
void DropMissingLands(PointerArray<Land>& list)
{
    // Duplicates go first, then null slots from the back, so a removal never shifts a slot that is
    // still to be visited.
    list.RemoveDuplicates();
    for (u16 i = list.Count(); i > 0; i--)
        if (!list.At(u16(i - 1)))
            list.RemoveAt(u16(i - 1));
}

} // namespace

void Player::LoadReferences(InStream& stream)
{
    lands.Read(stream);
    borderLands.Read(stream);
    DropMissingLands(lands);
    DropMissingLands(borderLands);
    location = ReadReferenceAs<Land>(stream);
    // A failed intelligence list marks the stream, but the records are still read.
    if (!intelligence.Load(stream))
        stream.MarkReadFailed();
    records.Read(stream);
    // The records belong to this list alone: slots naming nothing, a record named twice and a
    // record another player already holds are dropped from it. A record that comes before the
    // player is dropped and the image refused: a failed load would delete it before the player.
    for (u16 i = records.Count(); i > 0; i--)
    {
        Record* record = records.At(u16(i - 1));
        // IndexOf finds the first slot holding the record, so of a record listed twice the later
        // copies are dropped. Example: [A, B, A] loses its third slot and keeps A at slot 0.
        bool taken = record && (record->GetHolder() != nullptr || records.IndexOf(record) != i - 1);
        bool early = record && !taken && !ObjectStore::MayOwn(this, record);
        if (early)
            stream.MarkReadFailed();
        if (!record || taken || early)
            records.RemoveAt(u16(i - 1));
    }
    // Holders are set only after the loop, so the holder test inside the loop sees only holders
    // set before it.
    for (Record* record : records)
        record->SetHolder(this);
}

void Player::SaveReferences(OutStream& stream) const
{
    lands.Write(stream);
    borderLands.Write(stream);
    WriteObjectReference(stream, location);
    intelligence.Save(stream);
    records.Write(stream);
}

u8 Player::Defend(Land*)
{
    // The base never gives a land up; HumanPlayer overrides this and asks the person.
    return 1;
}

Player* Player::OwnerOf(const Land* land)
{
    // dynamic_cast gives null when the owner is not a Player.
    return land ? dynamic_cast<Player*>(land->GetOwner()) : nullptr;
}

bool Player::IsCurrent() const
{
    return CurrentPlayer() == this;
}

bool Player::Option(const char* name)
{
    return options.GetBoolean(name, false);
}

Stock Player::SumStocks() const
{
    Stock income;
    SumStocks(income);
    return income;
}

void Player::SumStocks(Stock& income) const
{
    // The income is reset to the world's resource entries before each land's production is added.
    income.ClearToWorld();
    for (Land* land : lands)
        income.AddProduction(land->GetProduction());
}

Stock Player::SumFortressStock() const
{
    Stock missing;
    SumFortressStock(missing);
    return missing;
}

void Player::SumFortressStock(Stock& missing) const
{
    missing.ClearToWorld();
    // One fortress's need at a time, on the stack for a world's few resources.
    constexpr u16 OnStack = 32;
    u16 need[OnStack];
    u16 count = missing.Count();
    for (Land* land : lands)
    {
        Fortress* fortress = land->GetFortress();
        if (!fortress)
            continue;
        // With more than 32 resources the stack array is too small, so the fortress's missing
        // stock is added whole. Example: with 5 resources GetMissing fills need[0..4], and each
        // value goes into the matching entry.
        if (count > OnStack)
        {
            missing.Add(fortress->GetMissingStock());
            continue;
        }
        fortress->GetMissing(need, count);
        for (u16 i = 0; i < count; i++)
            missing.Set(i, AddQuantity(missing.Get(i), need[i]));
    }
}

TurnScratch& Player::Scratch()
{
    if (!scratch)
        scratch = new TurnScratch;
    return *scratch;
}

Army Player::SumGarrisons() const
{
    Army sum;
    for (Land* land : lands)
        sum.Add(land->GetGuard());
    return sum;
}

Army Player::SumRecruits() const
{
    Army sum;
    for (Land* land : lands)
        sum.Add(land->GetRecruits());
    return sum;
}

Army Player::GetForces() const
{
    Army forces;
    GetForces(forces);
    return forces;
}

void Player::GetForces(Army& forces) const
{
    // Counts stop at 65535 and never fall, so adding garrisons and recruits one land at a time
    // gives what adding the two sums gives.
    forces.ClearToWorld();
    for (Land* land : lands)
        forces.Add(land->GetGuard());
    for (Land* land : lands)
        forces.Add(land->GetRecruits());
    // The campaign army counts only while the current player's turn is open, because otherwise it
    // stands in the location's garrison.
    if (IsCurrent() && turnDone == 0)
        forces.Add(campaign);
}

Stock Player::GetArmyUpkeep() const
{
    return GetForces().UpkeepSum();
}

void Player::GetArmyUpkeep(Stock& upkeep, Army& forces) const
{
    GetForces(forces);
    forces.UpkeepSum(upkeep);
}

u8 Player::CountFortresses() const
{
    u8 count = 0;
    // The count stops at 255 so the u8 cannot wrap.
    for (Land* land : lands)
        if (land->GetFortress() && count < 0xFF)
            count++;
    return count;
}

void Player::ReachableLands(PointerArray<Land>& out) const
{
    for (Land* land : lands)
        if (CanReach(land))
            out.Append(land);
}

bool Player::CanReach(const Land* land) const
{
    // Distance -1 marks a land that ComputeDistances did not reach.
    if (!land || land->GetDistance() < 0)
        return false;
    // Negative moves means no limit. Example: 3 moves reach a land at distance 3 but not one at
    // distance 4, while -1 reaches any land that has a distance.
    return moves < 0 || moves >= land->GetDistance();
}

Relation* Player::GetRelation(const Player* a, const Player* b)
{
    PlayerSession* session = PlayerSession::Current();
    return session ? session->FindRelation(a, b) : nullptr;
}

DiplomacyLevel* Player::GetRelationLevel(const Player* a, const Player* b)
{
    Relation* relation = GetRelation(a, b);
    return relation ? relation->GetLevel() : nullptr;
}

Player* Player::FindAlly(const Player* p)
{
    PlayerSession* session = PlayerSession::Current();
    World* world = World::Current();
    // Without an alliance level in the world no player can be an ally, so the search is skipped.
    if (!session || !world || !world->GetAllianceLevel())
        return nullptr;
    for (u16 i = 0; i < session->PlayerCount(); i++)
    {
        Player* other = session->PlayerAt(i);
        // Vanished players are passed over, so a dead ally is never returned.
        if (other && other != p && !other->vanished &&
            GetRelationLevel(p, other) == world->GetAllianceLevel())
            return other;
    }
    return nullptr;
}

Land* Player::FindOwnNeighbor(const Player* player, const Land* land)
{
    if (!player || !land)
        return nullptr;
    for (Land* neighbor : land->GetNeighbors())
        if (neighbor && OwnerOf(neighbor) == player)
            return neighbor;
    return nullptr;
}

void Player::TakeLand(Land* land)
{
    // Contains keeps the list free of duplicates when a land that is already owned is taken again.
    if (!lands.Contains(land))
        lands.Append(land);
    land->SetOwner(this);
    // A land the player owns needs no intelligence, so its entry is dropped.
    intelligence.RemoveLand(land);
    if (Fortress* fortress = land->GetFortress())
        fortress->ResetOptions();
}

void Player::AddLand(Land* land)
{
    if (!land)
        return;
    TakeLand(land);
    // TakeLand has already set the owner, which ComputeDistances and UpdateBorder both read.
    ComputeDistances();
    UpdateBorder();
    if (GameScreens* screens = Screens())
        screens->DrawLand(land);
}

void Player::AddLands(const PointerArray<Land>& added)
{
    bool taken = false;
    for (Land* land : added)
    {
        if (!land)
            continue;
        TakeLand(land);
        taken = true;
    }
    if (!taken)
        return;
    ComputeDistances();
    UpdateBorder();
    if (GameScreens* screens = Screens())
        screens->InvalidateMapView();
}

void Player::RemoveLand(Land* land)
{
    if (!land)
        return;
    lands.Remove(land);
    // The owner is cleared before the recompute, so the land now counts as foreign for the border
    // and the distance search.
    land->SetOwner(nullptr);
    ComputeDistances();
    UpdateBorder();
    if (GameScreens* screens = Screens())
        screens->DrawLand(land);
}

void Player::LoseLand(Land* land)
{
    if (!land)
        return;
    Land* neighbor = FindOwnNeighbor(this, land);
    // The lost land's guard joins the guard of the first neighbour the player owns, if there is
    // one.
    if (neighbor)
        neighbor->GetGuard().Add(land->GetGuard());
    // When the lost land is the location, the campaign army takes its guard and the location moves
    // to that neighbour. With no neighbour, ChooseLocation repeats the same search around the
    // unchanged location, finds nothing, and the player vanishes.
    if (land == location)
    {
        campaign.Assign(land->GetGuard());
        ChooseLocation(neighbor);
    }
    land->GetGuard().Clear();
    RemoveLand(land);
}

void Player::ChooseLocation(Land* land)
{
    if (land)
    {
        SetLocation(land);
        return;
    }
    Land* neighbor = FindOwnNeighbor(this, location);
    if (neighbor)
        SetLocation(neighbor);
    else
        Vanish();
}

void Player::Vanish()
{
    if (lands.Count() > 0)
    {
        // Only lands that still name this player as owner are freed.
        for (Land* land : lands)
            if (land->GetOwner() == this)
                land->SetOwner(nullptr);
        lands.Clear();
        borderLands.Clear();
        if (GameScreens* screens = Screens())
            screens->RefitMapView();
    }
    if (PlayerSession* session = PlayerSession::Current())
    {
        for (u16 i = 0; i < session->PlayerCount(); i++)
        {
            Player* other = session->PlayerAt(i);
            // Each other player, vanished ones included, receives its own VanishRecord.
            if (other && other != this)
                other->PostRecord(new VanishRecord(this));
        }
    }
    vanished = 1;
}

void Player::UpdateBorder()
{
    // Rebuilt from scratch: every neighbour of an own land that this player does not own, free
    // lands included, listed once.
    borderLands.Clear();
    for (Land* land : lands)
        for (Land* neighbor : land->GetNeighbors())
            if (neighbor && OwnerOf(neighbor) != this && !borderLands.Contains(neighbor))
                borderLands.Append(neighbor);
}

void Player::SetLocation(Land* land)
{
    location = land;
    // Distances depend on the location, so they follow it at once.
    ComputeDistances();
    if (GameScreens* screens = Screens())
        screens->InvalidateMapView();
}

void Player::SetLandsDisplayState(u8 state)
{
    for (Land* land : lands)
        land->SetDisplayState(state);
    if (GameScreens* screens = Screens())
        screens->InvalidateMapView();
}

void Player::RefreshShared()
{
    UpdateMarket();
    intelligence.Refresh(*this);
    ComputeDistances();
    if (human)
        if (GameScreens* screens = Screens())
            screens->RefreshLandInfo();
}

void Player::ComputeDistances()
{
    Map* map = Map::Current();
    // Distance and passable flags live on the lands themselves, one set for all players, so only
    // the current player writes them. Without a map or a location nothing changes.
    if (!map || !location || !IsCurrent())
        return;
    for (Land* land : map->GetLands())
    {
        // Every land starts unreached (-1) and impassable, and then the location is set to
        // distance 0 and passable.
        land->SetDistance(-1);
        land->SetPassable(0);
    }
    location->SetDistance(0);
    location->SetPassable(1);
    // Distances are signed bytes: the search stops before they would pass 127.
    for (i8 level = 0; level < 127; level++)
    {
        // Breadth-first by level: each pass expands only the passable lands at the current level,
        // and advanced records whether any new land became passable.
        bool advanced = false;
        for (Land* land : map->GetLands())
        {
            if (land->GetDistance() != level || land->GetPassable() != 1)
                continue;
            for (Land* neighbor : land->GetNeighbors())
            {
                if (!neighbor || neighbor->GetDistance() != -1)
                    continue;
                neighbor->SetDistance(i8(level + 1));
                Player* owner = OwnerOf(neighbor);
                DiplomacyLevel* relation = owner ? GetRelationLevel(this, owner) : nullptr;
                // A neighbour gets a distance even when it is impassable, so it can still be
                // reached as a target. Only own lands and lands of a player whose level allows
                // passing carry the search on, so free lands stop it. Example: an enemy neighbour
                // B of the location gets distance 1, but B's other neighbours are reached only by
                // other routes.
                if (owner == this || (relation && relation->AllowsPass()))
                {
                    neighbor->SetPassable(1);
                    advanced = true;
                }
            }
        }
        // When a level makes no land passable, the next level would have nothing to expand, so the
        // search ends.
        if (!advanced)
            break;
    }
}

void Player::PostRecord(Record* record)
{
    if (!record)
        return;
    if (!records.Adopt(record))
    {
        return;
    }
    record->SetHolder(this);
}

u8 Player::SpyChance(const Land* land, u8 percent) const
{
    Player* owner = OwnerOf(land);
    // Each side's Spy level plus one, so level 0 still has weight; a free land counts as level 0.
    // Example: level 2 against level 0 gives a=3 and b=1, then 300/4 = 75, and a percent of 80
    // gives 60.
    u32 a = Skills::LevelOf(skills.GetSpy()) + 1;
    u32 b = owner ? Skills::LevelOf(owner->skills.GetSpy()) + 1 : 1;
    return u8(a * 100 / (a + b) * percent / 100);
}

u8 Player::ScoutChance(const Land* land) const
{
    // Without a difficulty level the base chance is 80.
    return SpyChance(land, difficulty ? difficulty->GetScoutChance() : 80);
}

u8 Player::RobberyChance(const Land* land) const
{
    return SpyChance(land, difficulty ? difficulty->GetRobberyChance() : 80);
}

u8 Player::GuardLevel(const Land* land) const
{
    if (!land)
        return 0;
    return GuardLevel(land, u32(land->GetGuard().TotalCount()) + land->GetRecruits().TotalCount(),
                      land->GetPopulation());
}

u8 Player::GuardLevel(const Land* land, u32 guards, u16 population) const
{
    if (!land)
        return 0;
    // The threshold is per thousand people: need is threshold x population / 1000.
    u32 threshold = difficulty ? difficulty->GetRevoltThreshold() : 10;
    u16 need = u16(threshold * population / 1000);
    // A land of the character's own nation needs half the guards.
    u8 factor = character && land->GetNation() == character->GetNation() ? 50 : 100;
    // The land's own fortress takes its full protection percent off the factor, and each
    // neighbouring fortress of this player takes half its percent, one after another.
    if (Fortress* fortress = land->GetFortress())
        factor = u8(factor - factor * fortress->CurrentProtection() / 100);
    for (Land* neighbor : land->GetNeighbors())
        if (neighbor && OwnerOf(neighbor) == this && neighbor->GetFortress())
            factor = u8(factor - factor * neighbor->GetFortress()->CurrentProtection() / 200);
    need = u16(u32(factor) * need / 100);
    // A land that needs no guards is at the cap of 200.
    if (need == 0)
        return 200;
    // Example: threshold 10 and population 2000 give a need of 20. A foreign land with a fortress
    // of protection 40 has factor 60, so the need becomes 12, and 10 guards give 1000/12 = 83, a
    // revolt chance of 17.
    u64 level = u64(guards) * 100 / need;
    return u8(level > 200 ? 200 : level);
}

u8 Player::RevoltChance(const Land* land) const
{
    u8 level = GuardLevel(land);
    return level < 100 ? u8(100 - level) : 0;
}

u8 Player::RevoltChance(const Land* land, u32 guards, u16 population) const
{
    u8 level = GuardLevel(land, guards, population);
    return level < 100 ? u8(100 - level) : 0;
}

u8 Player::FreeResistanceChance() const
{
    // Each Diplomacy level takes 5 points off, with a floor of 0. Example: a base of 50 and level
    // 4 give 30.
    i32 chance =
        i32(difficulty ? difficulty->GetFreeResistance() : 50) - 5 * Skills::LevelOf(skills.GetDiplomacy());
    return u8(chance < 0 ? 0 : chance);
}

u8 Player::FreeJoinChance() const
{
    // Each Diplomacy level adds 5 points, with a cap of 100.
    u32 chance =
        u32(difficulty ? difficulty->GetFreeJoin() : 50) + 5 * Skills::LevelOf(skills.GetDiplomacy());
    return u8(chance > 100 ? 100 : chance);
}

u16 Player::RecruitLimit(const Land* land, bool campaignArmy) const
{
    // A null land means the location.
    if (!land)
        land = location;
    if (!land)
        return 0;
    u32 percent = campaignArmy ? (difficulty ? difficulty->GetRecruitCampaign() : 15)
                               : (difficulty ? difficulty->GetRecruitGuard() : 5);
    u16 recruited = land->GetRecruited();
    // The percent applies to the population plus those already recruited, and the recruits are
    // then subtracted. Example: 5 percent, a population of 1960 and 40 recruited give a limit of
    // 100, so 60 more.
    u16 limit = u16(percent * (u32(land->GetPopulation()) + recruited) / 100);
    return limit > recruited ? u16(limit - recruited) : 0;
}

void Player::PromoteVeterans()
{
    World* world = World::Current();
    if (!world)
        return;
    ArmyEntry* knights = campaign.Find(world->GetKnightType());
    ArmyEntry* elites = campaign.Find(world->GetEliteType());
    if (!knights || knights->GetCount() == 0)
        return;
    // One knight in twenty is promoted, and at least one. Example: 45 knights promote 2, and 10
    // knights promote 1.
    u16 promoted = knights->GetCount() / 20;
    if (promoted == 0)
        promoted = 1;
    knights->SetCount(u16(knights->GetCount() - promoted));
    // The elite count stops at 65535.
    if (elites)
        elites->SetCount(
            u16(elites->GetCount() + promoted > 0xFFFF ? 0xFFFF : elites->GetCount() + promoted));
    // Only the current player's campaign army is on screen, so only its view is refreshed.
    if (IsCurrent())
        if (GameScreens* screens = Screens())
            screens->RefreshCampaignArmy();
}
