// The battle field at the sizes a battle may have (24, 48, 96 and 127 cells a side), on the
// Meadow's terrain (one cell in twenty an obstacle):
// - FindPath for a knight to the far corner, and for an archer (no Attack, so obstacles block it)
//   to an obstacle cell it can never reach, which searches the whole field. Each reports its nodes,
//   the nanoseconds per node, and the time as a multiple of a plain 8-neighbour breadth-first fill
//   of the same grid measured in the same run (x_fill for the whole search against a whole fill,
//   x_fill_node per node against per cell).
// - The map's construction per size.
// - The heap a battle map and its searches take: the framework heap's peak plus the objects made
//   with the ordinary allocation (counted by the benchmarks' operator new, ObjectCounter), against
//   the device's 8 MB.

#include "battle/field/BattleMap.h"
#include "battle/field/FieldObject.h"
#include "battle/field/ObstacleObject.h"
#include "battle/units/BattleUnit.h"
#include "bench/IterationClock.h"
#include "bench/NestedHeap.h"
#include "bench/ObjectCounter.h"
#include "bench/ThreadClock.h"
#include "foundation/datatree/Document.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/memory/MemoryFigure.h"
#include "tests/world/support/TestWorld.h"
#include "world/map/Land.h"
#include "world/rules/World.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{

std::string BattleField(int size)
{
    return "BattleField { FieldSize (" + std::to_string(size) + R"(); DefaultScenery (Meadow);
    Sceneries { Meadow {
        Hedge : Obstacle (Hedge) { Occurence (25); Strength (40); }
        Boulder : Obstacle (Boulder) { Occurence (15); Strength (250); }
        Haystack : Obstacle (Haystack) { Occurence (10); Strength (20); }
    } }
})";
}

// A world whose battle field has that many cells a side, and an open land of the Meadow.
struct Field
{
    explicit Field(int size) : world({BattleField(size), StandardWorld})
    {
        std::unique_ptr<Document> document(ParseDocument("Green { Name (\"Green\"); }"));
        land = std::make_unique<Land>(document->FirstChild());
    }
    TestWorld world;
    std::unique_ptr<Land> land;
};

// Cells visited by a breadth-first fill over all eight neighbours from (0, 0).
u32 Fill(int size, std::vector<u8>& seen, std::vector<u32>& queue)
{
    std::fill(seen.begin(), seen.end(), 0);
    u32 head = 0;
    u32 tail = 0;
    queue[tail++] = 0;
    seen[0] = 1;
    while (head < tail)
    {
        u32 at = queue[head++];
        int x = int(at) / size;
        int y = int(at) % size;
        for (int dx = -1; dx <= 1; dx++)
            for (int dy = -1; dy <= 1; dy++)
            {
                int nx = x + dx;
                int ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= size || ny >= size)
                    continue;
                u32 next = u32(nx * size + ny);
                if (!seen[next])
                {
                    seen[next] = 1;
                    queue[tail++] = next;
                }
            }
    }
    return tail;
}

// Nanoseconds per whole fill, timed over enough fills to be steady.
double FillNanoseconds(int size)
{
    std::vector<u8> seen(size_t(size * size));
    std::vector<u32> queue(size_t(size * size));
    u32 visited = 0;
    int rounds = 0;
    const double start = ThreadSeconds();
    double elapsed = 0;
    while (elapsed < 0.05)
    {
        visited += Fill(size, seen, queue);
        rounds++;
        elapsed = ThreadSeconds() - start;
    }
    benchmark::DoNotOptimize(visited);
    return elapsed * 1e9 / rounds;
}

void BM_FillBaseline(benchmark::State& state)
{
    int size = int(state.range(0));
    std::vector<u8> seen(size_t(size * size));
    std::vector<u32> queue(size_t(size * size));
    for (auto _ : state)
    {
        IterationClock clock(state);
        benchmark::DoNotOptimize(Fill(size, seen, queue));
    }
    state.counters["cells"] = double(size * size);
}

// The obstacle cell nearest the far corner: the archer's goal that it can never reach.
FieldObject* FarObstacle(const BattleMap& map)
{
    int size = map.GetSize();
    for (int d = 0; d < 2 * size; d++)
        for (int x = size - 1; x >= 0; x--)
        {
            int y = (size - 1) - (d - (size - 1 - x));
            FieldObject* cell = map.GetCell(x, y);
            if (auto* obstacle = dynamic_cast<ObstacleObject*>(cell); obstacle && obstacle->GetObstacle())
                return cell;
        }
    return nullptr;
}

void Search(benchmark::State& state, const char* typeId, bool reachable)
{
    int size = int(state.range(0));
    Field field(size);
    std::srand(1);
    BattleMap map(field.land.get());
    BattleUnit unit(nullptr, field.world.world().FindUnitType(typeId), 10);
    map.GetCell(0, 0)->Flatten();
    if (!unit.Occupy(0, 0, 3))
    {
        state.SkipWithError("the start is taken");
        return;
    }
    FieldObject* goal = reachable ? map.GetCell(size - 1, size - 1) : FarObstacle(map);
    if (reachable)
        goal->Flatten();
    ReferenceList<FieldObject> path;
    u32 before = BattleMap::GetSearchCount();
    const double start = ThreadSeconds();
    for (auto _ : state)
    {
        IterationClock clock(state);
        unit.SetPathBudget(BattleUnit::MaxPathBudget);
        benchmark::DoNotOptimize(map.FindPath(&unit, goal->GetX(), goal->GetY(), path, false));
    }
    double iterations = double(state.iterations());
    double searchNs = (ThreadSeconds() - start) * 1e9 / iterations;
    double nodes = double(BattleMap::GetSearchCount() - before) / iterations;
    double fillNs = FillNanoseconds(size);
    double cells = double(size * size);
    state.counters["nodes"] = nodes;
    state.counters["path"] = double(path.Count());
    state.counters["ns_node"] = searchNs / nodes;
    state.counters["x_fill"] = searchNs / fillNs;
    state.counters["x_fill_node"] = (searchNs / nodes) / (fillNs / cells);
    state.SetLabel(reachable ? "far corner" : "unreachable");
}

void BM_FindPathFar(benchmark::State& state)
{
    Search(state, "Knight", true);
}

void BM_FindPathUnreachable(benchmark::State& state)
{
    Search(state, "Archer", false);
}

void BM_BuildMap(benchmark::State& state)
{
    int size = int(state.range(0));
    Field field(size);
    std::srand(1);
    for (auto _ : state)
    {
        IterationClock clock(state);
        BattleMap map(field.land.get());
        benchmark::DoNotOptimize(map.GetCell(0, 0));
    }
    state.counters["cells"] = double(size * size);
}

// One map built and searched whole by an archer, on a heap of its own: the framework's peak and
// the ordinary allocation's, together, against the device's 8 MB.
void BM_HeapPeak(benchmark::State& state)
{
    int size = int(state.range(0));
    Field field(size);
    i64 framework = 0;
    i64 objects = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        u64 objectsBefore = ObjectCounter::Live();
        ObjectCounter::RestartPeak();
        {
            NestedHeap nested;
            MallocHeap& probe = nested.Get();
            {
                std::srand(1);
                BattleMap map(field.land.get());
                BattleUnit unit(nullptr, field.world.world().FindUnitType("Archer"), 10);
                map.GetCell(0, 0)->Flatten();
                if (unit.Occupy(0, 0, 3))
                {
                    ReferenceList<FieldObject> path;
                    FieldObject* goal = FarObstacle(map);
                    if (goal)
                        (void)map.FindPath(&unit, goal->GetX(), goal->GetY(), path, false);
                }
            }
            framework = i64(MemoryFigure::Peak(&probe));
        }
        objects = i64(ObjectCounter::Peak() - objectsBefore);
    }
    state.counters["framework_KB"] = double(framework) / 1024;
    state.counters["objects_KB"] = double(objects) / 1024;
    state.counters["of_8MB_pct"] = MemoryFigure::PercentOfDevice(double(framework + objects));
}

} // namespace

BENCHMARK(BM_FillBaseline)->Arg(24)->Arg(48)->Arg(96)->Arg(127)->UseManualTime();
BENCHMARK(BM_FindPathFar)->Arg(24)->Arg(48)->Arg(96)->Arg(127)->UseManualTime();
BENCHMARK(BM_FindPathUnreachable)->Arg(24)->Arg(48)->Arg(96)->Arg(127)->UseManualTime();
BENCHMARK(BM_BuildMap)->Arg(24)->Arg(48)->Arg(96)->Arg(127)->UseManualTime();
BENCHMARK(BM_HeapPeak)->Arg(24)->Arg(48)->Arg(96)->Arg(127)->Iterations(1)->UseManualTime();
