/*
 * Builds a test world from texts held in memory. The battle field and the rules go to TestWorld as
 * its documents, and the blueprint and map texts are written into a MemoryFileSystem under
 * Blueprints and Maps. LoadWorldFiles then reads those folders into the world. Vale and NewGame
 * look up the map and load it with its lands. The destructor frees the world before the tree it
 * reads from.
 */
#include "tests/world/support/MapFixture.h"

#include "foundation/files/Directory.h"
#include "world/map/Map.h"

// This is the first document given to TestWorld unless the constructor is passed another battle
// field.
const char* const FortressBattleField = R"(
BattleField {
    CellSize (24, 16, 8);
    FieldSize (24);
    MaxUnits (6);
    DefaultArchitecture (Stockade);
    DefaultScenery (Meadow);
    DefaultAnimation (Footmen);
    Animations {
        Footmen {
            Knight { North (KnightN); NorthEast (KnightNE); East (KnightE); SouthEast (KnightSE); South (KnightS); SouthWest (KnightSW); West (KnightW); NorthWest (KnightNW); }
            Archer { North (ArcherN); South (ArcherS); }
        }
    }
    Sceneries {
        Meadow {
            GroundTexture (Grass);
            Hedge : Obstacle (Hedge) { Occurence (40); Strength (20); }
            Rock : Obstacle (Stones.Rock) { Occurence (10); Strength (200); }
            Flowers (Flowers);
        }
        Moor { GroundTexture (Heather); Gorse : Obstacle (Gorse); }
    }
    Materials {
        Timber {
            .Sound (Siege.Timber);
            Court { Cost { Gold (3); } }
            Tower { Inputs { Gold (6); Wood (3); } Scrap { Wood (1); } Strength (30); Defense (40); Hazard (10); }
            Wall { Inputs { Gold (4); Wood (2); } Scrap { Wood (1); } Strength (25); }
            Gate { Inputs { Gold (6); Iron (1); } Scrap { Iron (1); } }
            Moat { Cost { Gold (8); } Inputs { Gold (2); } }
            Bare;
        }
        Stone { Tower; Wall; }
    }
    Architectures {
        Stockade : Timber {
            Court (Court);
            Tower (Tower);
            Wall { North (WallNorth); South (WallSouth); West (WallWest); East (WallEast); Horizontal (WallH); Vertical (WallV); }
            Gate { North (GateNorth); }
            Moat { Filled (MoatFilled); Sanded (MoatSanded); Bridge (MoatBridge); }
            Banner : Flag (Flags);
        }
        Plain : Granite { Tower (Tower); }
    }
}
)";

// Written as Blueprints/Keep/Blueprint.dat. It is the fortress Ash names, and unlike Watchtower it
// carries a moat with a bridge.
const char* const KeepBlueprint = R"(
Keep {
    Name ("Keep");
    Description ("A small keep.");
    Author ("Tests");
    Class (1);
    Protection (30);
    Architecture (Stockade);
    Picture : DIBitmap ("Keep.bmp");
    Icons ("KeepIcons");
    Drafts {
        Tower (2, 2, 4);
        Wall (3, 2, 3, 2, stNorth);
        Gate (6, 2, 1, 3, stNorth);
        Court (3, 3, 3, 2);
    }
    Moat (0, 0) {
        WestEast (1, 0, 3);
        NorthSouth (0, 1, 2);
        Bridge : Bridge (2, 0);
    }
}
)";

// A single tower draft and a taxes factor. Cedar names it as its fortress.
const char* const WatchtowerBlueprint = R"(
Watchtower {
    Name ("Watchtower");
    Architecture (Stockade);
    TaxesFactor (2);
    Drafts {
        Tower (1, 1, 3);
    }
}
)";

// Its Outline and Lands entries name the two files the constructor adds beside it in Maps/Vale.
// The map is found by its key "Vale", not by its Name.
const char* const ValeMap = R"(
Vale {
    Name ("The Vale");
    Version ("1.0");
    Author ("Tests");
    Size (200, 100);
    LandsCount (4);
    Population (40000);
    MaxPopulation (80000);
    Upsurge (3);
    MaxPlayers (3);
    Colors { Red (200, 40, 40); Grey (clGray); Blue (Blue); }
    BlackMarket { Gold (300); Wood (20); }
    Thumb : DIBitmap ("Thumb.bmp");
    Bitmap : DIBitmap ("Map.bmp");
    Outline ("Lands.out");
    Lands ("Lands.dat");
    Nations { East ("The East"); }
    Characters { East { Dora ("Dora of the East"); } }
    Production { Farm (2); }
    Guard { Archer (2, 100); Dragon (1, 5); }
}
)";

// Dune's fortress "Nothing" and Ash's neighbour "Nowhere" match no blueprint or land added by this
// fixture.
const char* const ValeLands = R"(
Ash { Name ("Ash"); Nation (North); Fortress (Keep); Production (Farm); Guard { Knight (5); } Neighbors { Birch; Nowhere; } }
Birch { Name ("Birch"); FullName ("Birchwood"); Nation (South); Scenery (Moor); Production { Forest; } Neighbors { Ash; Cedar; } }
Cedar { Name ("Cedar"); Population (500); MaxPopulation (900); Upsurge (5); Fortress (Watchtower); Production (Unknown); Neighbors { Birch; } }
Dune { Name ("Dune"); Fortress (Nothing); }
)";

std::string ValeOutline()
{
    // The squares sit side by side along the top edge at x = 0, 30 and 60, so they do not overlap.
    // Dune has no entry.
    return OutlineBytes({SquareRegion("Ash", 0, 0, 20, true), SquareRegion("Birch", 30, 0, 20, false),
                         SquareRegion("Cedar", 60, 0, 10, true)});
}

namespace
{
// The standard world with caps on what a land keeps of its income (Forest) and its farms.
std::string CappedWorld()
{
    // Each cap replaces only the first occurrence of its text. When a text is absent, the rules
    // stay as they are without notice.
    std::string text = StandardWorld;
    const std::pair<std::string, std::string> caps[] = {
        {"AvgQuantity (10);", "AvgQuantity (10); MaxQuantity (1000);"},
        {"Farm : Food { AvgQuantity (20); }", "Farm : Food { AvgQuantity (20); MaxQuantity (30); }"},
    };
    for (const auto& cap : caps)
    {
        size_t at = text.find(cap.first);
        if (at != std::string::npos)
            text.replace(at, cap.first.size(), cap.second);
    }
    return text;
}
} // namespace

// The documents go in this order: battle field, then rules. Empty `rules` selects the capped
// standard world.
MapFixture::MapFixture(bool load, const std::string& rules, const std::string& battleField)
    : fileSystem(std::make_unique<MemoryFileSystem>()),
      worldHolder(std::make_unique<TestWorld>(
          std::vector<std::string>{battleField, rules.empty() ? CappedWorld() : rules}))
{
    // The files exist even without `load`, so a test can add or replace files before calling
    // LoadWorldFiles itself.
    AddFile("Blueprints/Keep/Blueprint.dat", KeepBlueprint);
    AddFile("Blueprints/Watchtower/Blueprint.dat", WatchtowerBlueprint);
    AddFile("Maps/Vale/Map.dat", ValeMap);
    AddFile("Maps/Vale/Lands.dat", ValeLands);
    AddFile("Maps/Vale/Lands.out", ValeOutline());
    if (load)
        LoadWorldFiles();
}

MapFixture::~MapFixture()
{
    // The maps and blueprints point at entries of the tree: the world goes first.
    worldHolder.reset();
    fileSystem.reset();
}

void MapFixture::AddFile(const std::string& path, const std::string& contents)
{
    // Paths are relative to the tree's root. The result of AddFile is not checked.
    fileSystem->AddFile(path.c_str(), contents.data(), static_cast<u32>(contents.size()));
}

void MapFixture::LoadWorldFiles()
{
    // Both folders are looked up from the tree's root, under the names the constructor used.
    world().LoadBlueprints(fileSystem->Root()->FindFolder("Blueprints", false));
    world().LoadMaps(fileSystem->Root()->FindFolder("Maps", false));
}

Map* MapFixture::Vale()
{
    return world().FindMap("Vale");
}

Map* MapFixture::NewGame()
{
    Map* vale = Vale();
    // The checks short-circuit: with no map or a failed Load, the lands are never read.
    if (!vale || !vale->Load())
        return nullptr;
    // The same map object is returned, so Vale() afterwards also sees it loaded.
    return vale->LoadLands() ? vale : nullptr;
}
