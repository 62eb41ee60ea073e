// Types the input's lines into the debug console of a small running game: a three-player game on
// the session world's grid map at its first turn, with a battle under way on a land of another
// player. The lines go to every service in turn ("system", each player and its council, "map",
// "session", "battle"), after a "connect" to it; a line may itself connect elsewhere or disconnect.
// Then the battle runs on with whatever orders the lines gave its units: 200 ticks when the lines
// changed the battle (a unit's orders or selection, the battle's speed), else only its first 25.
// A battle the lines left alone is the one every such input runs, and its long run, more than
// half of an input's time, reaches nothing the first such input's did not. Nothing may read past
// its data, and when the game and the battle are gone only the system service may be left, with
// no console session.
//
// The world and the game are built once a process: each input restores the game from the save
// image taken then, with the random numbers and the identifier counter as they were, so that an
// input always starts from the same state and a finding reproduces from its one file. The first
// input of a process, and every 64th after it, checks the state a restore gives against the image
// and runs twice: both runs must give the same answers and leave the same game.

#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/scripts/UnitScript.h"
#include "battle/units/BattleUnit.h"
#include "foundation/console/ServiceClient.h"
#include "foundation/console/ServiceManager.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/Persistent.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/SessionWorld.h"
#include "world/console/SystemConsole.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"
#include "world/session/SingleSession.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{
// The image of the game as the fixture built it, and the image a restore of it saves again.
struct Fixture
{
    Fixture()
    {
        env.settings().SetInteger("PlayersNumber", 3);
        std::srand(7);
        World& world = env.world();
        auto* session =
            new SingleSession(env.GridMap(), world.FindCharacter("North.Anna"), world.FindDifficulty("Easy"));
        if (!session->IsUsable())
            std::abort();
        session->Start();
        session->GetPlayers().At(0)->GetCampaign().Set(0, 6);
        firstId = Persistent::NextId();
        if (!env.store().Save(image))
            std::abort();
        delete session;
        Restore();
        if (!env.store().Save(restored))
            std::abort();
        delete Session::Current();
    }

    // The game of the image, resumed as a loaded game is, with the random numbers and the
    // identifier counter as the fixture left them.
    Session* Restore()
    {
        Persistent::SetNextId(firstId);
        image.Rewind();
        if (!env.store().Load(image) || !Session::Current())
            std::abort();
        std::srand(7);
        Session::Current()->Resume();
        return Session::Current();
    }

    MallocHeap heap;
    ServiceManager manager;
    SystemConsole system;
    SessionWorld env{12, 4};
    u32 firstId = 0;
    MemoryStream image;
    MemoryStream restored;
};

// The console's end: answers are folded into a digest, so that every line of them is delivered
// and two runs can be compared. The heap's figures that "memory" answers are the process's, not
// the game's, and only their names are folded.
class Console : public ServiceClient
{
public:
    Console() : ServiceClient("fuzz") {}
    void Print(const char* text) override
    {
        bool figure = false;
        for (const char* at = text ? text : ""; *at; at++)
        {
            if (at == text || at[-1] == '\n')
                figure = StartsWith(at, "records: ") || StartsWith(at, "allocated: ") ||
                         StartsWith(at, "peak size: ");
            if (!figure || *at == '\n' || *at == ':' || (*at >= 'a' && *at <= 'z'))
                Fold(u8(*at));
        }
        Fold('\n');
    }
    u64 digest = 14695981039346656037ull;

private:
    static bool StartsWith(const char* text, const char* prefix)
    {
        return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
    }
    void Fold(u8 byte) { digest = (digest ^ byte) * 1099511628211ull; }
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

// What the console can change in the battle: each unit's orders and selection, and the speed.
std::string BattleOrders(const Battle& battle)
{
    std::string orders = std::to_string(battle.GetTimerPeriod());
    const ReferenceList<BattleUnit>& units = battle.GetUnits();
    for (u16 i = 0; i < units.Count(); i++)
    {
        const BattleUnit* unit = units.At(i);
        orders += unit->IsSelected() ? "|+" : "|-";
        if (unit->GetScript())
            orders += unit->GetScript()->GetDescription().CStr();
    }
    return orders;
}

bool SameBytes(const MemoryStream& one, const MemoryStream& other)
{
    return one.Size() == other.Size() &&
           (one.Size() == 0 || std::memcmp(one.Data(), other.Data(), one.Size()) == 0);
}

// What a run leaves to compare: the console's answers, the battle's length and the game's image
// once the battle is over.
struct Outcome
{
    u64 answers = 0;
    u32 ticks = 0;
    MemoryStream game;
};

void Run(Fixture& fixture, const std::vector<std::string>& lines, bool check, Outcome& outcome)
{
    Session* session = fixture.Restore();
    MemoryStream start;
    if (check && (!fixture.env.store().Save(start) || !SameBytes(start, fixture.restored)))
        std::abort();
    Player* anna = session->GetPlayers().At(0);
    auto* field = new BattleMap(BattleLand(session->GetMap(), anna));
    auto* battle = new Battle(anna);

    const std::string untouched = BattleOrders(*battle);

    std::vector<std::string> names;
    for (u16 i = 0; i < fixture.manager.ServiceCount(); i++)
        names.push_back(fixture.manager.ServiceAt(i)->Name().CStr());
    // Every service of the game is there: the system, the map, the session, the battle, and each
    // player's and its council's.
    if (names.size() != 4 + 2 * size_t(session->PlayerCount()) || session->PlayerCount() != 3)
        std::abort();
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
        outcome.answers = console.digest;
    }
    const u32 ticks = BattleOrders(*battle) == untouched ? 25 : 200;
    battle->Start();
    for (; outcome.ticks < ticks && !battle->HasEnded(); outcome.ticks++)
        battle->Tick();
    delete battle;
    delete field;
    if (!fixture.env.store().Save(outcome.game))
        std::abort();
    delete session;
    if (fixture.manager.ServiceCount() != 1 || fixture.manager.SessionCount() != 0)
        std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Fixture fixture;
    static u32 inputs = 0;
    if (size > 4096)
        return 0;
    std::vector<std::string> lines = SplitLines(data, size);
    const bool check = inputs++ % 64 == 0;
    Outcome first;
    Run(fixture, lines, check, first);
    if (check)
    {
        Outcome again;
        Run(fixture, lines, true, again);
        if (again.answers != first.answers || again.ticks != first.ticks ||
            !SameBytes(again.game, first.game))
            std::abort();
    }
    return 0;
}
