/*
 * Fixture for scrolling-view tests: a ViewScreen with two scroll bars, a PatternView that paints a
 * computed picture, and a map world read from a memory file system. The map is either the three
 * lands Ash, Birch and Cedar or a grid of square lands. The constructor builds kit pictures,
 * records, map files and a two-player session. ShowPattern and ShowMap then show a screen, load
 * its view, size the scroll bars to it and paint.
 */
#include "tests/app/support/ViewFixture.h"

#include "app/GameClasses.h"
#include "app/views/MapView.h"
#include "app/views/MiniView.h"
#include "foundation/datatree/Node.h"
#include "foundation/persistence/ObjectStore.h"
#include "media/canvas/Canvas.h"
#include "tests/world/support/OutlineWriter.h"
#include "ui/actions/Event.h"
#include "ui/actions/MethodAction.h"
#include "ui/app/Application.h"
#include "ui/components/ControlClass.h"
#include "ui/controls/ScrollBar.h"
#include "ui/forms/FormClass.h"
#include "ui/looks/StyleManager.h"

#include "world/fortress/Blueprint.h"
#include "world/map/Map.h"
#include "world/players/HumanPlayer.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"
#include "world/session/Session.h"
#include <cstring>

namespace
{
// Records for the view world: two nations whose flags are kit icons, the players' characters, and
// a Stockade architecture with a Tower. The Keep blueprint is built on that architecture.
const char* const ViewWorld = R"(Entities {
    Stock { Gold { Name ("Gold"); } Wood { } }
    Skills { Combat ("Combat"); Spy ("Spying"); Diplomacy ("Diplomacy"); Trade ("Trade"); Construction ("Building"); }
    Nations {
        North ("The North") { Flag ("Flags.North"); }
        South ("The South") { Flag ("Flags.South"); }
    }
    Characters {
        North { Anna ("Anna") }
        South { Carl ("Carl") }
    }
    Military { Knight { } Elite { } }
    Diplomacy { War { Rating (0, 49); AllowAttack; } Alliance { Rating (50); } }
    Difficulty { Easy { Moves (3); } }
}
BattleField {
    CellSize (24, 24, 4); Step (10, -6); FieldSize (20); MaxUnits (6);
    Materials { Timber { Tower { Inputs { Gold (6); } } } }
    Architectures { Stockade : Timber { Tower (Tower); } }
}
FieldScale (150, 100);
)";

// Header of the three-land map at 360 x 200. Its colours match the players' colours set in the
// constructor, and it names Lands.out and Lands.dat as files beside it.
const char* const ViewMap = R"(Vale {
    Name ("The Vale");
    Size (360, 200);
    LandsCount (3);
    Population (30000);
    MaxPopulation (60000);
    MaxPlayers (2);
    Colors { Red (200, 40, 40); Cyan (40, 200, 200); }
    Bitmap : DIBitmap ("Map.bmp");
    Outline ("Lands.out");
    Lands ("Lands.dat");
}
)";

const char* const ViewLands = R"(Ash { Name ("Ash"); Nation (North); }
Birch { Name ("Birch"); }
Cedar { Name ("Cedar"); Nation (South); }
)";

const char* const KeepRecord =
    R"(Keep { Name ("Keep"); Architecture (Stockade); Icons : Family ("Forts"); Drafts { Tower (1, 1, 4); } })";

// Ash is a 60 x 60 square at (10, 10). Birch is an L shape, spanning x 80 to 99 on rows 10 to 49
// and x 80 to 159 on rows 50 to 69, with no fortress site. Cedar, x 110 to 140 and y 10 to 39,
// sits in Birch's notch: inside its bounding box but off its spans.
std::string ViewOutline()
{
    TestRegion ash = SquareRegion("Ash", 10, 10, 60, true);
    ash.width = 60;
    ash.spans.clear();
    for (i16 row = 10; row < 70; ++row)
        ash.spans.push_back({row, 10, 69});
    ash.labelX = 40;
    ash.labelY = 40;
    ash.fortressX = 40;
    ash.fortressY = 36;

    TestRegion birch;
    birch.id = "Birch";
    birch.x = 80;
    birch.y = 10;
    birch.width = 80;
    birch.height = 60;
    birch.points = {{80, 10}, {99, 10}, {99, 49}, {159, 49}, {159, 69}, {80, 69}};
    for (i16 row = 10; row < 70; ++row)
        birch.spans.push_back({row, 80, i16(row < 50 ? 99 : 159)});
    birch.labelX = 90;
    birch.labelY = 40;

    TestRegion cedar;
    cedar.id = "Cedar";
    cedar.x = 110;
    cedar.y = 10;
    cedar.width = 31;
    cedar.height = 30;
    cedar.points = {{110, 10}, {140, 10}, {140, 39}, {110, 39}};
    for (i16 row = 10; row < 40; ++row)
        cedar.spans.push_back({row, 110, 140});
    cedar.labelX = 125;
    cedar.labelY = 20;
    cedar.fortressX = 125;
    cedar.fortressY = 24;
    return OutlineBytes({ash, birch, cedar});
}

// Bands of green, yellow, green and blue, 20 pixels wide, running down to the right.
std::vector<std::string> MapRows(int width, int height)
{
    const char bands[] = {'g', 'y', 'g', 'b'};
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y)
    {
        std::string row;
        for (int x = 0; x < width; ++x)
            row += bands[((x + y) / 20) % 4];
        rows.push_back(row);
    }
    return rows;
}

// The grid map: its header, lands document and outline of side x side square lands "L0", "L1"...
// filling the picture row by row, each with a fortress site above its label.
struct GridMap
{
    std::string header;
    std::string lands;
    std::string outline;
};

// Cells are width / side by height / side, rounded down. With 360, 200 and side 3, land L4 (row 1,
// column 1) covers x 120 to 239 and y 66 to 131, with its label at (180, 99) and its fortress site
// at (180, 95). The last two picture rows lie in no land.
GridMap MakeGrid(i16 width, i16 height, i16 side)
{
    GridMap grid;
    std::vector<TestRegion> regions;
    const i16 cellWidth = i16(width / side);
    const i16 cellHeight = i16(height / side);
    for (i16 row = 0; row < side; ++row)
        for (i16 column = 0; column < side; ++column)
        {
            const std::string id = "L" + std::to_string(row * side + column);
            TestRegion region;
            region.id = id;
            region.x = i16(column * cellWidth);
            region.y = i16(row * cellHeight);
            region.width = cellWidth;
            region.height = cellHeight;
            const i16 right = i16(region.x + cellWidth - 1);
            const i16 bottom = i16(region.y + cellHeight - 1);
            region.points = {{region.x, region.y}, {right, region.y}, {right, bottom}, {region.x, bottom}};
            for (i16 y = region.y; y <= bottom; ++y)
                region.spans.push_back({y, region.x, right});
            region.labelX = i16(region.x + cellWidth / 2);
            region.labelY = i16(region.y + cellHeight / 2);
            region.fortressX = region.labelX;
            region.fortressY = i16(region.labelY - 4);
            regions.push_back(region);
            grid.lands += id + " { Name (\"" + id + "\"); }\n";
        }
    grid.outline = OutlineBytes(regions);
    const int count = side * side;
    grid.header =
        "Vale {\n    Name (\"The Grid\");\n    Size (" + std::to_string(width) + ", " +
        std::to_string(height) + ");\n    LandsCount (" + std::to_string(count) + ");\n    Population (" +
        std::to_string(count * 1000) + ");\n    MaxPopulation (" + std::to_string(count * 2000) +
        ");\n    MaxPlayers (2);\n    Bitmap : DIBitmap (\"Map.bmp\");\n    Outline (\"Lands.out\");\n"
        "    Lands (\"Lands.dat\");\n}\n";
    return grid;
}

FileEntry* AddText(MemoryFileSystem& files, const char* path, const std::string& text)
{
    return files.AddFile(path, text.data(), u32(text.size()));
}
} // namespace

// The Scroll action fires the Scroll event, and Load wires both scroll bars to that action.
ViewScreen::ViewScreen(const Node& node) : Form(FormLayer::Screen, node)
{
    scrollEvent = AddEvent("Scroll");
    AddAction(new MethodAction<ViewScreen>("Scroll", this, &ViewScreen::FireScroll));
}

void ViewScreen::Load(const Node& node)
{
    Form::Load(node);
    horizontal = dynamic_cast<ScrollBar*>(FindChild("HScroll"));
    vertical = dynamic_cast<ScrollBar*>(FindChild("VScroll"));
    for (ScrollBar* bar : {horizontal, vertical})
        if (bar)
            bar->ConnectDefault(FindAction("Scroll"));
}

void ViewScreen::FireScroll()
{
    scrollEvent->Fire();
}

// Needs both bars, which ShowScreen's record always declares. Each bar's range is the picture's
// extent set against the view's visible extent.
void ViewScreen::AdjustScrollBars(const ScrollView& view)
{
    horizontal->SetRange(view.PictureWidth(), view.Width());
    vertical->SetRange(view.PictureHeight(), view.Height());
}

bool PatternView::ReadProperty(const Node& node)
{
    if (node.IsName("Picture"))
    {
        width = node.GetShort(0, 0);
        height = node.GetShort(1, 0);
        return true;
    }
    return ScrollView::ReadProperty(node);
}

void PatternView::Load()
{
    // The picture is sized from the Picture property's values before the base Load runs.
    SetPictureSize(width, height);
    ScrollView::Load();
}

u16 PatternView::PatternPixel(i32 x, i32 y)
{
    // Each channel wraps at 256 through the u8 casts: x = 33 gives a red of 264 mod 256 = 8.
    return Color::Pack(u8(x * 8), u8(y * 4), u8((x + y) * 8));
}

void PatternView::DrawPicture()
{
    Canvas* canvas = Canvas::Current();
    // Without a canvas that has pixels, nothing is drawn and nothing is recorded.
    if (!canvas || !canvas->HasPixels())
        return;
    const Rect clip = canvas->ClipRef();
    // Each painted clip rectangle is appended to redrawn before its pixels are written.
    redrawn.push_back(clip);
    for (i16 y = clip.Top(); y < clip.Top() + clip.Height(); ++y)
        for (i16 x = clip.Left(); x < clip.Left() + clip.Width(); ++x)
            *canvas->PixelAddress(x, y) = PatternPixel(x, y);
}

Picture* ViewFixture::Resources::CreatePicture(const Node& node, Directory* folder)
{
    const char* file = node.GetText(0);
    // Only the header's "Map.bmp" is replaced, by the kit's ValeMap picture; other files fall
    // through to GameResources.
    if (file && std::string(file) == "Map.bmp")
        return kit.graphics.FindPicture("Kit.ValeMap");
    return GameResources::CreatePicture(node, folder);
}

IconFamily* ViewFixture::Resources::CreateIconFamily(const Node& node, Directory*)
{
    const char* name = node.GetText(0);
    // Family names gain the "Kit." prefix, so the Keep's Family ("Forts") finds "Kit.Forts". A
    // record without a name gives null, and the folder is never used.
    return name ? kit.graphics.FindIconFamily((std::string("Kit.") + name).c_str()) : nullptr;
}

ViewFixture::ViewFixture(i16 screenWidth, i16 screenHeight, i16 gridWidth, i16 gridHeight, i16 gridSide)
    : ui(screenWidth, screenHeight)
{
    (void)GameClasses::Register(*ObjectStore::Current(), ui.App(), *StyleManager::Current());
    ui.App().RegisterFormClass(new FormClassOf<ViewScreen>("ViewScreen"));
    ui.App().RegisterControlClass(new ControlClassOf<PatternView>("PatternView"));
    // A grid needs a positive side and at least one pixel per cell each way. Otherwise the
    // three-land map is built, with a 360 x 200 picture that matches its header.
    const bool gridded = gridSide > 0 && gridWidth >= gridSide && gridHeight >= gridSide;
    kit.AddPicture("ValeMap", gridded ? MapRows(gridWidth, gridHeight) : MapRows(360, 200), false);
    // Eight rows of 24 columns give three fort icons 8 wide; the flags are six rows of 12 columns,
    // two icons 6 wide.
    kit.AddFamily("Forts", std::vector<std::string>(8, "########yyyyyyyyrrrrrrrr"), false,
                  {"Foundation", "Partial", "Complete"});
    kit.AddFamily("Flags", std::vector<std::string>(6, "ggggggbbbbbb"), false, {"North", "South"});
    kit.ReadSet();
    WorldResources::Install(&resources);

    ui.Load(ViewWorld);
    info = std::make_unique<WorldInfo>(nullptr, static_cast<const Node*>(nullptr));
    world = std::make_unique<World>(info.get());
    // The Keep record names the Stockade architecture, which the world records just loaded define.
    keep = std::make_unique<Blueprint>(ui.Load(KeepRecord));

    const GridMap grid = gridded ? MakeGrid(gridWidth, gridHeight, gridSide) : GridMap();
    // All three files are added before the map is made from Map.dat, whose header names the other
    // two.
    AddText(files, "Maps/Vale/Lands.dat", gridded ? grid.lands : std::string(ViewLands));
    AddText(files, "Maps/Vale/Lands.out", gridded ? grid.outline : ViewOutline());
    vale = std::make_unique<Map>(
        AddText(files, "Maps/Vale/Map.dat", gridded ? grid.header : std::string(ViewMap)));
    if (vale->Load())
        (void)vale->LoadLands();
    ash = vale->FindLand("Ash");
    birch = vale->FindLand("Birch");
    cedar = vale->FindLand("Cedar");

    session = std::make_unique<TestSession>();
    // Anna is a human player and Carl a test player; their colours are the map header's Red and
    // Cyan.
    anna = session->Add(new HumanPlayer(world->FindCharacter("North.Anna"), world->FindDifficulty("Easy")));
    carl = session->Add(new TestPlayer(world->FindCharacter("South.Carl"), world->FindDifficulty("Easy")));
    anna->SetColor(Color(200, 40, 40));
    carl->SetColor(Color(40, 200, 200));
    if (gridded)
    {
        // Every land owned in turn by Anna and Carl, every other one fortified; each takes its
        // lands at once and stands on the first.
        PointerArray<Land> annas;
        PointerArray<Land> carls;
        u16 index = 0;
        for (Land* land : vale->GetLands())
        {
            // Indices 0 and 1 are fortified, 2 and 3 are not, and so on. Even indices go to Anna
            // and odd ones to Carl, so Anna stands on L0 and Carl on L1, both fortified.
            if (index % 4 < 2)
                (void)land->BuildFortress(keep.get(), false, true);
            (index % 2 ? carls : annas).Append(land);
            ++index;
        }
        anna->AddLands(annas);
        carl->AddLands(carls);
        if (!annas.IsEmpty())
            anna->SetLocation(annas.At(0));
        if (!carls.IsEmpty())
            carl->SetLocation(carls.At(0));
    }
    if (ash && cedar)
    {
        (void)ash->BuildFortress(keep.get(), false, true);
        (void)cedar->BuildFortress(keep.get(), false, true);
        anna->AddLand(ash);
        anna->SetLocation(ash);
        carl->AddLand(cedar);
        carl->SetLocation(cedar);
        // Anna's scouts saw Carl's army at home.
        (void)anna->GetIntelligence().Record(cedar, carl->GetCampaign(), 1);
    }
}

ViewFixture::~ViewFixture()
{
    // The selection is set through Session itself rather than the session object, and it is
    // cleared before the lands it could point at are unloaded.
    Session::SetSelectedLand(nullptr);
    session.reset();
    if (vale)
        vale->Unload();
    vale.reset();
    keep.reset();
    world.reset();
    info.reset();
}

ViewScreen* ViewFixture::ShowScreen(const std::string& children)
{
    // Both scroll bars are always in the record because AdjustScrollBars uses both, and the
    // children go inside the screen's block. screen is null when the form shown is not a
    // ViewScreen.
    const std::string record = "Screen : ViewScreen {\n"
                               "    HScroll : ScrollBar (alBottom) { .Step(8); }\n"
                               "    VScroll : ScrollBar (alRight) { .Step(8); }\n" +
                               children + "}\n";
    screen = dynamic_cast<ViewScreen*>(ui.ShowForm(record.c_str()));
    return screen;
}

PatternView* ViewFixture::ShowPattern(i16 width, i16 height, const std::string& viewProperties)
{
    const std::string view = "    View : PatternView { .Picture(" + std::to_string(width) + ", " +
                             std::to_string(height) + "); " + viewProperties + " }\n";
    if (!ShowScreen(view))
        return nullptr;
    auto* pattern = dynamic_cast<PatternView*>(screen->FindChild("View"));
    if (!pattern)
        return nullptr;
    // The settings are read before Load, which sizes the picture. The scroll bars are then set
    // from that size before the update paints.
    pattern->ReadSettings();
    pattern->Load();
    screen->AdjustScrollBars(*pattern);
    ui.Update();
    return pattern;
}

MapView* ViewFixture::ShowMap(const std::string& extraChildren)
{
    if (!ShowScreen("    View : MapView;\n" + extraChildren))
        return nullptr;
    auto* map = dynamic_cast<MapView*>(screen->FindChild("View"));
    if (!map)
        return nullptr;
    // A MiniView named Mini, if extraChildren declared one, is attached to the map before the map
    // loads.
    if (auto* mini = dynamic_cast<MiniView*>(screen->FindChild("Mini")))
        mini->Attach(map);
    map->ReadSettings();
    map->Load();
    screen->AdjustScrollBars(*map);
    ui.Update();
    return map;
}

void ViewFixture::MakeScreenOpaque()
{
    if (!screen)
        return;
    screen->SetStyle(
        kit.AddStyle(ui, "Opaque : Style { ViewScreen : Window { .BackColor(214, 200, 168); } }"));
    ui.Update();
}

void ViewFixture::Tap(i16 x, i16 y)
{
    // A press and a lift at the same point, then a wait of 300, after which the application runs.
    ui.system.Press(x, y).Lift(x, y).Wait(300);
    ui.Run();
}
