/*
 * Times the loading of a world built in memory: a rules document in a Library, plus 15 blueprint
 * files and one map of 60 lands with its outline in a MemoryFileSystem. MapWorld builds all of
 * this once. Each timed pass makes a fresh World over it, loads the blueprints and maps, then
 * loads the map and its lands, counts them and unloads it. After the loop, one more load runs
 * under a NestedHeap, whose peak becomes the heap counter.
 */
#include "bench/IterationClock.h"
#include "bench/NestedHeap.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/files/Directory.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/OutlineWriter.h"
#include "world/map/Map.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{

// 60 lands fill a grid of 10 columns (i % 10) by 6 rows (i / 10), which LandsText and OutlineFile
// both assume.
const int LandCount = 60;
// Fortresses name Design(i % 15), so every fortress names one of the blueprints written here.
const int BlueprintCount = 15;

// Gives the stock, production, nations, units and the one architecture, Stockade, that the
// blueprints and lands refer to.
const char* const Rules = R"(
Entities {
    Stock { Gold; Wood; Stone; Food; Iron; }
    Production { Forest : Wood { AvgQuantity (10); } Farm : Food { AvgQuantity (20); } Quarry : Stone { AvgQuantity (5); } }
    Skills { Combat; Spy; Diplomacy; Trade; Construction; }
    Nations { North; South; East; West; }
    Military { Knight { Speed (4); } Elite { Speed (1); } Archer { Speed (4); } Militia { Speed (3); } }
}
BattleField {
    FieldSize (24);
    DefaultArchitecture (Stockade);
    DefaultScenery (Meadow);
    Materials {
        Timber {
            Court { Cost { Gold (3); } }
            Tower { Inputs { Gold (6); Wood (3); } Scrap { Wood (1); } Strength (30); }
            Wall { Inputs { Gold (4); Wood (2); } Scrap { Wood (1); } }
            Gate { Inputs { Gold (6); Iron (1); } }
            Moat { Cost { Gold (8); } Inputs { Gold (2); } }
        }
    }
    Architectures {
        Stockade : Timber {
            Court (Court); Tower (Tower);
            Wall { North (N); South (S); West (W); East (E); Horizontal (H); Vertical (V); }
            Gate { North (N); South (S); West (W); East (E); Horizontal (H); Vertical (V); }
            Moat { Filled (F); Sanded (S); Bridge (B); }
        }
    }
}
)";

// A ring fort of towers, walls, a gate, a court and a moat, ten cells across.
std::string BlueprintText(int index)
{
    // Names count down: index 0 is "Design 100" and index 14 is "Design 86"; Class cycles through
    // 0, 1 and 2.
    std::string id = "Design" + std::to_string(index);
    return id + " {\n    Name (\"Design " + std::to_string(100 - index) + "\");\n    Class (" +
           std::to_string(index % 3) +
           ");\n    Architecture (Stockade);\n    Picture : DIBitmap (\"Picture.bmp\");\n    Icons "
           "(\"Icons\");\n"
           "    Drafts {\n        Tower (2, 2, 4); Tower (9, 2, 4); Tower (2, 8, 4); Tower (9, 8, 4);\n"
           "        Wall (3, 2, 6, 3, stNorth); Wall (3, 8, 2, 3, stSouth); Gate (5, 8, 1, 4, stSouth);\n"
           "        Wall (6, 8, 3, 3, stSouth); Wall (2, 3, 5, 3, stWest); Wall (9, 3, 5, 3, stEast);\n"
           "        Court (3, 3, 6, 5);\n    }\n"
           "    Moat (0, 0) {\n        SouthEast (0, 0); WestEast (1, 0, 10); WestSouth (11, 0); NorthSouth "
           "(11, 1, 9);\n"
           "        NorthWest (11, 10); EastWest (1, 10, 10); EastNorth (0, 10); SouthNorth (0, 1, 9);\n"
           "        Bridge : Bridge (5, 10);\n    }\n}\n";
}

std::string MapText()
{
    // LandsCount is taken from LandCount, so the header agrees with the lands written to
    // Lands.dat.
    return "Wide {\n    Name (\"The Wide Map\");\n    Size (640, 720);\n    LandsCount (" +
           std::to_string(LandCount) +
           ");\n    Colors { Red (200, 40, 40); Blue (40, 90, 210); }\n"
           "    BlackMarket { Gold (3000); Wood (160); }\n    Thumb : DIBitmap (\"Thumb.bmp\");\n"
           "    Bitmap : DIBitmap (\"Map.bmp\");\n    Outline (\"Lands.out\");\n    Lands (\"Lands.dat\");\n"
           "    Guard { Militia (24, 300); Archer (16, 100); Knight (4, 12); }\n}\n";
}

std::string LandName(int index)
{
    return "Land" + std::to_string(index);
}

// Sixty lands on a grid of ten by six, each a square of 40 pixels with its row spans.
std::string LandsText()
{
    const char* nations[] = {"North", "South", "East", "West"};
    const char* products[] = {"Forest", "Farm", "Quarry"};
    std::string text;
    for (int i = 0; i < LandCount; ++i)
    {
        // Land23 is column 3, row 2, and gets neighbours Land22, Land24, Land13 and Land33.
        int column = i % 10;
        int row = i / 10;
        text += LandName(i) + " {\n    Name (\"" + LandName(i) + "\");\n    Nation (" + nations[i % 4] +
                ");\n    Production (" + products[i % 3] + ");\n";
        // Every third land gets a fortress, 20 in all; Land18 gets Design3.
        if (i % 3 == 0)
            text += "    Fortress (Design" + std::to_string(i % BlueprintCount) + ");\n";
        // Guards grow from 10 militia on Land0 to 69 on Land59.
        text += "    Guard { Militia (" + std::to_string(10 + i) + "); }\n    Neighbors {";
        // The edge tests keep neighbours on the grid; corner Land0 gets only Land1 and Land10.
        if (column > 0)
            text.append(" ").append(LandName(i - 1)).append(";");
        if (column < 9)
            text.append(" ").append(LandName(i + 1)).append(";");
        if (row > 0)
            text.append(" ").append(LandName(i - 10)).append(";");
        if (row < 5)
            text.append(" ").append(LandName(i + 10)).append(";");
        text += " }\n}\n";
    }
    return text;
}

std::string OutlineFile()
{
    std::vector<TestRegion> regions;
    for (int i = 0; i < LandCount; ++i)
        regions.push_back(SquareRegion(LandName(i), i16((i % 10) * 64), i16((i / 10) * 64), 40, true));
    return OutlineBytes(regions);
}

void AddFile(MemoryFileSystem& files, const std::string& path, const std::string& contents)
{
    (void)files.AddFile(path.c_str(), contents.data(), u32(contents.size()));
}

struct MapWorld
{
    MapWorld()
    {
        // The rules are written to a memory stream and rewound, so the Document parses them from
        // the start.
        MemoryStream stream;
        (void)stream.Write(Rules, u32(std::char_traits<char>::length(Rules)));
        stream.Rewind();
        library.AddDocument(new Document(stream));
        for (int i = 0; i < BlueprintCount; ++i)
            AddFile(files, "Blueprints/Design" + std::to_string(i) + "/Blueprint.dat", BlueprintText(i));
        AddFile(files, "Maps/Wide/Map.dat", MapText());
        AddFile(files, "Maps/Wide/Lands.dat", LandsText());
        AddFile(files, "Maps/Wide/Lands.out", OutlineFile());
    }

    // The world's start with its blueprints and maps, then a new game on the map. Counts what was
    // loaded: the blueprints kept and the lands made.
    void LoadAll(u16& blueprints, u16& lands)
    {
        // A fresh World for each call, so every pass loads from nothing; it goes when LoadAll
        // returns.
        World world(&info);
        world.LoadBlueprints(files.Root()->FindFolder("Blueprints", false));
        world.LoadMaps(files.Root()->FindFolder("Maps", false));
        blueprints = world.GetBlueprints().Count();
        lands = 0;
        Map* map = world.FindMap("Wide");
        // Lands are counted only when the map loads; otherwise the count stays 0.
        if (map && map->Load())
        {
            (void)map->LoadLands();
            lands = map->GetLands().Count();
            map->Unload();
        }
    }

    // Declared first, so it is built before and destroyed after the library, files and info.
    HeapDataBlockRegistry registry;
    Library library;
    MemoryFileSystem files;
    // An info with no folder and no node: the blueprints and maps come from the files passed to
    // the loads.
    WorldInfo info{nullptr, static_cast<const Node*>(nullptr)};
};

void MapLoad(benchmark::State& state)
{
    MapWorld setup;
    u16 blueprints = 0;
    u16 lands = 0;
    for (auto _ : state)
    {
        IterationClock clock(state);
        setup.LoadAll(blueprints, lands);
        benchmark::DoNotOptimize(lands);
    }

    // One more load on a heap of its own, whose peak is then the load's alone.
    u32 peak = 0;
    {
        // The peak is read inside the block, before the nested heap goes.
        NestedHeap inner;
        setup.LoadAll(blueprints, lands);
        peak = inner.Get().PeakBytes();
    }
    // These counters come from the extra load, not from the timed loop.
    state.counters["heap_peak_bytes"] = double(peak);
    state.counters["lands"] = lands;
    state.counters["blueprints"] = blueprints;
}

} // namespace

BENCHMARK(MapLoad)->Unit(benchmark::kMicrosecond)->UseManualTime();
