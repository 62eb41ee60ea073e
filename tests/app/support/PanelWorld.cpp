/*
 * Builds the information panels' test world. It registers the game's classes, adds the kit's icon
 * families and a style text, and looks up the block font. It then makes the two-player world from
 * records that name those icons as "Kit.<family>.<name>".
 */
#include "tests/app/support/PanelWorld.h"

#include "app/GameClasses.h"
#include "foundation/persistence/ObjectStore.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/looks/StyleManager.h"

#include <string>
#include <vector>

namespace
{
// The world's records hold two revolt messages and the supplies, unit types, nations and land
// markers whose icons are the kit's families. They also give Anna a combat skill of 3, diplomacy
// bands by rating (War from 0 to 29 up to Alliance from 70) and the difficulties "Easy" and "CPU".
// TwoPlayerWorld looks up "North.Anna", "South.Carl" and "Easy" among them.
const char* const WorldRecords = R"(Messages {
    RevoltWarning ("Unrest", "The people grumble.");
    RevoltSecured ("Loyal", "All is calm.");
}
Entities {
    Icons {
        FreeLand ("Kit.Markers.Free");
        Fortress ("Kit.Markers.Fortress");
        Land ("Kit.Markers.Land");
    }
    Stock {
        Gold { Name ("Gold"); Icon ("Kit.Goods.Gold"); }
        Wood { Icon ("Kit.Goods.Wood"); }
        Food { Icon ("Kit.Goods.Food"); }
    }
    Production { Forest : Wood { AvgQuantity (10); } }
    Skills { Combat ("Combat"); Spy ("Spying"); Diplomacy ("Diplomacy"); Trade ("Trade"); Construction ("Building"); }
    Nations {
        North ("The North") { Icon ("Kit.Arms.North"); Flag ("Kit.Arms.NorthFlag"); }
        South ("The South") { Icon ("Kit.Arms.South"); }
    }
    Characters {
        North { Anna ("Anna") { Skills { Combat (3); } } }
        South { Carl ("Carl") }
    }
    Military {
        Knight { Icon ("Kit.Goods.Knight"); }
        Elite { Icon ("Kit.Goods.Elite"); }
        Archer { Icon ("Kit.Goods.Archer"); }
    }
    Diplomacy {
        War { Rating (0, 29); AllowAttack; }
        Hostile { Rating (30, 49); }
        Friendly { Rating (50, 69); }
        Alliance { Rating (70); }
    }
    Difficulty { Easy { Moves (3); } CPU { } }
}
BattleField { CellSize (24, 24, 4); Step (10, -6); FieldSize (20); MaxUnits (6); }
FieldScale (150, 100);
)";
} // namespace

const char* const PanelWorld::PanelStyle = R"(Panels: Style
{
    Window { .Font(Kit.Blocks); .TextColor(248, 252, 248); }
    EntityInfo { IconSpace(2); HorizSpace(3); VertSpace(8); }
    PlayerInfo { IconSpace(2); HorizSpace(3); VertSpace(8); }
    LandInfo { IconSpace(2); HorizSpace(3); VertSpace(8); }
    SuppliesInfo { IconSpace(2); HorizSpace(3); VertSpace(8); }
    ArmyInfo { .HistoryIcon(Kit.Clock.Clock); IconSpace(2); HorizSpace(3); VertSpace(8); }
    Plain : Label { }
    Label { }
})";

PanelWorld::PanelWorld(UiHarness& ui, StyleKit& kit, const char* styleText)
{
    registered = GameClasses::Register(*ObjectStore::Current(), ui.App(), *StyleManager::Current());
    // Each family is four rows of one colour letter, four pixels wide per name: 24 columns for the
    // six goods and units, 8 for the two arms, 12 for the three markers and 4 for the clock.
    const std::vector<std::string> red(4, "rrrrrrrrrrrrrrrrrrrrrrrr");
    kit.AddFamily("Goods", red, false, {"Gold", "Wood", "Food", "Knight", "Elite", "Archer"});
    kit.AddFamily("Arms", std::vector<std::string>(4, "gggggggg"), false, {"North", "NorthFlag"});
    kit.AddFamily("Markers", std::vector<std::string>(4, "bbbbbbbbbbbb"), false,
                  {"Free", "Fortress", "Land"});
    kit.AddFamily("Clock", std::vector<std::string>(4, "yyyy"), false, {"Clock"});
    kit.AddStyle(ui, styleText);
    // The font named by the style's Window look, looked up only after the style text has been
    // added.
    font = kit.graphics.FindFont("Kit.Blocks");
    MakeWorld(ui, WorldRecords);
}
