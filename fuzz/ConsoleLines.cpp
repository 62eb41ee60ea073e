// Types the input's lines into the debug console of a small running game: a three-player game on
// the session world's grid map at its first turn, with a battle under way on a land of another
// player. The lines go to every service in turn ("system", each player and its council, "map",
// "session", "battle"), after a "connect" to it; a line may itself connect elsewhere or disconnect.
// Then the battle runs on with whatever orders the lines gave its units. Nothing may read past
// its data, and when the game and the battle are gone only the system service may be left, with
// no console session.

#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "foundation/console/ServiceClient.h"
#include "foundation/console/ServiceManager.h"
#include "foundation/memory/MallocHeap.h"
#include "tests/world/support/SessionWorld.h"
#include "world/console/SystemConsole.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/SingleSession.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
struct Fixture
{
    Fixture() { env.settings().SetInteger("PlayersNumber", 3); }

    MallocHeap heap;
    ServiceManager manager;
    SystemConsole system;
    SessionWorld env{12, 4};
};

// The console's end: answers are only counted, so that every line of them is delivered.
class Console : public ServiceClient
{
public:
    Console() : ServiceClient("fuzz") {}
    void Print(const char* line) override { printed += line ? 1 : 0; }
    u32 printed = 0;
};

// A land of another player with a garrison, else any land of another player or none.
Land* BattleLand(Map* map, Player* invader)
{
    Land* other = nullptr;
    for (Land* land : map->GetLands())
        if (Player::OwnerOf(land) != invader)
        {
            if (land->GetGuard().TotalCount() > 0)
                return land;
            if (!other)
                other = land;
        }
    return other;
}

std::vector<std::string> SplitLines(const uint8_t* data, size_t size)
{
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < size && lines.size() <= 64; i++)
        if (data[i] == '\n')
            lines.emplace_back();
        else if (data[i] != 0 && lines.back().size() < 200)
            lines.back() += char(data[i]);
    return lines;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    if (size > 4096)
        return 0;
    std::srand(7);
    World& world = fixture.env.world();
    auto* session = new SingleSession(fixture.env.GridMap(), world.FindCharacter("North.Anna"),
                                      world.FindDifficulty("Easy"));
    if (!session->IsUsable())
        std::abort();
    session->Start();
    Player* anna = session->GetPlayers().At(0);
    anna->GetCampaign().Set(0, 6);
    auto* field = new BattleMap(BattleLand(session->GetMap(), anna));
    auto* battle = new Battle(anna);

    std::vector<std::string> names;
    for (u16 i = 0; i < fixture.manager.ServiceCount(); i++)
        names.push_back(fixture.manager.ServiceAt(i)->Name().CStr());
    // Every service of the game is there: the system, the map, the session, the battle, and each
    // player's and its council's.
    if (names.size() != 4 + 2 * size_t(session->PlayerCount()) || session->PlayerCount() != 3)
        std::abort();
    std::vector<std::string> lines = SplitLines(data, size);
    {
        Console console;
        for (const std::string& name : names)
        {
            console.HandleLine(("connect " + name).c_str());
            for (const std::string& line : lines)
            {
                console.HandleLine(line.c_str());
                fixture.manager.DeliverOutput();
            }
            fixture.manager.DeliverAllOutput();
        }
    }
    battle->Start();
    for (u32 tick = 0; tick < 200 && !battle->HasEnded(); tick++)
        battle->Tick();
    delete battle;
    delete field;
    delete session;
    if (fixture.manager.ServiceCount() != 1 || fixture.manager.SessionCount() != 0)
        std::abort();
    return 0;
}
