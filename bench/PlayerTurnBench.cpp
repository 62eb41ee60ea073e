/*
 * Benchmarks one player's turn on a grid map generated as text files in a MapFixture. AddShire
 * writes the map, lands and outline files, and PlayerTurn loads them. PlayerTurn then gives one
 * player every land and times StartTurn and EndTurn. Before each timed turn, an untimed reset puts
 * back the treasury, every land's guard and the player's campaign army, and knocks pieces down
 * through Damage. Heap use after setup, incidents and allocations per turn, and the heap meter's
 * report end up as counters.
 */
#include "bench/HeapMeter.h"
#include "bench/IterationClock.h"
#include "foundation/memory/Heap.h"
#include "tests/world/support/MapFixture.h"
#include "tests/world/support/OutlineWriter.h"
#include "tests/world/support/PlayerFixture.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/PieceObject.h"
#include "world/map/Map.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

// Incidents that change lands without taking them away, so that every turn plays all 20 lands.
const char* const BenchIncidents = R"(
    Incidents {
        Plague : Negative { Caption ("Plague in %s"); Likehood (10); PopulationLoss (5); }
        Mutiny : Negative { Caption ("Mutiny in %s"); Likehood (10); MilitaryLoss (10); }
        Drought : Negative { Caption ("Drought in %s"); Likehood (10); Production (Farm); ProductionLoss (20); }
        Boom : Positive { Caption ("Boom in %s"); Likehood (10); PopulationGain (5); }
        Volunteers : Positive { Caption ("Volunteers in %s"); Likehood (10); MilitaryGain (10); }
        Harvest : Positive { Caption ("Harvest in %s"); Likehood (10); Production (Farm); ProductionGain (20); }
        Desertion : Penalty { Caption ("Desertion in %s"); Likehood (20); Value (Food); }
    }
)";

// A grid of `columns` x `rows` square lands, each a neighbour of the lands beside it, each with a
// keep, 10,000 people a land.
void AddShire(MapFixture& maps, int columns, int rows)
{
    // Sets the count and the map's totals: 5 columns by 4 rows give 20 lands, a size of 200 by
    // 160, a population of 200000 and a maximum of 400000.
    int count = columns * rows;
    maps.AddFile("Maps/Shire/Map.dat", "Shire {\n"
                                       "    Name (\"The Shire\");\n"
                                       "    Size (" +
                                           std::to_string(columns * 40) + ", " + std::to_string(rows * 40) +
                                           ");\n"
                                           "    LandsCount (" +
                                           std::to_string(count) +
                                           ");\n"
                                           "    Population (" +
                                           std::to_string(count * 10000) +
                                           ");\n"
                                           "    MaxPopulation (" +
                                           std::to_string(count * 20000) +
                                           ");\n"
                                           "    Upsurge (3);\n"
                                           "    MaxPlayers (3);\n"
                                           "    Colors { Red (200, 40, 40); }\n"
                                           "    BlackMarket { Gold (300); Wood (40); Food (60); }\n"
                                           "    Outline (\"Lands.out\");\n"
                                           "    Lands (\"Lands.dat\");\n"
                                           "}\n");
    // Lands are numbered by row: in a grid 5 wide, column 2 of row 1 is L7.
    auto landId = [columns](int column, int row)
    { return std::string("L").append(std::to_string(row * columns + column)); };
    std::string lands;
    std::vector<TestRegion> regions;
    for (int row = 0; row < rows; row++)
    {
        for (int column = 0; column < columns; column++)
        {
            std::string id = landId(column, row);
            // Each land is placed at a step of 40 on both axes, matching the map's Size of 40 per
            // column and row.
            regions.push_back(SquareRegion(id, i16(column * 40), i16(row * 40), 20, true));
            lands += id + " { Name (\"" + id + "\"); Nation (North); Fortress (Keep); Production (Farm);";
            lands += " Guard { Knight (20); Archer (30); } Neighbors {";
            // Left, right, up and down. The bounds check below drops the steps that leave the
            // grid, so a corner land gets two neighbours, an edge land three and an inner land
            // four.
            const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
            for (const auto& step : steps)
            {
                int c = column + step[0];
                int r = row + step[1];
                if (c >= 0 && c < columns && r >= 0 && r < rows)
                    lands.append(" ").append(landId(c, r)).append(";");
            }
            lands += " } }\n";
        }
    }
    // The lands file and the outline are built from the same loop in the same order, under the
    // names Map.dat points to.
    maps.AddFile("Maps/Shire/Lands.dat", lands);
    maps.AddFile("Maps/Shire/Lands.out", OutlineBytes(regions));
}

// Knocks down the levels of every fourth piece, so that the fortresses ask for supplies.
void Damage(Land* land)
{
    // A land without a fortress is left as it is.
    Fortress* fortress = land->GetFortress();
    if (!fortress)
        return;
    // The index runs on across all parts rather than restarting in each one, so every fourth piece
    // of the whole fortress is hit.
    u16 index = 0;
    for (FortressPart* part : fortress->GetParts())
        for (PieceObject* object : part->GetObjects())
            if (index++ % 4 == 0)
                object->SetHeight(0);
}

// One player's turn start and end over 4 to 120 lands with keeps: market, income, automatic
// trade, upkeep, incidents, growth, supply of damaged keeps, the stock record, repair, distances
// and records. Between turns (untimed) the treasury, garrisons and keeps are put back, so that
// every turn does the same work.
void PlayerTurn(benchmark::State& state)
{
    // Picks the smallest divisor of the land count that is not below its square root, for the
    // squarest grid. For 20, columns climbs to 5 (25 is at least 20) and 20 divides by 5, giving 5
    // by 4. For 60 it reaches 8, which does not divide 60, then 10, giving 10 by 6.
    int landCount = static_cast<int>(state.range(0));
    int columns = 1;
    while (columns * columns < landCount)
        columns++;
    while (landCount % columns != 0)
        columns++;
    // Without a current heap, the setup counter reads 0.
    Heap* heap = Heap::Current();
    MapFixture maps(false, WorldWithIncidents(BenchIncidents));
    AddShire(maps, columns, landCount / columns);
    maps.LoadWorldFiles();
    Map* shire = maps.world().FindMap("Shire");
    // The count check also fails when some lands did not load.
    if (!shire || !shire->Load() || !shire->LoadLands() || shire->GetLands().Count() != landCount)
    {
        state.SkipWithError("the benchmark map did not load");
        return;
    }
    {
        // The session and player live in this block, so they are gone before the map is unloaded
        // below.
        TestSession session;
        TestPlayer* player =
            new TestPlayer(maps.world().FindCharacter("North.Anna"), maps.world().FindDifficulty("Easy"));
        session.Add(player);
        for (Land* land : shire->GetLands())
            player->AddLand(land);
        player->SetLocation(shire->GetLands().At(0));
        player->GetOptions().SetBoolean(Player::SellInputsOption, true);
        player->GetOptions().SetBoolean(Player::BuyInputsOption, true);
        player->GetCampaign().Assign(MakeArmy(30, 2, 10));
        shire->GetLands().At(0)->GetGuard().Add(player->GetCampaign());
        // One untimed EndTurn, so the first timed StartTurn follows an ended turn just as every
        // later one does.
        player->EndTurn();
        const Stock treasury = MakeStock(5000, 200, 300, 0);
        const Army guard = MakeArmy(20, 0, 30);
        session.turn = 2;
        // A fixed seed for the C random generator, so that each run draws the same sequence.
        std::srand(1);
        // Taken after all setup and before any timed turn.
        u32 setupBytes = heap ? heap->BytesInUse() : 0;
        u32 incidents = 0;
        HeapMeter meter;

        for (auto _ : state)
        {
            IterationClock clock(state);
            // The clock is paused for the reset, so only StartTurn and EndTurn count toward the
            // manual time.
            clock.Pause();
            player->GetStock().Assign(treasury);
            for (Land* land : shire->GetLands())
            {
                land->GetGuard().Assign(guard);
                Damage(land);
            }
            // The guard assignment above replaced the first land's garrison, so the campaign army
            // is added back.
            shire->GetLands().At(0)->GetGuard().Add(player->GetCampaign());
            clock.Resume();

            player->StartTurn();
            // Counts every record of the turn but one as an incident.
            incidents += u32(player->GetRecords().Count() - 1);
            player->EndTurn();
            session.turn++;
        }
        state.counters["lands"] = double(player->GetLands().Count());
        // kAvgIterations divides the total by the number of turns.
        state.counters["incidents_per_turn"] =
            benchmark::Counter(double(incidents), benchmark::Counter::kAvgIterations);
        state.counters["heap_setup_bytes"] = double(setupBytes);
        state.counters["allocations_per_turn"] =
            benchmark::Counter(double(meter.Allocations()), benchmark::Counter::kAvgIterations);
        meter.Report(state);
    }
    shire->Unload();
}

} // namespace

// The arguments 4, 20, 60 and 120 give grids of 2x2, 5x4, 10x6 and 12x10.
BENCHMARK(PlayerTurn)
    ->ArgName("lands")
    ->Arg(4)
    ->Arg(20)
    ->Arg(60)
    ->Arg(120)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();
