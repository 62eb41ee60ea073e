#pragma once

// One side of the game: the ruler of a set of lands, with a character of a nation, a difficulty
// level, a treasury, a campaign army (the field army that stands on the location land and
// attacks), what it knows of foreign lands, a market, the records that arrived for it and a bag of
// personal options.
//
// Player is the common base of the registered player classes; the session owns the players and
// reaches them through PlayerSession. A player owns its market, its records and its intelligence
// entries; it does not own its lands, its location, its character or its difficulty level.
//
// The campaign army is added to its location's garrison when the player's turn ends and taken out
// again when its next turn starts, so between those two moments it is counted in that garrison
// (GetForces leaves it out while turnDone is set).
//
// Stored form. Values (Save): the character's full name (String); human, vanished, cheatFlag (u8
// each); the colour (Color); the skills; the difficulty level's key (String); the score;
// the market; stock, then shortage; the campaign army; turnDone (u8), moves (i8); the options
// (MemorySettings); councilRating (i16). Links (SaveReferences): lands and borderLands (each a
// PointerArray), the location (object reference), the intelligence, and the records (an owning
// ReferenceList). A save whose character or difficulty level the loaded world lacks cannot be
// played and is refused (the stream is marked failed).

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/settings/MemorySettings.h"
#include "media/color/Color.h"
#include "media/filters/BlendFilter.h"
#include "world/economy/Stock.h"
#include "world/military/Army.h"
#include "world/people/ScoreRecord.h"
#include "world/people/Skills.h"
#include "world/players/IntelList.h"
#include "world/records/Record.h"

class Character;
class Council;
class CouncilConsole;
class PlayerConsole;
class DifficultyLevel;
class DiplomacyLevel;
class Fortress;
class Land;
class Market;
class Relation;
class TurnScratch;

class Player : public Persistent
{
public:
    // The option names of the player's bag.
    static constexpr const char* AutoReportOption = "AutoReport";
    static constexpr const char* AutoTradeOption = "AutoTrade";
    static constexpr const char* SellUpkeepOption = "SellUpkeep";
    static constexpr const char* SellInputsOption = "SellInputs";
    static constexpr const char* SellArmorOption = "SellArmor";
    static constexpr const char* BuyUpkeepOption = "BuyUpkeep";
    static constexpr const char* BuyInputsOption = "BuyInputs";
    static constexpr const char* QuickBattleOption = "QuickBattle";
    static constexpr const char* ReportFilterOption = "ReportFilter";
    // The map screen's layout as this player left it; written by the screen, never at a new game.
    static constexpr const char* SideExpandOption = "SideExpand";
    static constexpr const char* SummaryExpandOption = "SummaryExpand";

    // A player of a new game: the character's skills, the level's start stock, the nine options
    // with their new-game values, no location, an empty campaign army. `className` is a static
    // text (the registered class).
    Player(const char* className, Character* character, DifficultyLevel* difficulty);
    // The loading constructor; Load fills the player.
    Player(u32 id, LoadTag tag);
    ~Player() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;
    void LoadReferences(InStream& stream) override;
    void SaveReferences(OutStream& stream) const override;

    // Whether the attacked land is defended by battle; the base always fights.
    virtual u8 Defend(Land* land);
    // The economy of the turn that begins, then the records' start hooks and the screen.
    virtual void StartTurn();
    // Puts the campaign army and the recruits into the garrisons, ends and deletes the records
    // and tells the session. A turn ends once: a second call finds turnDone set and does nothing.
    virtual void EndTurn();

    // The land's owner as a player; null for a free land (or an owner that is no player).
    static Player* OwnerOf(const Land* land);

    // Queries.
    Stock SumStocks() const;
    Stock SumFortressStock() const;
    void SumFortressStock(Stock& missing) const;
    Army SumGarrisons() const;
    Army SumRecruits() const;
    Army GetForces() const;
    Stock GetArmyUpkeep() const;
    // The same sums into values of the caller's, which must hold the world's entries (made while
    // the World is current); they are overwritten. The turn and the council sum again and again
    // into values they keep, so that a turn takes nothing from the heap for them.
    void SumStocks(Stock& income) const;
    void GetForces(Army& forces) const;
    void GetArmyUpkeep(Stock& upkeep, Army& forces) const;
    u8 CountFortresses() const;
    // Appends the own lands that CanReach to `out`.
    void ReachableLands(PointerArray<Land>& out) const;
    bool CanReach(const Land* land) const;

    // The relation of two players in the current session; null for a player with itself, a null
    // player or no session.
    static Relation* GetRelation(const Player* a, const Player* b);
    static DiplomacyLevel* GetRelationLevel(const Player* a, const Player* b);
    // The first live player in session order, other than p, at the world's alliance level with p.
    static Player* FindAlly(const Player* p);
    // The first neighbour of the land, in neighbour order, owned by the player.
    static Land* FindOwnNeighbor(const Player* player, const Land* land);

    // Land bookkeeping. AddLand redraws the land; AddLands takes several at once (null entries are
    // passed over) and redraws the whole map view once, where one redraw per land would repaint
    // the view over and over.
    void AddLand(Land* land);
    void AddLands(const PointerArray<Land>& added);
    void RemoveLand(Land* land);
    void LoseLand(Land* land);
    void ChooseLocation(Land* land);
    void Vanish();
    void UpdateBorder();
    void SetLocation(Land* land);
    void SetLandsDisplayState(u8 state);
    void RefreshShared();
    // Distances and passable flags of the current map's lands, from the location; only for the
    // current player.
    void ComputeDistances();
    // Rebuilds the market from the current map: the black market, ownerless lands and the lands of
    // players at a trade-pact level.
    void UpdateMarket();
    // Appends the record to the records; the record is deleted when it cannot be added.
    void PostRecord(Record* record);

    // Formulas.
    u8 ScoutChance(const Land* land) const;
    u8 RobberyChance(const Land* land) const;
    u8 GuardLevel(const Land* land) const;
    u8 RevoltChance(const Land* land) const;
    // The same for the land with `guards` troops guarding it (its guard and recruits) and
    // `population` people: what a recruit or a transfer would make of it, the land left as it is.
    u8 GuardLevel(const Land* land, u32 guards, u16 population) const;
    u8 RevoltChance(const Land* land, u32 guards, u16 population) const;
    u8 FreeResistanceChance() const;
    u8 FreeJoinChance() const;
    u16 RecruitLimit(const Land* land, bool campaignArmy) const;
    void PromoteVeterans();
    // The levels a fortress is repaired by at its owner's turn start: (Construction + 5) x 5 times
    // the land's population over the map's average population per land, at least 1 and at most
    // 255. An average of 0 counts as 1.
    static u8 RepairAmount(u8 construction, u16 population, u32 average);
    // The levels the land's builders raise a fortress there by per turn, for this player: its
    // Construction level, the land's population and the current map's average (RepairAmount).
    u8 RepairRate(const Land* land) const;

    // The turn's trade, supply and garrison operations.
    void AutoTrade(Stock& sold, Stock& bought);
    void SupplyFortresses(u8 priority);
    // Makes the location's garrison equal to the army, settling the difference with the campaign
    // army, which never pays more than it holds: 1 when the garrison reached the target, 0 when
    // the campaign army could not pay all of it (or there is no location).
    u8 SetGarrison(const Army& army);

    // The player's actions. Each runs only for the current player while its turn is open (a
    // contract of the callers, checked). A refusal returns 0 and changes nothing; an action that
    // ends the turn calls EndTurn once, after everything else it does.
    //
    // The campaign army marches on the land and takes it: without a fight when it has no
    // garrison or its owner gives it up, else by a battle of the installed BattleRunner (none
    // installed: a land with a garrison is refused). Ends the turn unless the application quits
    // during the battle. Spends no moves.
    u32 Attack(Land* target);
    // Moves the campaign army to a land it can reach, spending the land's distance in moves.
    u32 MoveArmyTo(Land* land);
    // Robs the treasury kept in the fortress of a land whose owner the player may rob. The caller
    // has paid the robbery's cost. Ends the turn, also when the robbery fails; refused for a land
    // without owner or fortress.
    u32 Robbery(Land* land);
    // Whether Robbery would try the land: it has an owner with a fortress there, at a level that
    // allows robbing.
    bool MayRob(const Land* land) const;
    // Sends scouts to a land without fortress: 1 when they return with its garrison, made
    // uncertain by the player's Spy level. The caller has paid the attempt.
    u32 Scout(Land* land);
    // Recruits the army in the land (null: into the campaign army, from the location), paying its
    // cost; refused when the treasury does not cover the cost or the land's people do not number
    // the recruits. Recruiting into the campaign army ends the turn.
    u32 Recruit(const Army& army, Land* land);
    // Sends the campaign army home to the location's people, for its scrap value.
    u32 Disband();
    // Sells, then buys, at the player's own market at its prices. Refused when it sells more of a
    // good than the treasury holds, buys more than the market has, or buys for more than the
    // money held after the sales.
    u32 Trade(const Stock& sell, const Stock& buy);
    // Whether Trade would accept the sales and purchases, and what the treasury and the market's
    // goods would be after them, into `treasury` and `goods`; the player and the market stay as
    // they are.
    bool ProjectTrade(const Stock& sell, const Stock& buy, Stock& treasury, Stock& goods) const;
    // Diplomatic acts, posted as records into the other player's records; they take effect at
    // its next turn start. Each ends the turn. Refused for a player without a relation to this
    // one (this player itself, none); an alliance also when their rating is below the alliance
    // level's band, a gift when the money is short (the gift is paid now).
    u32 ProposeAlliance(Player* other);
    u32 Breakup(Player* other);
    u32 ProposePeace(Player* other);
    u32 DeclareWar(Player* other);
    u32 Gift(Player* other, u16 amount);
    u32 Demand(Player* other, u16 amount);

    u8 IsHuman() const { return human; }
    u8 IsVanished() const { return vanished; }
    u8 GetCheatFlag() const { return cheatFlag; }
    void SetCheatFlag(u8 value) { cheatFlag = value; }
    Character* GetCharacter() const { return character; }
    const Color& GetColor() const { return color; }
    // The colour and the filter that follows it.
    void SetColor(const Color& value);
    // Draws in the player's colour: a blend filter of alpha 200 whose colour is the player's. The
    // player owns it; drawing code sets it on a canvas and removes it again.
    BlendFilter& GetFilter() { return filter; }
    const BlendFilter& GetFilter() const { return filter; }
    Skills& GetSkills() { return skills; }
    const Skills& GetSkills() const { return skills; }
    DifficultyLevel* GetDifficulty() const { return difficulty; }
    ScoreRecord& GetScore() { return score; }
    const ScoreRecord& GetScore() const { return score; }
    Market& GetMarket() { return *market; }
    const Market& GetMarket() const { return *market; }
    Stock& GetStock() { return stock; }
    const Stock& GetStock() const { return stock; }
    Stock& GetShortage() { return shortage; }
    const Stock& GetShortage() const { return shortage; }
    Army& GetCampaign() { return campaign; }
    const Army& GetCampaign() const { return campaign; }
    u8 GetTurnDone() const { return turnDone; }
    const PointerArray<Land>& GetLands() const { return lands; }
    const PointerArray<Land>& GetBorderLands() const { return borderLands; }
    Land* GetLocation() const { return location; }
    i8 GetMoves() const { return moves; }
    void SetMoves(i8 value) { moves = value; }
    IntelList& GetIntelligence() { return intelligence; }
    const IntelList& GetIntelligence() const { return intelligence; }
    ObjectList<Record>& GetRecords() { return records; }
    const ObjectList<Record>& GetRecords() const { return records; }
    MemorySettings& GetOptions() { return options; }
    i16 GetCouncilRating() const { return councilRating; }
    // The advisors that play for a computer player; every player has them (they are not saved).
    // They are made at the first call: a restored game makes none for its people, and a computer's
    // at its first turn, since the image would give them nothing to keep.
    Council& GetCouncil() const;
    // The council's console service, made with the player under the character's name.
    CouncilConsole& GetCouncilConsole() const { return *councilConsole; }
    // The player's debug-console service, named after its character.
    PlayerConsole& GetConsole() const { return *console; }
    void SetCouncilRating(i16 value) { councilRating = value; }

protected:
    u8 human = 0;

private:
    static constexpr u8 PlayerFilterAlpha = 200;

    bool IsCurrent() const;
    // What AddLand and AddLands do for each land, before the distances, borders and redraw.
    void TakeLand(Land* land);
    // The actions' contract: this is the current player and its turn is open.
    void ExpectOwnTurn() const;
    // Sells and buys at the market when the treasury and the market allow all of it.
    u32 Exchange(const Stock& sell, const Stock& buy);
    // Appends the record to the other player's records and ends the turn.
    u32 Post(Player* other, Record* record);
    // The attack's steps: the ratings that change, a free land of the player's nation that joins
    // (true when it joined), the taking without a battle, the battle.
    void ChangeRatingsForAttack(Player* owner);
    bool TryFreeJoin(Land* target);
    void TakeWithoutBattle(Land* target, Player* owner);
    void TakeByBattle(Land* target, Player* owner, Land* retreat, const Army& attackerBefore,
                      const Army& defenderBefore);
    // The owner lost the land; a person who has left the game with it is told so.
    void TellVanished(Player* owner);
    bool Option(const char* name);
    // Spy level against the land owner's (level 0 for a free land), scaled by the percentage.
    u8 SpyChance(const Land* land, u8 percent) const;
    // The incident step of the turn start: at most one incident per own land.
    void StrikeIncidents();
    void RepairFortresses();

    u8 vanished = 0;
    u8 cheatFlag = 0;
    Character* character = nullptr;
    Color color;
    BlendFilter filter{PlayerFilterAlpha};
    Skills skills;
    DifficultyLevel* difficulty = nullptr;
    ScoreRecord score;
    Market* market;
    Stock stock;
    Stock shortage;
    Army campaign;
    u8 turnDone = 0;
    PointerArray<Land> lands;
    PointerArray<Land> borderLands;
    Land* location = nullptr;
    i8 moves = -1;
    IntelList intelligence;
    ObjectList<Record> records;
    MemorySettings options;
    i16 councilRating = 0;
    mutable Council* council = nullptr;
    CouncilConsole* councilConsole;
    PlayerConsole* console;
    // Made at the first turn start (see TurnScratch).
    TurnScratch* scratch = nullptr;
    TurnScratch& Scratch();
};
