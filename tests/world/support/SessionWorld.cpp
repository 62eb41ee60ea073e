/*
 * Builds a session world on an in-memory file tree. The generated map, lands and outline documents
 * are written as files beside two blueprints, and then the world reads its blueprints and maps
 * from those folders. Grid lands are named L0, L1, ... row by row. Each even land gets a
 * Watchtower and an outline flagged true, and each land neighbours the lands beside, above and
 * below it. The members are created in declaration order, and the destructor releases them in
 * reverse.
 */
#include "tests/world/support/SessionWorld.h"

#include "foundation/files/Directory.h"
#include "tests/world/support/MapFixture.h"
#include "tests/world/support/OutlineWriter.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/session/Session.h"
#include "world/startup/GameLoader.h"

namespace
{

// Nations are handed out in turn: land i gets entry i % 5.
const char* const LandNations[] = {"North", "South", "East", "West", "Isles"};

std::string LandName(u16 index)
{
    return std::string("L").append(std::to_string(index));
}

} // namespace

std::string GridMapDocument(const std::string& id, u16 lands, u16 columns)
{
    // Rows round up: 10 lands in 4 columns give (10 + 3) / 4 = 3 rows, so the map is 120 by 90.
    u16 rows = static_cast<u16>((lands + columns - 1) / columns);
    std::string text = id + " {\n";
    text += "    Name (\"" + id + "\");\n";
    text += "    Size (" + std::to_string(columns * 30) + ", " + std::to_string(rows * 30) + ");\n";
    text += "    LandsCount (" + std::to_string(lands) + ");\n";
    // Each land adds 2000 to the population and 4000 to the maximum.
    text += "    Population (" + std::to_string(lands * 2000) + ");\n";
    text += "    MaxPopulation (" + std::to_string(lands * 4000) + ");\n";
    text += "    Upsurge (3);\n    MaxPlayers (8);\n";
    text += "    Colors { C0 (200, 40, 40); C1 (40, 200, 40); C2 (40, 40, 200); C3 (200, 200, 40); "
            "C4 (200, 40, 200); C5 (40, 200, 200); C6 (120, 60, 0); C7 (250, 250, 250); }\n";
    text += "    BlackMarket { Gold (300); Wood (20); Food (50); }\n";
    text += "    Outline (\"Lands.out\");\n    Lands (\"Lands.dat\");\n";
    text += "    Nations { East (\"The East\"); West (\"The West\"); Isles (\"The Isles\"); }\n";
    text += "    Characters { East { Dora; Emil; } West { Fay; Gus; } Isles { Hana; Ivo; } }\n";
    text += "}\n";
    return text;
}

std::string GridLandsDocument(u16 lands, u16 columns)
{
    std::string text;
    for (u16 i = 0; i < lands; ++i)
    {
        text += LandName(i) + " { Name (\"" + LandName(i) + "\"); Nation (" + LandNations[i % 5] + "); ";
        if (i % 2 == 0)
            text += "Fortress (Watchtower); ";
        text += "Production (Farm); Guard { Knight (2); Archer (3); } Neighbors { ";
        // Example with 10 lands in 4 columns: L5 (column 1) gets L4, L6, L1 and L9. L9 (column 1,
        // last row) gets L8 and L5 but no L10, because i + 1 < lands fails.
        u16 column = i % columns;
        if (column > 0)
            text += LandName(static_cast<u16>(i - 1)) + "; ";
        // The i + 1 < lands check covers a short last row, where the next column holds no land.
        if (column + 1 < columns && i + 1 < lands)
            text += LandName(static_cast<u16>(i + 1)) + "; ";
        if (i >= columns)
            text += LandName(static_cast<u16>(i - columns)) + "; ";
        if (i + columns < lands)
            text += LandName(static_cast<u16>(i + columns)) + "; ";
        text += "} }\n";
    }
    return text;
}

std::string GridOutline(u16 lands, u16 columns)
{
    std::vector<TestRegion> regions;
    for (u16 i = 0; i < lands; ++i)
        regions.push_back(SquareRegion(LandName(i), static_cast<i16>((i % columns) * 30),
                                       static_cast<i16>((i / columns) * 30), 20, i % 2 == 0));
    return OutlineBytes(regions);
}

SessionWorld::SessionWorld(u16 lands, u16 columns)
    : fileSystem(std::make_unique<MemoryFileSystem>()),
      preferences(std::make_unique<MemoryInstalledSettings>()),
      worldHolder(std::make_unique<TestWorld>(std::vector<std::string>{FortressBattleField, StandardWorld})),
      objectStore(std::make_unique<ObjectStore>())
{
    (void)GameLoader::RegisterClasses(*objectStore);
    preferences->SetBoolean("FastMoves", true);
    AddFile("Blueprints/Keep/Blueprint.dat", KeepBlueprint);
    AddFile("Blueprints/Watchtower/Blueprint.dat", WatchtowerBlueprint);
    (void)fileSystem->Root()->CreateFolder("Storage");
    // The map files must be in the tree before LoadWorldFiles reads the Maps folder; a map added
    // later needs another LoadWorldFiles.
    AddMap("Grid", lands, columns);
    LoadWorldFiles();
}

SessionWorld::~SessionWorld()
{
    // Sessions are gone by now; the maps and blueprints point at entries of the tree.
    objectStore.reset();
    // The world goes before the file tree that its maps and blueprints point into.
    worldHolder.reset();
    preferences.reset();
    fileSystem.reset();
}

void SessionWorld::AddMap(const std::string& id, u16 lands, u16 columns)
{
    AddFile("Maps/" + id + "/Map.dat", GridMapDocument(id, lands, columns));
    AddFile("Maps/" + id + "/Lands.dat", GridLandsDocument(lands, columns));
    AddFile("Maps/" + id + "/Lands.out", GridOutline(lands, columns));
}

void SessionWorld::LoadWorldFiles()
{
    world().LoadBlueprints(fileSystem->Root()->FindFolder("Blueprints", false));
    world().LoadMaps(fileSystem->Root()->FindFolder("Maps", false));
}

Map* SessionWorld::GridMap()
{
    return world().FindMap("Grid");
}

Directory* SessionWorld::Storage()
{
    return fileSystem->Root()->FindFolder("Storage", false);
}

void SessionWorld::AddFile(const std::string& path, const std::string& contents)
{
    // The size is narrowed to u32, as the file system takes it.
    fileSystem->AddFile(path.c_str(), contents.data(), static_cast<u32>(contents.size()));
}
