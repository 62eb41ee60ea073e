/*
 * Helpers for the battle dialog tests: each test starts a game of a chosen size and preferences,
 * picks a free neighbour of the person's location to fight on, sets armies by unit name, and can
 * give lands to other players or flip a player's human flag. TearDown drops the game before the
 * small heap it may live on.
 */
#include "tests/app/dialogs/BattleDialogsFixture.h"

#include "app/FormCache.h"
#include "tests/support/HeapCheck.h"
#include "world/diplomacy/Relation.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/rules/World.h"

namespace
{
// The player's human flag, reached as its own class's code reaches it.
class HumanFlag : public Player
{
public:
    // The member is declared in Player, so the pointer's type is u8 Player::* and it works on any
    // Player object.
    static constexpr u8 Player::*Flag = &HumanFlag::human;
};
} // namespace

void BattleDialogsFixture::Start(bool hotseat, u16 players, i16 width, i16 height)
{
    DialogGame::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.preferences = {.hotseat = hotseat, .landscape = std::nullopt, .players = players};
    game = std::make_unique<DialogGame>(setup);
    ASSERT_TRUE(game->IsRunning()) << game->Failure();
}

void BattleDialogsFixture::UseSmallHeap()
{
    smallHeap = std::make_unique<MallocHeap>(FormCache::LowCapacity);
}

void BattleDialogsFixture::TearDown()
{
    // The game goes first, while the heap it may live on still exists; then the test heap becomes
    // current again.
    game.reset();
    if (smallHeap)
    {
        smallHeap.reset();
        HeapCheck::TestHeap().MakeCurrent();
    }
}

Land* BattleDialogsFixture::FreeNeighbour()
{
    Player* person = DialogGame::Current();
    Land* location = person ? person->GetLocation() : nullptr;
    return DialogGame::FindLand(
        [&](Land* land)
        {
            // With no current player there is no location, so no land matches and the result is
            // null.
            return location && !land->GetOwner() && !land->GetFortress() && location->IsNeighbor(land) &&
                   land->GetNation() != person->GetCharacter()->GetNation();
        });
}

Player* BattleDialogsFixture::OtherPlayer()
{
    const std::vector<Player*> others = DialogGame::Others();
    return others.empty() ? nullptr : others.front();
}

Land* BattleDialogsFixture::GiveNeighbourTo(Player* owner)
{
    Land* land = FreeNeighbour();
    if (!land || !owner)
        return nullptr;
    owner->AddLand(land);
    Player::GetRelation(DialogGame::Current(), owner)->SetLevel(World::Current()->GetWarLevel());
    return land;
}

void BattleDialogsFixture::SetArmy(Army& army, std::initializer_list<std::pair<const char*, u16>> counts)
{
    // Unit types left out of the list stay at zero, and names the army doesn't know are skipped
    // without failing.
    army.ClearToWorld();
    for (const auto& [id, count] : counts)
        if (ArmyEntry* entry = army.FindByName(id))
            entry->SetCount(count);
}

void BattleDialogsFixture::SetHuman(Player& player, bool human)
{
    player.*HumanFlag::Flag = human ? 1 : 0;
}
