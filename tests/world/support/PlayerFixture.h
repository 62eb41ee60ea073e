#pragma once

// A game to play turns in without a screen: the standard world with incidents, the Vale map loaded
// with its lands (Ash, Birch, Cedar, Dune), and a session that the players see through
// PlayerSession. Players are TestPlayers, a plain Player registered as "TestPlayer".

#include "foundation/containers/ObjectList.h"
#include "tests/world/support/MapFixture.h"
#include "world/diplomacy/Relation.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"

#include <memory>
#include <string>

class ObjectStore;

// Incidents that never strike on their own (Likehood 0 is no use for the tests that apply them, so
// they carry weights; the turn tests choose their own sections).
extern const char* const StandardIncidents;

// The standard world's document with the incidents section added to its "Entities", products that
// keep what lands make (MaxQuantity 400), an alliance that lets its members pass, the rating
// changes of attacks and gifts at the hostile and friendly levels, and the notices of the attack
// and the robbery.
std::string WorldWithIncidents(const std::string& incidents);

class TestPlayer : public Player
{
public:
    static constexpr const char* ClassNameText = "TestPlayer";

    TestPlayer(Character* character, DifficultyLevel* difficulty)
        : Player(ClassNameText, character, difficulty)
    {
    }
    TestPlayer(u32 id, LoadTag tag) : Player(id, tag) {}
};

// The session of the tests: owns its players and relations, installs itself while it lives.
class TestSession : public PlayerSession
{
public:
    TestSession();
    ~TestSession() override;

    Player* GetCurrentPlayer() const override { return current; }
    u16 GetTurnCounter() const override { return turn; }
    u16 PlayerCount() const override { return players.Count(); }
    Player* PlayerAt(u16 index) const override { return players.At(index); }
    u16 RelationCount() const override { return relations.Count(); }
    Relation* RelationAt(u16 index) const override { return relations.At(index); }
    void SetTurnEnded() override { turnEnded++; }

    // Appends the player with a relation to each player already there; the first becomes current.
    Player* Add(Player* player);
    // Deletes every player and relation.
    void Clear();

    ObjectList<Player> players;
    ObjectList<Relation> relations;
    Player* current = nullptr;
    u16 turn = 1;
    u16 turnEnded = 0;
};

// A seed whose first draw of rand() % 100 falls below the chance, or (below false) does not.
unsigned SeedForDraw(bool below, u8 chance);

class PlayerFixture
{
public:
    explicit PlayerFixture(const std::string& incidents = StandardIncidents);
    ~PlayerFixture();

    World& world() { return maps->world(); }
    Map* vale() { return map; }
    Land* land(const char* id);
    TestSession& session() { return *players; }

    // A player of the character ("Nation.Character") and the difficulty level, added to the session.
    TestPlayer* AddPlayer(const char* character, const char* difficulty = "Easy");
    // Sets the rating of the two players' relation so that its level is the one named.
    void SetLevel(Player* a, Player* b, const char* level);
    // Registers every class a game image holds: lands, fortresses, relations, test players, records.
    static void RegisterClasses(ObjectStore& store);
    // Deletes what a successful load of a game image made and nobody else owns: the players (with
    // their records) and the relations.
    static void DeleteLoadedPlayers(ObjectStore& store);
    // Every player's and land's stored form and the relations': all that an action may change.
    std::string Snapshot();

private:
    std::unique_ptr<MapFixture> maps;
    Map* map = nullptr;
    std::unique_ptr<TestSession> players;
};
