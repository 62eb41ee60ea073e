#include "tests/app/dialogs/BattleDialogsFixture.h"

#include "app/FormCache.h"
#include "tests/support/HeapCheck.h"
#include "world/diplomacy/Relation.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

namespace
{
std::string Preferences(bool hotseat, u16 players)
{
    std::string text = "BattleDialogsTest : Preferences\n"
                       "{\n"
                       "    Map : String(\"Fenreach\");\n";
    text += std::string("    GameType : String(\"") + (hotseat ? "Hotseat" : "Single") + "\");\n";
    text += "    PlayersNumber : Integer(" + std::to_string(players) + ");\n";
    text += "    ShowTurnInfo : Boolean(false);\n"
            "    FastMoves : Boolean(true);\n"
            "    EnableMusic : Boolean(false);\n"
            "    ConfirmEndTurn : Boolean(false);\n"
            "}\n";
    return text;
}

// The player's human flag, reached as its own class's code reaches it.
class HumanFlag : public Player
{
public:
    static constexpr u8 Player::*Flag = &HumanFlag::human;
};
} // namespace

void BattleDialogsFixture::Start(bool hotseat, u16 players, i16 width, i16 height)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.options.newGame = true;
    setup.files = {{"Data/BattleDialogsTest.dat", Preferences(hotseat, players)}};
    game = std::make_unique<GameHarness>(setup);
    ASSERT_TRUE(game->IsRunning()) << game->Failure();
    ASSERT_NE(Person(), nullptr);
}

void BattleDialogsFixture::UseSmallHeap()
{
    smallHeap = std::make_unique<MallocHeap>(FormCache::LowCapacity);
}

void BattleDialogsFixture::TearDown()
{
    game.reset();
    if (smallHeap)
    {
        smallHeap.reset();
        HeapCheck::TestHeap().MakeCurrent();
    }
}

bool BattleDialogsFixture::Play(const std::string& script)
{
    std::string error;
    const bool played = game->Play(script, error);
    EXPECT_EQ(error, "");
    return played;
}

bool BattleDialogsFixture::PlayDuring(const std::string& script, const std::function<void()>& call)
{
    std::string error;
    const bool played = game->PlayDuring(script, call, error);
    EXPECT_EQ(error, "");
    return played;
}

Player* BattleDialogsFixture::Person()
{
    Session* session = Session::Current();
    return session ? session->GetCurrentPlayer() : nullptr;
}

Land* BattleDialogsFixture::FindLand(const std::function<bool(Land*)>& accept)
{
    Session* session = Session::Current();
    if (!session || !session->GetMap())
        return nullptr;
    for (Land* land : session->GetMap()->GetLands())
        if (accept(land))
            return land;
    return nullptr;
}

Land* BattleDialogsFixture::FreeNeighbour()
{
    Player* person = Person();
    Land* location = person ? person->GetLocation() : nullptr;
    return FindLand(
        [&](Land* land)
        {
            return location && !land->GetOwner() && !land->GetFortress() && location->IsNeighbor(land) &&
                   land->GetNation() != person->GetCharacter()->GetNation();
        });
}

Player* BattleDialogsFixture::OtherPlayer()
{
    for (Player* player : Session::Current()->GetPlayers())
        if (player != Person())
            return player;
    return nullptr;
}

Land* BattleDialogsFixture::GiveNeighbourTo(Player* owner)
{
    Land* land = FreeNeighbour();
    if (!land || !owner)
        return nullptr;
    owner->AddLand(land);
    Player::GetRelation(Person(), owner)->SetLevel(World::Current()->GetWarLevel());
    return land;
}

void BattleDialogsFixture::SetArmy(Army& army, std::initializer_list<std::pair<const char*, u16>> counts)
{
    army.ClearToWorld();
    for (const auto& [id, count] : counts)
        if (ArmyEntry* entry = army.FindByName(id))
            entry->SetCount(count);
}

void BattleDialogsFixture::SetHuman(Player& player, bool human)
{
    player.*HumanFlag::Flag = human ? 1 : 0;
}
