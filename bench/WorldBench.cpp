/*
 * Measures building the world's rules from one generated text. The text is parsed once into a
 * document in the library, and each timed iteration then constructs and destroys a World from the
 * same WorldInfo. After the timed loop, one more World is built on a nested heap: the heap's live
 * blocks while that world exists and its peak bytes become the counters.
 */
#include "bench/IterationClock.h"
#include "bench/NestedHeap.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// The rules of a mid-sized world: 12 resources, 6 products, the five skills, 8 nations of 6
// characters, 3 shields, 4 weapons, 20 unit types, 6 diplomacy and 4 difficulty levels.
std::string MakeWorldText()
{
    std::string text = "Messages {\n";
    for (int i = 0; i < 30; i++)
        text += "    Message" + std::to_string(i) + " (\"Caption\", \"A message text of some length.\");\n";
    text += "}\nEntities {\n    Stock {\n";
    for (int i = 0; i < 12; i++)
        text += "        Resource" + std::to_string(i) +
                " { Name (\"Resource\"); MaxQuantity (5000); Purpose (spUpkeep); }\n";
    text += "    }\n    Production {\n";
    // Product i draws on Resource i+1, so Product5 names Resource6, which is still among the
    // twelve resources.
    for (int i = 0; i < 6; i++)
        text += "        Product" + std::to_string(i) + " : Resource" + std::to_string(i + 1) +
                " { Cost (3); AvgQuantity (10); Output (2); }\n";
    text += "    }\n    Skills { Combat; Spy; Diplomacy; Trade; Construction; }\n    Nations {\n";
    for (int n = 0; n < 8; n++)
        text += "        Nation" + std::to_string(n) +
                " (\"Nation\") { Icon (\"Nations.Icon\"); Flag (\"Flags.Flag\"); }\n";
    text += "    }\n    Characters {\n";
    // Characters are grouped under the same nation names as above, so 8 nations of 6 give 48
    // characters.
    for (int n = 0; n < 8; n++)
    {
        text += "        Nation" + std::to_string(n) + " {\n";
        for (int c = 0; c < 6; c++)
            text += "            Character" + std::to_string(c) +
                    " (\"Someone\") { Skills { Combat (2); Trade (1); } }\n";
        text += "        }\n";
    }
    text +=
        "    }\n    Shields { Cloth { Strength (1); } Leather { Strength (2); } Plate { Strength (5); } }\n";
    text += "    Weapons {\n";
    for (int i = 0; i < 4; i++)
        text +=
            "        Weapon" + std::to_string(i) + " { Damage (5) { Cloth (8); Leather (6); Plate (2); } }\n";
    text += "    }\n    Military {\n";
    for (int i = 0; i < 20; i++)
    {
        // The first two unit types are named Knight and Elite, and the rest Unit2 to Unit19, so
        // the Unit3 and Unit5 that the difficulty levels name are defined.
        std::string id = i == 0 ? "Knight" : i == 1 ? "Elite" : "Unit" + std::to_string(i);
        // Weapons cycle with i % 4, so unit 5 uses Weapon1, and every unit names the Leather
        // shield defined above.
        text += "        " + id + " { Cost { Resource0 (50); Resource3 (2); } Upkeep { Resource1 (2); } " +
                "Scrap { Resource0 (10); } Shield (Leather); Weapon (Weapon" + std::to_string(i % 4) +
                "); Strength (3); Speed (4); Attack (5); Defense (4); Latency (2); Sounds { Attack (Hit); "
                "Fall (Fall); } }\n";
    }
    text += "    }\n    Diplomacy {\n";
    const char* levels[] = {"War", "Hostile", "Cold", "Peace", "Friendly", "Alliance"};
    // Level i covers ratings i*17 to i*17+16, with the last running to 100: Peace (i = 3) covers
    // 51 to 67, and Alliance covers 85 to 100.
    for (int i = 0; i < 6; i++)
        text += std::string("        ") + levels[i] + " { Rating (" + std::to_string(i * 17) + ", " +
                std::to_string(i == 5 ? 100 : i * 17 + 16) +
                "); TradePact; Alteration { Attack (-10); Turn (1); } }\n";
    text += "    }\n    Difficulty {\n";
    const char* difficulties[] = {"Easy", "Normal", "Hard", "CPU"};
    for (const char* key : difficulties)
        text += std::string("        ") + key +
                " { Stock { Resource0 (1000); Resource1 (50); } Campaign { Knight (10); Unit5 (4); } "
                "Guard { Unit3 (5); } ScoutCost { Resource0 (20); } Moves (3); }\n";
    text += "    }\n}\nBattleField { CellSize (24, 24, 4); Step (10, 6); FieldSize (20); MaxUnits (6); }\n";
    text += "FieldScale (150, 100);\nSettings { MaxGift (500); }\n";
    return text;
}

void WorldLoad(benchmark::State& state)
{
    HeapDataBlockRegistry registry;
    Library library;
    std::string text = MakeWorldText();
    MemoryStream stream;
    (void)stream.Write(text.data(), u32(text.size()));
    // The write leaves the position at the end, so rewinding lets the document read the text from
    // its start.
    stream.Rewind();
    // The document is parsed here, outside the timed loop, so the iterations measure only the
    // building of the World.
    library.AddDocument(new Document(stream));
    WorldInfo info(nullptr, static_cast<const Node*>(nullptr));

    for (auto _ : state)
    {
        IterationClock clock(state);
        // The world is declared after the clock, so it is destroyed before the clock at the end of
        // each iteration.
        World world(&info);
        benchmark::DoNotOptimize(world.GetUnitTypes().Count());
    }

    // One more load on a heap of its own, whose peak is then the world's alone.
    u32 peak = 0;
    u32 blocks = 0;
    {
        NestedHeap inner;
        {
            World world(&info);
            // Counted while the world is still alive, so the blocks it holds are included.
            blocks = inner.Get().LiveBlocks();
        }
        // Read after the world is gone but while the nested heap lives, this keeps the highest use
        // the load reached.
        peak = inner.Get().PeakBytes();
    }
    state.counters["heap_peak_bytes"] = double(peak);
    state.counters["heap_blocks"] = double(blocks);
}

} // namespace

BENCHMARK(WorldLoad)->Unit(benchmark::kMicrosecond)->UseManualTime();
