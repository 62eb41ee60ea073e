/*
 * Tests fortress blueprints and architectures in a MapFixture world. Blueprint files are read with
 * their defaults, and each drafted court, tower and wall, and the moat, is turned into an extent,
 * a cost, inputs and work. Pieces that don't fit the battle field or name nothing the world knows
 * are dropped, and a blueprint is refused when it is left without a name, an architecture or any
 * piece. The world keeps at most fifteen blueprints in class-and-name order. Helpers parse text
 * into a Blueprint, wrap drafts in an otherwise complete blueprint, and read bounds and named
 * quantities; the architecture test checks how a style links its piece kinds to its material's
 * entries.
 */
#include "foundation/datatree/Document.h"
#include "foundation/files/Directory.h"
#include "tests/world/support/MapFixture.h"
#include "world/economy/Stock.h"
#include "world/fortress/Architecture.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Material.h"
#include "world/fortress/PieceKind.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// A blueprint read from its document text; the document is gone when the blueprint is used.
std::unique_ptr<Blueprint> BlueprintFrom(const std::string& text)
{
    std::unique_ptr<Document> document(ParseDocument(text));
    // Text that parses to no child node gives a Blueprint built from a null node.
    if (document->ChildCount() == 0)
        return std::make_unique<Blueprint>(static_cast<const Node*>(nullptr));
    return std::make_unique<Blueprint>(document->FirstChild());
}

std::string WithDrafts(const std::string& drafts, const std::string& extra = "")
{
    // Supplies a name and the Stockade architecture so that only the drafts vary; the extra text
    // lands after Drafts, where a Moat goes.
    return "Test { Name (\"Test\"); Architecture (Stockade); Drafts { " + drafts + " } " + extra + " }";
}

struct Extent
{
    u8 minX, minY, maxX, maxY;
};

Extent BoundsOf(const Blueprint& blueprint)
{
    Extent extent{9, 9, 9, 9};
    blueprint.GetBounds(extent.minX, extent.minY, extent.maxX, extent.maxY);
    return extent;
}

u16 Quantity(const Stock& stock, const char* id)
{
    StockEntry* entry = stock.FindByName(id);
    // A resource the stock does not have counts as 0.
    return entry ? entry->GetQuantity() : 0;
}
} // namespace

TEST(BlueprintTest, ReadsTheFileWithItsDefaultsAndOwnTexts)
{
    MapFixture fixture;
    Blueprint* keep = fixture.world().FindBlueprint("Keep");
    Blueprint* tower = fixture.world().FindBlueprint("Watchtower");
    ASSERT_NE(keep, nullptr);
    ASSERT_NE(tower, nullptr);

    EXPECT_STREQ(keep->GetName(), "Keep");
    EXPECT_STREQ(keep->GetDescription(), "A small keep.");
    EXPECT_STREQ(keep->GetAuthor().CStr(), "Tests");
    EXPECT_EQ(keep->GetClass(), 1);
    EXPECT_EQ(keep->GetProtection(), 30);
    EXPECT_EQ(keep->GetTaxesFactor(), 1);
    EXPECT_EQ(keep->GetGuardFactor(), 1);
    EXPECT_EQ(keep->GetArchitecture(), fixture.world().FindArchitecture("Stockade"));
    EXPECT_STREQ(keep->GetPictureFile().CStr(), "Keep.bmp");
    EXPECT_STREQ(keep->GetIconsFile().CStr(), "KeepIcons");
    // The folder is the one under Blueprints that the Keep's file was read from.
    EXPECT_EQ(keep->GetFolder(), fixture.files().Root()->FindFolder("Blueprints/Keep", false));
    EXPECT_EQ(keep->GetPieces().Count(), 4);
    ASSERT_NE(keep->GetMoat(), nullptr);
    EXPECT_EQ(keep->GetMoat()->GetSegments().Count(), 2);
    EXPECT_EQ(keep->GetMoat()->GetBridges().Count(), 1);

    // The Watchtower sets no class, protection or moat, so it shows 0, 0 and no moat, while its
    // taxes factor of 2 is its own.
    EXPECT_EQ(tower->GetClass(), 0);
    EXPECT_EQ(tower->GetProtection(), 0);
    EXPECT_EQ(tower->GetTaxesFactor(), 2);
    EXPECT_EQ(tower->GetGuardFactor(), 1);
    EXPECT_EQ(tower->GetMoat(), nullptr);
}

TEST(BlueprintTest, WallsRunAlongTheirOrientation)
{
    MapFixture fixture;
    struct Case
    {
        const char* orientation;
        Extent extent;
    };
    // Traced: a wall from (2,5) of length 4 covers x 2..5 when north, south or horizontal, and y
    // 5..8 when west, east or vertical. An orientation not matched exactly, such as stnorth or
    // Diagonal, leaves a single cell. Work is 4 x 2 = 8 whatever the orientation.
    const Case cases[] = {
        {"stNorth", {2, 5, 5, 5}}, {"stSouth", {2, 5, 5, 5}},  {"stHorizontal", {2, 5, 5, 5}},
        {"stWest", {2, 5, 2, 8}},  {"stEast", {2, 5, 2, 8}},   {"stVertical", {2, 5, 2, 8}},
        {"stnorth", {2, 5, 2, 5}}, {"Diagonal", {2, 5, 2, 5}},
    };
    for (const Case& c : cases)
    {
        auto blueprint = BlueprintFrom(WithDrafts(std::string("Wall (2, 5, 4, 2, ") + c.orientation + ");"));
        ASSERT_TRUE(blueprint->IsValid()) << c.orientation;
        Extent extent = BoundsOf(*blueprint);
        EXPECT_EQ(extent.minX, c.extent.minX) << c.orientation;
        EXPECT_EQ(extent.minY, c.extent.minY) << c.orientation;
        EXPECT_EQ(extent.maxX, c.extent.maxX) << c.orientation;
        EXPECT_EQ(extent.maxY, c.extent.maxY) << c.orientation;
        EXPECT_EQ(blueprint->GetPieces().At(0)->GetWork(), 8) << c.orientation;
    }
}

TEST(BlueprintTest, AmountsOfCourtsTowersWallsAndMoat)
{
    MapFixture fixture;
    auto blueprint = BlueprintFrom(
        WithDrafts("Court (1, 1, 3, 2); Tower (0, 0, 4); Wall (1, 0, 2, 3, stNorth);",
                   "Moat (0, 0) { WestEast (0, 9, 3); NorthSouth (9, 0, 2); Bridge : Bridge (1, 9); }"));
    ASSERT_TRUE(blueprint->IsValid());
    const PlacedPiece* court = blueprint->GetPieces().At(0);
    // Court: 6 cells x Cost 3 gold, no inputs, no work.
    EXPECT_EQ(Quantity(court->GetCost(), "Gold"), 18);
    EXPECT_TRUE(court->GetInputs().IsEmpty());
    EXPECT_EQ(court->GetWork(), 0);
    const PlacedPiece* tower = blueprint->GetPieces().At(1);
    EXPECT_EQ(Quantity(tower->GetInputs(), "Gold"), 24);
    EXPECT_EQ(Quantity(tower->GetInputs(), "Wood"), 12);
    EXPECT_EQ(tower->GetWork(), 4);
    const PlacedPiece* wall = blueprint->GetPieces().At(2);
    EXPECT_EQ(Quantity(wall->GetInputs(), "Gold"), 24);
    // Wall (1, 0, 2, 3) has work 2 x 3 = 6, the same product of its third and fourth values seen
    // in the orientation test.
    EXPECT_EQ(wall->GetWork(), 6);

    const MoatPiece* moat = blueprint->GetMoat();
    ASSERT_NE(moat, nullptr);
    // The moat's length is its two segments added together: 3 + 2 = 5.
    EXPECT_EQ(moat->GetLength(), 5);
    EXPECT_EQ(Quantity(moat->GetCost(), "Gold"), 40);
    EXPECT_EQ(Quantity(moat->GetInputs(), "Gold"), 10);
    EXPECT_EQ(moat->GetWork(), 5);

    // The flag adds the moat: cost 18 + 40 = 58, and work 0 + 4 + 6 = 10, plus 5 for the moat.
    // TotalInputs is 24 + 24 = 48, without the moat's 10.
    EXPECT_EQ(Quantity(blueprint->TotalCost(false), "Gold"), 18);
    EXPECT_EQ(Quantity(blueprint->TotalCost(true), "Gold"), 58);
    EXPECT_EQ(Quantity(blueprint->TotalInputs(), "Gold"), 48);
    EXPECT_EQ(blueprint->TotalWork(false), 10);
    EXPECT_EQ(blueprint->TotalWork(true), 15);

    // The moat's extent is the union of its segments; the blueprint's bounds leave it out.
    Extent moatExtent{};
    ASSERT_TRUE(moat->GetExtent(moatExtent.minX, moatExtent.minY, moatExtent.maxX, moatExtent.maxY));
    EXPECT_EQ(moatExtent.minX, 0);
    EXPECT_EQ(moatExtent.minY, 0);
    EXPECT_EQ(moatExtent.maxX, 9);
    EXPECT_EQ(moatExtent.maxY, 9);
    Extent bounds = BoundsOf(*blueprint);
    // The court reaches x 3 and y 2; the tower at (0,0) and the wall from (1,0) stay inside that.
    EXPECT_EQ(bounds.maxX, 3);
    EXPECT_EQ(bounds.maxY, 2);
}

// Blueprints are dropped into a folder by anyone: whatever does not fit the battle field, or
// names nothing the world knows, is left out, and a blueprint left without a piece is refused.
TEST(BlueprintTest, UntrustedDraftsAreCheckedAtLoad)
{
    MapFixture fixture;
    struct Case
    {
        const char* name;
        std::string text;
        bool valid;
        u16 pieces;
        bool moat;
    };
    // Traced: without a known architecture nothing is read. Without a usable name the pieces are
    // read but the blueprint is refused. The unknown kind Keep is dropped while its Tower stays. A
    // tower at 243 with 255 fits, but 244, -1 and 256 are out of range. Of several courts only the
    // one of real size that fits is kept.
    const Case cases[] = {
        {"no architecture", "T { Name (\"T\"); Drafts { Tower (1, 1, 2); } }", false, 0, false},
        {"unknown architecture", "T { Name (\"T\"); Architecture (Marble); Drafts { Tower (1, 1, 2); } }",
         false, 0, false},
        {"no name", "T { Architecture (Stockade); Drafts { Tower (1, 1, 2); } }", false, 1, false},
        {"empty name", "T { Name (\"\"); Architecture (Stockade); Drafts { Tower (1, 1, 2); } }", false, 1,
         false},
        {"no drafts", "T { Name (\"T\"); Architecture (Stockade); }", false, 0, false},
        {"unknown kind", WithDrafts("Keep (1, 1, 2); Tower (1, 1, 2);"), true, 1, false},
        {"tower off the field", WithDrafts("Tower (244, 1, 2); Tower (1, -1, 2); Tower (1, 1, 256);"), false,
         0, false},
        {"tower at the edge", WithDrafts("Tower (243, 243, 255);"), true, 1, false},
        {"wall running off", WithDrafts("Wall (240, 0, 5, 2, stNorth); Wall (0, 240, 4, 2, stWest);"), true,
         1, false},
        {"wall of no length", WithDrafts("Wall (1, 1, 0, 2, stNorth);"), false, 0, false},
        {"court of no size", WithDrafts("Court (1, 1, 0, 2); Court (1, 1, 2, -1); Court (1, 1, 2, 2);"), true,
         1, false},
        {"court running off", WithDrafts("Court (200, 1, 44, 1); Court (200, 1, 45, 1);"), true, 1, false},
        {"court of the largest sizes",
         WithDrafts("Court (4, 1, 2147483647, 1); Court (1, 4, 1, 2147483647); Court (1, 1, 2, 2);"), true, 1,
         false},
        {"moat of unknown shapes",
         WithDrafts("Tower (1, 1, 2);", "Moat { Round (1, 1, 2); WestEast (1, 1, 0); }"), true, 1, false},
        {"moat with one good segment",
         WithDrafts("Tower (1, 1, 2);", "Moat { Round (1, 1); WestEast (1, 1, 3); }"), true, 1, true},
        {"moat running off", WithDrafts("Tower (1, 1, 2);", "Moat { WestEast (240, 1, 9); }"), true, 1,
         false},
        {"only a moat", "T { Name (\"T\"); Architecture (Stockade); Moat { WestEast (1, 1, 3); } }", false, 0,
         true},
        // The battle field is the fortress's extent and 12 cells, at most 127.
        {"too wide for the largest field", WithDrafts("Tower (0, 0, 2); Tower (116, 9, 2);"), false, 2,
         false},
        {"too deep for the largest field", WithDrafts("Tower (9, 100, 2); Wall (9, 101, 116, 2, stWest);"),
         false, 2, false},
        {"as wide as the largest field", WithDrafts("Tower (0, 0, 2); Tower (115, 9, 2);"), true, 2, false},
        {"a moat too wide", WithDrafts("Tower (1, 1, 2);", "Moat { WestEast (0, 0, 117); }"), true, 1, false},
        {"a moat as wide as the field", WithDrafts("Tower (1, 1, 2);", "Moat { WestEast (0, 0, 116); }"),
         true, 1, true},
    };
    for (const Case& c : cases)
    {
        auto blueprint = BlueprintFrom(c.text);
        // Validity and kept pieces are checked separately because a refused blueprint may still
        // hold pieces.
        EXPECT_EQ(blueprint->IsValid(), c.valid) << c.name;
        EXPECT_EQ(blueprint->GetPieces().Count(), c.pieces) << c.name;
        EXPECT_EQ(blueprint->GetMoat() != nullptr, c.moat) << c.name;
    }
}

TEST(BlueprintTest, BoundsWithoutPiecesAreZeroAndReported)
{
    MapFixture fixture;
    auto blueprint = BlueprintFrom("T { Name (\"T\"); Architecture (Stockade); }");
    Extent extent = {7, 7, 7, 7};
    // With no pieces, GetBounds returns false and writes zeros over the 7s.
    EXPECT_FALSE(blueprint->GetBounds(extent.minX, extent.minY, extent.maxX, extent.maxY));
    EXPECT_EQ(extent.minX, 0);
    EXPECT_EQ(extent.maxY, 0);
}

TEST(BlueprintTest, TheWorldKeepsTheFifteenFirstByClassAndName)
{
    // The fixture is built with false and loads its files only through LoadWorldFiles, once the
    // extra files are in place.
    MapFixture fixture(false);
    // Twenty designs: classes 3, 2, 1, 0 cycling, names in reverse, and one that is refused.
    for (int i = 0; i < 20; ++i)
    {
        char name[8];
        std::snprintf(name, sizeof name, "B%02d", 19 - i);
        // Traced: 3 - i % 4 cycles the class through 3, 2, 1, 0, and names run from B19 down to
        // B00, so name order is the reverse of file order.
        std::string text = std::string("Id") + std::to_string(i) + " { Name (\"" + name + "\"); Class (" +
                           std::to_string(3 - i % 4) +
                           "); Architecture (Stockade); Drafts { Tower (1, 1, 1); } }";
        fixture.AddFile("Blueprints/Extra" + std::to_string(i) + "/Blueprint.dat", text);
    }
    fixture.AddFile("Blueprints/Broken/Blueprint.dat",
                    "Broken { Name (\"A\"); Drafts { Tower (1, 1, 1); } }");
    fixture.LoadWorldFiles();

    const ObjectList<Blueprint>& list = fixture.world().GetBlueprints();
    // The list is cut to MaxBlueprints and kept in ComesBefore order. B00 comes from i = 19 with
    // class 3 - 3 = 0, so it sorts first.
    ASSERT_EQ(list.Count(), Blueprint::MaxBlueprints);
    for (u16 i = 1; i < list.Count(); ++i)
        EXPECT_FALSE(Blueprint::ComesBefore(list.At(i), list.At(i - 1))) << i;
    EXPECT_EQ(list.At(0)->GetClass(), 0);
    EXPECT_STREQ(list.At(0)->GetName(), "B00");
    // Broken has no architecture, so it is refused and never reaches the list.
    EXPECT_EQ(fixture.world().FindBlueprint("Broken"), nullptr);
    // Classes 0 and 1 hold five designs each plus the Watchtower (0) and the Keep (1); class 2
    // fills the rest.
    EXPECT_EQ(list.At(14)->GetClass(), 2);
}

TEST(ArchitectureTest, KindsMaterialsAndEntries)
{
    MapFixture fixture;
    Architecture* stockade = fixture.world().FindArchitecture("Stockade");
    ASSERT_NE(stockade, nullptr);
    // Stockade is also the world's default architecture.
    EXPECT_EQ(fixture.world().GetDefaultArchitecture(), stockade);
    Material* timber = fixture.world().FindMaterial("Timber");
    EXPECT_EQ(stockade->GetMaterial(), timber);
    // "Banner" is of no known kind and is left out.
    EXPECT_EQ(stockade->GetKinds().Count(), 5);
    EXPECT_EQ(stockade->FindKind("Banner"), nullptr);
    PieceKind* tower = stockade->FindKind("Tower");
    ASSERT_NE(tower, nullptr);
    // A kind's entry is the entry of the same name in the architecture's material.
    EXPECT_EQ(tower->GetEntry(), timber->FindEntry("Tower"));
    EXPECT_EQ(tower->GetEntry()->GetStrength(), 30);
    EXPECT_EQ(tower->GetEntry()->GetDefence(), 40);
    EXPECT_EQ(tower->GetEntry()->GetHazard(), 10);
    auto* wall = static_cast<WallKind*>(stockade->FindKind("Wall"));
    // The Wall kind has graphics at index 5 named WallV; the Gate has graphics at 0 and none at 1.
    ASSERT_NE(wall->GetGraphics(5), nullptr);
    EXPECT_STREQ(wall->GetGraphics(5)->GetFamilyName(), "WallV");
    auto* gate = static_cast<GateKind*>(stockade->FindKind("Gate"));
    EXPECT_NE(gate->GetGraphics(0), nullptr);
    EXPECT_EQ(gate->GetGraphics(1), nullptr);

    // Bare reads as strength 1, with no defence, hazard, cost, inputs or scrap.
    MaterialEntry* bare = timber->FindEntry("Bare");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetStrength(), 1);
    EXPECT_EQ(bare->GetDefence(), 0);
    EXPECT_EQ(bare->GetHazard(), 0);
    EXPECT_TRUE(bare->GetCost().IsEmpty());
    EXPECT_TRUE(bare->GetInputs().IsEmpty());
    EXPECT_TRUE(bare->GetScrap().IsEmpty());

    // A style of a material the world lacks still has its kinds, without entries.
    Architecture* plain = fixture.world().FindArchitecture("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->GetMaterial(), nullptr);
    ASSERT_NE(plain->FindKind("Tower"), nullptr);
    EXPECT_EQ(plain->FindKind("Tower")->GetEntry(), nullptr);
}
