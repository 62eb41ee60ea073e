/*
 * Sets up games with players on the Vale. WorldWithIncidents splices incidents, caps, rating
 * alterations and messages into the standard rules. TestSession installs itself as the player
 * session and owns its players and their pairwise relations. PlayerFixture builds a MapFixture
 * from those rules, loads the Vale's lands, and adds players by character name. It also registers
 * persistent classes for save tests, takes byte snapshots of the game state, and finds seeds for
 * random draws. Teardown frees the players before the map is unloaded and the world is destroyed.
 */
#include "tests/world/support/PlayerFixture.h"

#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/MemoryStream.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/fortress/Fortress.h"
#include "world/map/Map.h"
#include "world/people/Character.h"

#include <cstdlib>

// A text to pass to WorldWithIncidents, which places it at the start of the Entities block.
const char* const StandardIncidents = R"(
    Incidents {
        Plague : Negative { Caption ("Plague in %s"); Details ("The plague struck."); Likehood (10); PopulationLoss (5); }
        Mutiny : Negative { Caption ("Mutiny in %s %s"); Likehood (10); MilitaryLoss (10); }
        Drought : Negative { Likehood (10); Production (Farm); ProductionLoss (30); }
        Boom : Positive { Likehood (10); PopulationGain (10); }
        Volunteers : Positive { Likehood (10); MilitaryGain (10); }
        Harvest : Positive { Likehood (10); Production (Farm); ProductionGain (150); }
        Desertion : Penalty { Caption ("Desertion in %s"); Likehood (20); Value (Food); }
        Uprising : Revolt { Caption ("%s rises"); Likehood (50); }
        Miracle : Wonder { Likehood (99); }
        Revolt { Likehood (5); }
    }
)";

namespace
{

// Only the first occurrence is replaced. An absent text leaves the rules unchanged without notice,
// so the rule a test relies on may stay the standard one.
void Replace(std::string& text, const std::string& from, const std::string& to)
{
    size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
}

} // namespace

std::string WorldWithIncidents(const std::string& incidents)
{
    std::string rules = StandardWorld;
    Replace(rules, "Entities {", "Entities {\n" + incidents);
    // Lands keep what they produce, and allies let each other pass.
    Replace(rules, "Forest : Wood { Cost (3);", "Forest : Wood { MaxQuantity (400); Cost (3);");
    Replace(rules, "Farm : Food { AvgQuantity (20); }",
            "Farm : Food { AvgQuantity (20); MaxQuantity (400); }");
    Replace(rules, "AllowPass (yes)", "AllowPass");
    // The rating changes of attacks and gifts, and the notices of the actions.
    Replace(rules, "Hostile { Rating (30, 49); AllowRobbery (True); }",
            "Hostile { Rating (30, 49); AllowRobbery (True);"
            " Alteration { Attack (-3); AttackAlly (-2); AttackEnemy (4); Gift (7); } }");
    Replace(rules, "Friendly { Rating (50, 69); TradePact; }",
            "Friendly { Rating (50, 69); TradePact; Alteration { Attack (-5); AttackAlly (-6); AttackEnemy "
            "(2); Gift (3); } }");
    // The notices are put at the start of the Messages block, ahead of the standard entries.
    Replace(rules, "Messages {",
            "Messages {\n"
            "    NoGuard (\"Garrison\", \"No garrison.\");\n"
            "    FreeJoin (\"Free land\", \"The land joins.\");\n"
            "    RobberyEmpty (\"Raid\", \"Empty.\");\n"
            "    RobberyFailure (\"Raid\", \"Caught.\");\n");
    return rules;
}

TestSession::TestSession()
{
    // While it lives, it is the session the players see.
    PlayerSession::Install(this);
}

TestSession::~TestSession()
{
    // Deletes every player and relation the session owns.
    Clear();
}

Player* TestSession::Add(Player* player)
{
    // Each new player gets one relation with every earlier player, so three players make 0 + 1 + 2
    // = 3 relations.
    for (Player* existing : players)
        relations.Append(new Relation(existing, player, existing->GetCharacter()->GetNation(),
                                      player->GetCharacter()->GetNation()));
    players.Append(player);
    // The first player added becomes current unless a current player was already set.
    if (!current)
        current = player;
    return player;
}

void TestSession::Clear()
{
    // `current` is cleared first so it never points at a freed player. Relations go before the
    // players they refer to.
    current = nullptr;
    relations.DeleteAll();
    players.DeleteAll();
}

// The maps are built with the incident rules and the world files loaded. The session is made
// afterwards.
PlayerFixture::PlayerFixture(const std::string& incidents)
    : maps(std::make_unique<MapFixture>(true, WorldWithIncidents(incidents))),
      players(std::make_unique<TestSession>())
{
    map = maps->Vale();
    // If Load fails, `map` stays set without its lands. The result of LoadLands is ignored.
    if (map && map->Load())
        (void)map->LoadLands();
}

PlayerFixture::~PlayerFixture()
{
    // Players and relations are freed first, then the map is unloaded, then the world and file
    // tree are destroyed.
    players.reset();
    if (map)
        map->Unload();
    maps.reset();
}

Land* PlayerFixture::land(const char* id)
{
    // Returns null when there is no map or no land of that id.
    return map ? map->FindLand(id) : nullptr;
}

TestPlayer* PlayerFixture::AddPlayer(const char* character, const char* difficulty)
{
    // The character and difficulty found by name are passed on without a null check. The session
    // takes ownership.
    TestPlayer* player = new TestPlayer(world().FindCharacter(character), world().FindDifficulty(difficulty));
    players->Add(player);
    return player;
}

void PlayerFixture::SetLevel(Player* a, Player* b, const char* level)
{
    // Nothing changes when either the relation or the level is not found.
    Relation* relation = Player::GetRelation(a, b);
    DiplomacyLevel* target = world().FindDiplomacyLevel(level);
    if (relation && target)
        relation->SetLevel(target);
}

// Lets an ObjectStore recreate lands, fortresses, relations, test players and records when a saved
// game is read back.
void PlayerFixture::RegisterClasses(ObjectStore& store)
{
    (void)store.AddClass(new PersistentClassOf<Land>("Land"));
    (void)store.AddClass(new PersistentClassOf<Fortress>("Fortress"));
    (void)Relation::Register(store);
    (void)store.AddClass(new PersistentClassOf<TestPlayer>(TestPlayer::ClassNameText));
    (void)Record::RegisterClasses(store);
}

void PlayerFixture::DeleteLoadedPlayers(ObjectStore& store)
{
    // The loop counts down from the object count to 1 and uses index i - 1, so the unsigned index
    // never wraps below 0. Only players and relations are deleted.
    for (u32 i = store.ObjectCount(); i > 0; i--)
    {
        Persistent* object = store.ObjectAt(i - 1);
        if (dynamic_cast<Player*>(object) || dynamic_cast<Relation*>(object))
            delete object;
    }
}

// Serialises every player, land and relation into one stream, so two game states compare as
// strings.
std::string PlayerFixture::Snapshot()
{
    MemoryStream out;
    for (Player* player : session().players)
    {
        player->Save(out);
        player->SaveReferences(out);
    }
    for (Land* land : vale()->GetLands())
    {
        land->Save(out);
        land->SaveReferences(out);
    }
    for (Relation* relation : session().relations)
        relation->Save(out);
    // The string is built from the byte count, so zero bytes inside the data are kept.
    return std::string(reinterpret_cast<const char*>(out.Data()), out.Size());
}

unsigned SeedForDraw(bool below, u8 chance)
{
    // Returns the smallest seed from 1 whose first draw, rand() % 100, is below `chance` exactly
    // when `below` is set. The generator is left seeded with that value, with one draw already
    // taken.
    for (unsigned seed = 1;; seed++)
    {
        std::srand(seed);
        if ((std::rand() % 100 < chance) == below)
            return seed;
    }
}
