/*
 * Builds the shared setup for the compound-control tests. It registers the game classes, adds the
 * kit pictures the records name, applies the Controls style, makes the small world and, unless
 * told not to, loads the class records of the compound controls. The world text supplies the
 * resources, unit types, nations and characters the tests look up by name. The records connect
 * each spin's Signal1 and Signal2 to actions on the owning frame, which the tests run by name.
 * Red, Green, Blue and Yellow pack the strip colours into RGB565 for pixel checks.
 */
#include "tests/app/controls/ControlsFixture.h"

#include "app/GameClasses.h"
#include "foundation/persistence/ObjectStore.h"
#include "media/color/Color.h"
#include "ui/looks/StyleManager.h"

#include <string>
#include <vector>

namespace
{
// Read by MakeWorld: Knight has at most 6, Archer 999 and Ghost no maximum; Wood and Food hold at
// most 500 and Gold 9999.
const char* const ControlsWorld = R"(Messages {
    RevoltWarning ("Unrest", "The people grumble.");
}
Entities {
    Icons { FreeLand ("Kit.Markers.Free"); Fortress ("Kit.Markers.Free"); Land ("Kit.Markers.Free"); }
    Stock {
        Gold { Name ("Gold"); Icon ("Kit.Goods.Gold"); MaxQuantity (9999); }
        Wood { Icon ("Kit.Goods.Wood"); MaxQuantity (500); }
        Food { Icon ("Kit.Goods.Food"); MaxQuantity (500); }
    }
    Production { Forest : Wood { AvgQuantity (10); } }
    Skills { Combat ("Combat"); Spy ("Spying"); Diplomacy ("Diplomacy"); Trade ("Trade"); Construction ("Building"); }
    Nations {
        North ("The North") { Icon ("Kit.Arms.North"); Flag ("Kit.Arms.NorthFlag"); }
        South ("The South") { Icon ("Kit.Arms.South"); }
    }
    Characters {
        North { Anna ("Anna") }
        South { Carl ("Carl") }
    }
    Military {
        Knight {
            Name ("Knight"); Description ("Rides."); Icon ("Kit.Goods.Knight"); Cost { Gold (20); } Upkeep { Food (2); }
            MaxNumber (6); Strength (3); Speed (9); Attack (40); Defense (30); Range (2); Digging (5); Siege (7);
        }
        Archer { Icon ("Kit.Goods.Archer"); Cost { Gold (5); Wood (1); } MaxNumber (999); }
        Ghost { Icon ("Kit.Goods.Archer"); }
    }
    Diplomacy {
        War { Rating (0, 29); AllowAttack; }
        Friendly { Rating (30); }
    }
    Difficulty { Easy { Moves (3); } CPU { } }
}
BattleField { CellSize (24, 24, 4); Step (10, -6); FieldSize (20); MaxUnits (6); }
FieldScale (150, 100);
)";

// Gives Window its font and text colour, the info panels their spacing, and the row controls their
// colours.
const char* const ControlsStyle = R"(Controls: Style
{
    Window { .Font(Kit.Blocks); .TextColor(248, 252, 248); }
    EntityInfo { IconSpace(2); HorizSpace(3); VertSpace(8); }
    PlayerInfo { IconSpace(2); HorizSpace(3); VertSpace(8); }
    LandInfo { IconSpace(2); HorizSpace(3); VertSpace(8); }
    SuppliesInfo { IconSpace(2); HorizSpace(3); VertSpace(8); }
    RelationControl { .BackColor(0, 0, 255); .ForeColor(0, 0, 255); }
    LandControl { .BackColor(0, 0, 255); .ForeColor(0, 0, 255); }
    Label { }
    Button { }
})";

// Six frames of four rows: the four drawn frames in one colour each, then the two masks.
std::vector<std::string> SpinRows(const char* firstMask, const char* secondMask)
{
    // Rows 0-15 are the four coloured frames and rows 16-23 the two masks, so the strip reads as
    // six frames of four rows.
    std::vector<std::string> rows;
    for (const char* colour : {"rrrrrrrr", "gggggggg", "bbbbbbbb", "yyyyyyyy"})
        rows.insert(rows.end(), 4, colour);
    rows.insert(rows.end(), 4, firstMask);
    rows.insert(rows.end(), 4, secondMask);
    return rows;
}

// Packs a colour to RGB565, the form in which pixels are compared.
u16 Packed(u8 r, u8 g, u8 b)
{
    return Color(r, g, b).ToRGB565();
}
} // namespace

// The child names are the ones the controls look up, and a missing one stops creation, as
// ControlRecordsTest shows. Signal1 is a spin's first part and Signal2 its second.
const char* const ControlsFixture::ControlRecords = R"(
RecruitControl : Frame (200, 12)
{
    BranchButton : Button (0, 0, 10, 10, "", "");
    LeftSpin : SpinControl (12, 0, "Kit.Spin") { .Connect(Signal1, Frame.DecNumber); .Connect(Signal2, Frame.MinNumber); }
    NumberLabel : Label (22, 0, "%d");
    RightSpin : SpinControl (50, 0, "Kit.Spin") { .Connect(Signal1, Frame.IncNumber); .Connect(Signal2, Frame.MaxNumber); }
    Cost : SuppliesInfo (60, 0, 0, 0);
}
TransferControl : Frame (200, 12)
{
    BranchButton : Button (0, 0, 10, 10, "", "") { .Connect(Frame.ShowInfo); }
    GuardLabel : Label (12, 0, "%d");
    GuardSpin : SpinControl (40, 0, "Kit.Spin") { .Connect(Signal1, Frame.MoreGuard); .Connect(Signal2, Frame.AllGuard); }
    CampaignSpin : SpinControl (50, 0, "Kit.Spin") { .Connect(Signal1, Frame.MoreCampaign); .Connect(Signal2, Frame.AllCampaign); }
    CampaignLabel : Label (60, 0, "%d");
}
TradeControl : Frame (200, 12)
{
    ValueInfo : EntityInfo (0, 0, 0, 0);
    PriceLabel : Label (20, 0, "");
    SellLabel : Label (60, 0, "%d");
    SellSpin : SpinControl (90, 0, "Kit.Spin") { .Connect(Signal1, Frame.SellMore); .Connect(Signal2, Frame.SellAll); }
    BuySpin : SpinControl (100, 0, "Kit.Spin") { .Connect(Signal1, Frame.BuyMore); .Connect(Signal2, Frame.BuyAll); }
    BuyLabel : Label (110, 0, "%d");
}
AllocateControl : Frame (200, 12)
{
    ValueInfo : EntityInfo (0, 0, 0, 0);
    RequiredLabel : Label (20, 0, "need %d");
    StockLabel : Label (60, 0, "%d");
    StockSpin : SpinControl (90, 0, "Kit.Spin") { .Connect(Signal1, Frame.MoreStock); .Connect(Signal2, Frame.AllStock); }
    AllocSpin : SpinControl (100, 0, "Kit.Spin") { .Connect(Signal1, Frame.MoreAlloc); .Connect(Signal2, Frame.AllAlloc); }
    AllocLabel : Label (110, 0, "%d");
}
ValueControl : Frame (200, 12)
{
    LeftSpin : SpinControl (0, 0, "Kit.Spin") { .Connect(Signal1, Frame.DecQuantity); .Connect(Signal2, Frame.MinQuantity); }
    QuantityLabel : Label (10, 0, "%d of %d");
    RightSpin : SpinControl (60, 0, "Kit.Spin") { .Connect(Signal1, Frame.IncQuantity); .Connect(Signal2, Frame.MaxQuantity); }
    MaxQuantityLabel : Label (70, 0, "max %d");
}
PageButtons : Frame (200, 12)
{
    LeftButton : Button (0, 0, 20, 10, "<") { .Connect(Frame.DecPage); }
    PageLabel : Label (22, 0, "%d/%d");
    RightButton : Button (60, 0, 20, 10, ">") { .Connect(Frame.IncPage); }
}
RelationControl : Frame (200, 20)
{
    ColorImage : Image (0, 0, 8, 8, "");
    PlayerInfo : PlayerInfo (10, 0, 0, 0);
    DiplomacyInfo : EntityInfo (100, 0, 0, 0);
}
LandControl : Frame (200, 20)
{
    LandInfo : LandInfo (0, 0, 0, 0);
    ProductionInfo : SuppliesInfo (0, 10, 0, 0);
    SecuredLabel : Label (100, 0, "calm %d");
    WarningLabel : Label (100, 0, "unrest %d");
}
)";

ControlsFixture::ControlsFixture(bool withRecords)
{
    // Registers first, so the class names in the records loaded below are known.
    EXPECT_TRUE(GameClasses::Register(*ObjectStore::Current(), ui.App(), *StyleManager::Current()));
    kit.AddPicture("Spin", SpinRows("####....", ".....###"), false);
    // The names after each family give pictures such as Kit.Goods.Gold, which the world's icons
    // refer to.
    kit.AddFamily("Goods", std::vector<std::string>(4, "rrrrrrrrrrrrrrrrrrrr"), false,
                  {"Gold", "Wood", "Food", "Knight", "Archer"});
    kit.AddFamily("Arms", std::vector<std::string>(4, "gggggggg"), false, {"North", "NorthFlag"});
    kit.AddFamily("Markers", std::vector<std::string>(4, "bbbb"), false, {"Free"});
    UseStyle(ControlsStyle, "Controls", "0, 0, 0");
    MakeWorld(ui, ControlsWorld);
    // Skipped when a test loads its own, possibly incomplete, class records.
    if (withRecords)
        ui.Load(ControlRecords);
}

u16 ControlsFixture::Red()
{
    // 248 and 252 keep every bit in 5 and 6 bits, so the packing loses nothing.
    return Packed(248, 0, 0);
}

u16 ControlsFixture::Green()
{
    return Packed(0, 252, 0);
}

u16 ControlsFixture::Blue()
{
    return Packed(0, 0, 248);
}

u16 ControlsFixture::Yellow()
{
    return Packed(248, 252, 0);
}
