/*
 * Checks the behaviour the info panels share. It covers when a panel sizes itself from its record,
 * how the icon-and-name panels measure an entity, player or land, and what a panel does with a
 * look that cannot draw it. It also covers how a tap chooses between hint and popup, and how the
 * quantity panels read ShowZeroes and their empty and null texts. Panels come from one-line
 * records through the fixture's Make, and results are read from Width, Height and screen pixels
 * after ui.Update. The popup opener is a static hook, so the test that sets it clears it at its
 * end.
 */
#include "app/panels/ArmyInfo.h"
#include "app/panels/EntityInfo.h"
#include "app/panels/InfoLook.h"
#include "app/panels/LandInfo.h"
#include "app/panels/PlayerInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "tests/app/panels/PanelFixture.h"
#include "ui/forms/Hint.h"
#include "world/people/Nation.h"

#include <string>

namespace
{
// PanelGround fills a panel's undrawn area; Green is the pixel expected at the icon once a player
// is set.
const u16 PanelGround = Color(0, 0, 128).ToRGB565();
const u16 Green = Color(0, 252, 0).ToRGB565();

class InfoPanelTest : public PanelFixture
{
};

// What the popup opener saw.
Entity* poppedEntity = nullptr;
Point poppedAt;
int popups = 0;

// Stores the entity and point of the last popup; popups is reset before each case, so it shows
// whether that case's tap opened one.
void RecordPopup(Entity* entity, const Point& at)
{
    poppedEntity = entity;
    poppedAt = at;
    ++popups;
}
} // namespace

TEST_F(InfoPanelTest, APanelIsAutoSizedWhenNotFillingItsFrameAndItsRecordLeavesASideOpen)
{
    struct Case
    {
        const char* record;
        bool autoSize;
    };
    // A panel auto-sizes unless it is docked alClient or its record gives both a width and a
    // height.
    const Case cases[] = {
        {"E: EntityInfo;", false},                 // no values: docked alClient
        {"E: EntityInfo(alClient);", false},       // docked alClient, even with no size
        {"E: EntityInfo(0, 0, alClient);", false}, // the same with a size of 0
        {"E: EntityInfo(alTop);", true},           // docked at the top, no size
        {"E: EntityInfo(5, 6, 0, 0);", true},      // placed, no size
        {"E: EntityInfo(5, 6, 40, 0);", true},     // no height
        {"E: EntityInfo(5, 6, 0, 12);", true},     // no width
        {"E: EntityInfo(5, 6, 40, 12);", false},   // both given
    };
    Nation* north = world->FindNation("North");
    // Showing North, an auto-sized panel is its 4-pixel icon, 2 pixels and the name "The North"
    // wide.
    const i16 named = i16(4 + 2 + TextWidthOf("The North"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        auto* panel = Make<EntityInfo>(c.record);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->HasAutoSize(), c.autoSize);
        const Size before = panel->Extent();
        panel->SetEntity(north);
        if (c.autoSize)
        {
            // Docked at the top, the layout gives the width.
            EXPECT_EQ(panel->Width(), panel->Align() == alTop ? screen->ClientRect().Width() : named);
            EXPECT_EQ(panel->Height(), FontHeight());
            // Nothing to show is nothing wide.
            panel->SetEntity(nullptr);
            EXPECT_EQ(panel->Height(), 0);
        }
        else
            EXPECT_TRUE(panel->Extent().Equals(before));
        delete panel;
    }
}

TEST_F(InfoPanelTest, TheIconAndNameLooksSizeToIconSpaceTextAndExtraSpace)
{
    Land* land = MakeLand("Moor { Name (\"Moor\"); Nation (North); }");
    struct Case
    {
        const char* record;
        i16 width;
    };
    // ExtraSpace adds its pixels to the icon, gap and text: 7 + 4 + 2 + "The North" for a nation,
    // 3 + 4 + 2 + "Moor" for a land.
    const Case cases[] = {
        {"E: EntityInfo(0, 0, 0, 0);", i16(4 + 2 + TextWidthOf("The North"))},
        {"E: EntityInfo(0, 0, 0, 0) { .ExtraSpace(7); }", i16(7 + 4 + 2 + TextWidthOf("The North"))},
        // Without its text the panel is its icon and the extra space.
        {"E: EntityInfo(0, 0, 0, 0) { .ShowText(false); .ExtraSpace(7); }", i16(7 + 4)},
        {"P: PlayerInfo(0, 0, 0, 0);", i16(4 + 2 + TextWidthOf("Anna"))},
        {"L: LandInfo(0, 0, 0, 0) { .ExtraSpace(3); }", i16(3 + 4 + 2 + TextWidthOf("Moor"))},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        auto* panel = Make<InfoPanel>(c.record);
        ASSERT_NE(panel, nullptr);
        // Make returns the base type, so each case feeds the panel through whichever setter its
        // kind has.
        if (auto* entity = dynamic_cast<EntityInfo*>(panel))
            entity->SetEntity(world->FindNation("North"));
        if (auto* player = dynamic_cast<PlayerInfo*>(panel))
            player->SetPlayer(anna);
        if (auto* landPanel = dynamic_cast<LandInfo*>(panel))
            landPanel->SetLand(land);
        EXPECT_EQ(panel->Width(), c.width);
        EXPECT_EQ(panel->Height(), FontHeight());
        delete panel;
    }
}

TEST_F(InfoPanelTest, AFreeLandsOwnerIsTheFreeLandEntry)
{
    auto* panel = Make<PlayerInfo>("P: PlayerInfo(10, 10, 0, 0);");
    panel->SetPlayer(nullptr);
    // No string table holds the text: its key shows.
    EXPECT_EQ(panel->Width(), 4 + 2 + TextWidthOf("FreeLand"));
    ui.Update();
    // Without a player the icon pixel is this blue; once anna is set it turns Green.
    EXPECT_EQ(ui.screen.Pixel(11, 11), Color(0, 0, 248).ToRGB565());
    panel->SetPlayer(anna);
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(11, 11), Green);
}

TEST_F(InfoPanelTest, APanelWhoseLookIsOfAnotherKindDrawsNothingAndKeepsItsSize)
{
    // "Plain" is a label look: the panel is given a look, but not one that can draw it.
    auto* fixed = Make<EntityInfo>("E: EntityInfo(10, 10, 30, 12) { .Class(Plain); }");
    auto* open = Make<EntityInfo>("E: EntityInfo(10, 40, 0, 0) { .Class(Plain); }");
    // The panel has a look, but GetInfoLook is null, so nothing is measured or drawn: the fixed
    // panel stays 30 by 12 and the open one stays 0 wide.
    ASSERT_NE(fixed->GetLook(), nullptr);
    EXPECT_EQ(fixed->GetInfoLook(), nullptr);
    fixed->SetEntity(world->FindNation("North"));
    open->SetEntity(world->FindNation("North"));
    ui.Update();
    EXPECT_EQ(fixed->Width(), 30);
    EXPECT_EQ(fixed->Height(), 12);
    EXPECT_EQ(open->Width(), 0);
    // Only the panel's ground fills its rectangle.
    EXPECT_TRUE(ui.screen.IsFilled(Rect(10, 10, 30, 12), PanelGround));
}

TEST_F(InfoPanelTest, APressShowsTheHintWhenItDoesNotWaitForAHoldElseOpensThePopup)
{
    EntityInfo::SetPopupOpener(&RecordPopup);
    struct Case
    {
        const char* record;
        bool hint;
        bool popup;
    };
    // A hint shows only when the record gives one without HoldHint; otherwise the tap opens the
    // popup at the tap point with the panel's entity.
    const Case cases[] = {
        {"E: EntityInfo(10, 10, 0, 0);", false, true},
        {"E: EntityInfo(10, 10, 0, 0) { .Hint(\"The realm\"); }", true, false},
        {"E: EntityInfo(10, 10, 0, 0) { .Hint(\"The realm\"); .HoldHint(true); }", false, true},
    };
    Nation* north = world->FindNation("North");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        popups = 0;
        auto* panel = Make<EntityInfo>(c.record);
        panel->SetEntity(north);
        ui.Update();
        Tap(12, 12);
        EXPECT_EQ(Hint::Current() != nullptr, c.hint);
        EXPECT_EQ(popups, c.popup ? 1 : 0);
        if (c.popup)
        {
            EXPECT_EQ(poppedEntity, north);
            EXPECT_TRUE(poppedAt.Equals(Point(12, 12)));
        }
        // The current hint is removed, so the next case's check sees only its own tap.
        delete Hint::Current();
        delete panel;
    }
    // Without an entity a press opens nothing, and is still taken.
    popups = 0;
    auto* empty = Make<EntityInfo>("E: EntityInfo(10, 10, 20, 20);");
    Tap(12, 12);
    EXPECT_EQ(popups, 0);
    delete empty;
    // The opener is static, and clearing it keeps RecordPopup from being called after this test.
    EntityInfo::SetPopupOpener(nullptr);
}

TEST_F(InfoPanelTest, ShowZeroesIsFalseWhenAbsentAndTrueWhenBare)
{
    struct Case
    {
        const char* record;
        bool showZeroes;
    };
    // A bare .ShowZeroes and (true) read as true; (false), (yes) and no entry all read as false.
    const Case cases[] = {
        {"S: SuppliesInfo(0, 0, 0, 0);", false},
        {"S: SuppliesInfo(0, 0, 0, 0) { .ShowZeroes; }", true},
        {"S: SuppliesInfo(0, 0, 0, 0) { .ShowZeroes(true); }", true},
        {"S: SuppliesInfo(0, 0, 0, 0) { .ShowZeroes(false); }", false},
        {"S: SuppliesInfo(0, 0, 0, 0) { .ShowZeroes(yes); }", false},
        {"A: ArmyInfo(0, 0, 0, 0) { .ShowZeroes; }", true},
        {"A: ArmyInfo(0, 0, 0, 0);", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        // Supplies and army records both come back as QuantityPanel, so ShowsZeroes is read
        // through that shared type.
        auto* panel = Make<QuantityPanel>(c.record);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->ShowsZeroes(), c.showZeroes);
        delete panel;
    }
}

TEST_F(InfoPanelTest, EmptyAndNullTextsDefaultToTheWorldTexts)
{
    // Adds a World string section with NoSupplies and UnknownForces; Load gives a const node that
    // AddSection takes as mutable.
    TextTable::Current()->AddSection(const_cast<Node*>(
        ui.Load("World: Strings { NoSupplies(\"Nothing\"); UnknownForces(\"Who knows\"); }")));
    auto* supplies = Make<SuppliesInfo>("S: SuppliesInfo(0, 0, 0, 0);");
    auto* army = Make<ArmyInfo>("A: ArmyInfo(0, 0, 0, 0) { .EmptyText(\"Nobody\"); .NullText(\"Fog\"); }");
    EXPECT_STREQ(supplies->EmptyText(), "Nothing");
    // A text the tables lack shows its key.
    EXPECT_STREQ(supplies->NullText(), "UnknownSupplies");
    // The army record's own texts win over the world's UnknownForces.
    EXPECT_STREQ(army->EmptyText(), "Nobody");
    EXPECT_STREQ(army->NullText(), "Fog");
    delete supplies;
    delete army;
}
