/*
 * Tests the land panels built from the text records in SummaryRecords. The brief should show its
 * four children, and the summary should choose its move or attack frame by owner, diplomacy level,
 * distance and moves left. The tests also cover singular captions, owner, diplomacy, guard and
 * revolt lines, the revolt notices, and load checks on composite records. The fixture loads the
 * records and makes Moor and one LandSummary; each test changes the land or player and then calls
 * SetLand or Refresh before reading children by name.
 */
#include "app/panels/ArmyInfo.h"
#include "app/panels/CompositePanel.h"
#include "app/panels/EntityInfo.h"
#include "app/panels/LandBrief.h"
#include "app/panels/LandInfo.h"
#include "app/panels/LandSummary.h"
#include "app/panels/PlayerInfo.h"
#include "app/panels/SuppliesInfo.h"
#include "foundation/datatree/TextTable.h"
#include "tests/app/panels/PanelFixture.h"
#include "tests/world/support/RecordingScreens.h"
#include "tests/world/support/TestWorld.h"
#include "ui/app/LoadWarnings.h"
#include "ui/controls/Label.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/people/Nation.h"
#include "world/players/LandIntel.h"

#include <algorithm>
#include <string>

namespace
{
// Labels hold printf-style templates that the panels fill: "%d people" takes one number and "move
// %d/%d" takes two. MoveInfo and AttackInfo share one place, and so do SecuredLabel and
// WarningLabel, which connect to the frame's ShowSecured and ShowWarning actions.
const char* const SummaryRecords = R"(
LandBrief : Frame
{
    LandInfo : LandInfo (0, 0, 0, 0);
    Nation : EntityInfo (0, 10, 0, 0);
    Population : Label (0, 20, "%d people");
    Production : SuppliesInfo (0, 30, 0, 0);
}
LandSummary : Frame
{
    LandInfo : LandInfo (0, 0, 0, 0);
    Nation : EntityInfo (0, 10, 0, 0);
    Population : Label (0, 20, "%d people");
    Production : SuppliesInfo (0, 30, 0, 0);
    Owner : PlayerInfo (100, 0, 0, 0);
    Diplomacy : EntityInfo (100, 10, 0, 0);
    MoveInfo : Frame (100, 20, 100, 10) { MoveLabel : Label (0, 0, "move %d/%d"); }
    AttackInfo : Frame (100, 20, 100, 10) { AttackLabel : Label (0, 0, "attack %d/%d"); }
    FortressLabel : Label (100, 30, "walls %d%%");
    Guard : ArmyInfo (0, 40, 0, 0);
    SecuredLabel : Label (100, 40, "secured %d") { .Connect(Frame.ShowSecured); }
    WarningLabel : Label (100, 40, "warning %d") { .Connect(Frame.ShowWarning); }
}
)";

class LandSummaryTest : public PanelFixture
{
protected:
    LandSummaryTest()
    {
        // The summary is made from the LandSummary record, so the records must be loaded before
        // Make runs.
        ui.Load(SummaryRecords);
        // A population of 120 gives the brief's "120 people" through the "%d people" template.
        moor = MakeLand(
            "Moor { Name (\"Moor\"); Nation (North); Population (120); Production { Forest (4); } }");
        summary = Make<LandSummary>("Summary : LandSummary (0, 0, 240, 120);");
    }

    // Returns null if no child has that name or its type is not T; callers expect the name to
    // exist with that type.
    template <class T> T* Child(const char* name) { return dynamic_cast<T*>(summary->FindChild(name)); }
    bool Shown(const char* name) { return summary->FindChild(name)->IsVisible(); }
    std::string Caption(const char* name) { return Child<Label>(name)->ShownText(); }
    void SetLevel(const char* level)
    {
        // The relation between anna and carl outlives each loop case, so a case without a level
        // keeps the one set before it.
        Player::GetRelation(anna, carl)->SetLevel(world->FindDiplomacyLevel(level));
    }

    Land* moor = nullptr;
    LandSummary* summary = nullptr;
};
} // namespace

TEST_F(LandSummaryTest, TheBriefShowsNameNationPopulationAndProduction)
{
    auto* brief = Make<LandBrief>("Brief : LandBrief (0, 0, 200, 60);");
    ASSERT_NE(brief, nullptr);
    brief->SetLand(moor);
    EXPECT_EQ(dynamic_cast<LandInfo*>(brief->FindChild("LandInfo"))->GetLand(), moor);
    EXPECT_EQ(dynamic_cast<EntityInfo*>(brief->FindChild("Nation"))->GetEntity(),
              static_cast<Entity*>(world->FindNation("North")));
    EXPECT_STREQ(dynamic_cast<Label*>(brief->FindChild("Population"))->ShownText(), "120 people");
    EXPECT_EQ(dynamic_cast<SuppliesInfo*>(brief->FindChild("Production"))->GetStock(),
              &moor->GetProduction());
}

TEST_F(LandSummaryTest, MovesAndAttacksShowByOwnerLevelDistanceAndMovesLeft)
{
    struct Case
    {
        const char* name;
        Player* owner;
        const char* level;
        i8 distance;
        i8 moves;
        bool move;
        bool attack;
        const char* caption;
    };
    // The caption reads distance/moves; for example, "enemy at war" at distance 1 with 2 moves
    // gives "attack 1/2". Hostile hides the attack, and moves of -1 or a distance of -1 hide both
    // frames.
    const Case cases[] = {
        {"own land", nullptr, nullptr, 2, 3, true, false, "move 2/3"},
        {"free land", nullptr, nullptr, 1, 3, false, true, "attack 1/3"},
        {"enemy at war", nullptr, "War", 1, 2, false, true, "attack 1/2"},
        {"enemy not at war", nullptr, "Hostile", 1, 2, false, false, nullptr},
        {"unlimited moves", nullptr, "War", 2, -1, false, false, nullptr},
        {"out of reach", nullptr, "War", -1, 3, false, false, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        // The owner comes from the case name: "own land" gives anna, "free land" gives no owner,
        // and every other case gives carl.
        moor->SetOwner(name == "own land" ? anna : name == "free land" ? nullptr : carl);
        if (c.level)
            SetLevel(c.level);
        moor->SetDistance(c.distance);
        // The moves belong to anna, the viewing player, and they become the caption's second
        // number.
        anna->SetMoves(c.moves);
        summary->SetLand(moor);
        EXPECT_EQ(Shown("MoveInfo"), c.move);
        EXPECT_EQ(Shown("AttackInfo"), c.attack);
        if (c.caption)
        {
            // Only the shown frame's label is read; cases where both frames are hidden carry no
            // caption.
            EXPECT_EQ(Caption(c.move ? "MoveLabel" : "AttackLabel"), c.caption);
        }
    }
}

// One move away is no plural: where the string tables have the "Panels" texts "MoveOne" and
// "AttackOne", a land one move away takes them; other distances, and tables without them, keep
// the record's own templates.
TEST_F(LandSummaryTest, OneMoveAwayTakesTheSingularTexts)
{
    struct Case
    {
        bool own;
        i8 distance;
        bool singulars;
        const char* caption;
    };
    // Anna has 3 moves. An own land at distance 1 with singulars gives "move one 1/3", while
    // distances 2 and 0 keep the record's templates.
    const Case cases[] = {
        {true, 1, false, "move 1/3"},       {false, 1, false, "attack 1/3"}, {true, 1, true, "move one 1/3"},
        {false, 1, true, "attack one 1/3"}, {true, 2, true, "move 2/3"},     {false, 0, true, "attack 0/3"},
    };
    anna->SetMoves(3);
    bool loaded = false;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.own ? "own " : "free ") + std::to_string(c.distance) +
                     (c.singulars ? " with singulars" : ""));
        // The singular texts load once, at the first case that needs them, and they stay in the
        // current TextTable. The cases without singulars must therefore come first.
        if (c.singulars && !loaded)
        {
            const Node* singulars =
                ui.Load("Panels : Strings { MoveOne(\"move one %d/%d\"); AttackOne(\"attack one %d/%d\"); }");
            TextTable::Current()->AddSection(const_cast<Node*>(singulars));
            loaded = true;
        }
        moor->SetOwner(c.own ? anna : nullptr);
        moor->SetDistance(c.distance);
        summary->SetLand(moor);
        EXPECT_EQ(Caption(c.own ? "MoveLabel" : "AttackLabel"), c.caption);
    }
}

TEST_F(LandSummaryTest, OwnerDiplomacyGuardAndRevoltFollowWhoseLandItIs)
{
    // Moor gets a garrison so that the Guard panel has an army to show while Moor is anna's own
    // land.
    moor->GetGuard().Assign(MakeArmy(4, 0, 2));
    // Anna's own land: her garrison, the revolt line, no diplomacy.
    moor->SetOwner(anna);
    summary->SetLand(moor);
    EXPECT_EQ(Child<PlayerInfo>("Owner")->GetPlayer(), anna);
    EXPECT_EQ(Child<EntityInfo>("Diplomacy")->GetEntity(), nullptr);
    EXPECT_EQ(Child<ArmyInfo>("Guard")->GetArmy(), &moor->GetGuard());
    // A RevoltChance of zero shows SecuredLabel, and any other value shows WarningLabel; either
    // caption carries GuardLevel.
    const bool secured = anna->RevoltChance(moor) == 0;
    EXPECT_EQ(Shown("SecuredLabel"), secured);
    EXPECT_EQ(Shown("WarningLabel"), !secured);
    EXPECT_EQ(Caption(secured ? "SecuredLabel" : "WarningLabel"),
              std::string(secured ? "secured " : "warning ") + std::to_string(anna->GuardLevel(moor)));
    // No fortress: no walls.
    EXPECT_FALSE(Shown("FortressLabel"));

    // Carl's land, never scouted: the null text; the level between them.
    moor->SetOwner(carl);
    SetLevel("Hostile");
    summary->SetLand(moor);
    EXPECT_EQ(Child<PlayerInfo>("Owner")->GetPlayer(), carl);
    EXPECT_EQ(Child<EntityInfo>("Diplomacy")->GetEntity(),
              static_cast<Entity*>(world->FindDiplomacyLevel("Hostile")));
    // Carl's unscouted land shows no army, even though Moor still has its garrison.
    EXPECT_EQ(Child<ArmyInfo>("Guard")->ShownArmy(), nullptr);
    EXPECT_FALSE(Shown("SecuredLabel"));
    EXPECT_FALSE(Shown("WarningLabel"));

    // Scouted: the report, not the garrison.
    LandIntel* report = anna->GetIntelligence().Record(moor, MakeArmy(1, 0, 0), 1);
    // Recording the report does not change the panel by itself; Refresh reads the same land again
    // and then picks up the report.
    summary->Refresh();
    EXPECT_EQ(Child<ArmyInfo>("Guard")->GetIntel(), report);

    // A free land: the free-land entry, no diplomacy.
    moor->SetOwner(nullptr);
    // The owner change shows only after a Refresh.
    summary->Refresh();
    EXPECT_EQ(Child<PlayerInfo>("Owner")->GetPlayer(), nullptr);
    EXPECT_EQ(Child<EntityInfo>("Diplomacy")->GetEntity(), nullptr);
}

TEST_F(LandSummaryTest, TheRevoltActionsShowTheWorldsNotices)
{
    // The screens record each notice's line. ShowWarning is called directly and ShowSecured runs
    // through its action, so the two lines appear in call order.
    RecordingScreens screens;
    summary->ShowWarning();
    summary->FindAction("ShowSecured")->ExecuteNoArg();
    EXPECT_EQ(screens.lines, (std::vector<std::string>{"message Unrest: The people grumble.",
                                                       "message Loyal: All is calm."}));
}

// The composite panels' records: a missing child makes no panel, a caption that does not fit its
// numbers is named and shows as written, and a panel placed inside its own record stops nesting.
TEST_F(LandSummaryTest, RecordsAreCheckedAndAPanelInsideItsOwnRecordStops)
{
    // IntegrityLabel's "walls %s" template does not fit its arguments. BattleSummary has no
    // SkillsLabel, and it holds itself as the child Again.
    ui.Load(R"(ConstructionSummary : Frame
{
    IntegrityLabel : Label (0, 0, "walls %s");
    AllocatedInfo : SuppliesInfo (0, 10, 0, 0);
    RequiredInfo : SuppliesInfo (0, 20, 0, 0);
}
BattleSummary : Frame
{
    CampaignInfo : ArmyInfo (0, 0, 0, 0);
    Again : BattleSummary (0, 10, 20, 20);
})");
    LoadWarnings warnings;
    // The warnings are attached only while the two panels are created, so they hold only the
    // warnings from these creations.
    ui.App().SetLoadWarnings(&warnings);
    auto* construction = dynamic_cast<CompositePanel*>(
        ui.App().CreateControl(screen, *ui.Load("C : ConstructionSummary (0, 0, 100, 40);")));
    auto* battle = ui.App().CreateControl(screen, *ui.Load("B : BattleSummary (0, 0, 100, 40);"));
    ui.App().SetLoadWarnings(nullptr);
    ASSERT_NE(construction, nullptr);
    // A missing required child makes no panel, while a template that does not fit still gives one.
    EXPECT_EQ(battle, nullptr);
    std::vector<std::string> lines;
    for (u16 i = 0; i < warnings.Count(); ++i)
    {
        char line[160];
        warnings.Describe(i, line, sizeof line);
        lines.push_back(line);
    }
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Host.C.IntegrityLabel: the template \"walls %s\" does not fit its arguments");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Host.B: the required child \"SkillsLabel\" is missing"),
              lines.end())
        << ::testing::PrintToString(lines);
    Label* integrity = dynamic_cast<Label*>(construction->FindChild("IntegrityLabel"));
    // Even after a caption is set, the template that does not fit shows as written.
    integrity->SetCaption(nullptr, 80);
    EXPECT_STREQ(integrity->ShownText(), "walls %s");
    delete construction;
}
