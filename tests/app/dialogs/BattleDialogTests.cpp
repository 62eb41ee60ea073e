// The battle dialog over the whole game, on battles made as the attack makes them: it shows both
// sides, offers the retreat by the rule the battle screen shares, shows the button of the battle's
// state, asks before it closes on a battle not yet over, swallows taps beside it, and goes with
// the game when the game ends.

#include "app/dialogs/BattleDialog.h"
#include "app/dialogs/BattleRetreat.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/LandInfo.h"
#include "app/panels/PlayerInfo.h"
#include "app/screens/MainScreen.h"
#include "app/screens/MapScreen.h"
#include "battle/core/Battle.h"
#include "battle/core/BattleHost.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "tests/app/dialogs/BattleDialogsFixture.h"
#include "tests/support/HeapCheck.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/fortress/Blueprint.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/people/Skills.h"
#include "world/players/Player.h"
#include "world/records/WorldText.h"
#include "world/rules/World.h"
#include "world/session/Session.h"
#include "world/session/SessionHost.h"

namespace
{
// A battle of the invader's field army against the land's garrison, current while it lives.
class FieldBattle
{
public:
    FieldBattle(Player* invader, Land* land) : map(new BattleMap(land)), battle(new Battle(invader)) {}
    ~FieldBattle()
    {
        delete battle;
        delete map;
    }
    FieldBattle(const FieldBattle&) = delete;
    FieldBattle& operator=(const FieldBattle&) = delete;

    Battle& Get() const { return *battle; }

private:
    BattleMap* map;
    Battle* battle;
};

constexpr const char* TapYes = "+100 tap @MessageBox.ButtonsFrame.YesButton\n";
constexpr const char* TapNo = "+100 tap @MessageBox.ButtonsFrame.NoButton\n";
} // namespace

class BattleDialogTest : public BattleDialogsFixture
{
protected:
    BattleDialog* Open()
    {
        auto* dialog = dynamic_cast<BattleDialog*>(game->Harness().Game().Forms().ShowForm("BattleDialog"));
        if (dialog)
            dialog->Open();
        return dialog;
    }
    static bool Shown(BattleDialog* dialog, const char* button)
    {
        return dialog->FindChild(button)->IsVisible();
    }
    // Starts the game; the free land beside the person's location (FreeNeighbour) that the
    // person's battles are fought on, held by five militia. Null when the map has none.
    Land* StartBesideFreeLand()
    {
        Start();
        Land* target = FreeNeighbour();
        if (target)
            SetArmy(target->GetGuard(), {{"Militia", 5}});
        return target;
    }
};

// Opened on a battle it shows the land, both rulers (a free land's under its flag) with their
// combat skill and their armies, sets the dialog's speed and reports itself open to the battle; the
// armies refresh through the host.
TEST_F(BattleDialogTest, TheDialogShowsBothSides)
{
    Land* target = StartBesideFreeLand();
    ASSERT_NE(target, nullptr);
    Player* person = DialogGame::Current();
    FieldBattle battle(person, target);
    BattleDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_FALSE(dialog->IsModal());
    EXPECT_TRUE(BattleHost::Current()->IsDialogOpen());
    EXPECT_EQ(battle.Get().GetSpeed(), Battle::DialogSpeed);
    EXPECT_EQ(dynamic_cast<LandInfo*>(dialog->FindChild("LandInfo"))->GetLand(), target);
    EXPECT_EQ(dynamic_cast<PlayerInfo*>(dialog->FindChild("InvaderInfo"))->GetPlayer(), person);
    EXPECT_EQ(dynamic_cast<PlayerInfo*>(dialog->FindChild("DefenderInfo"))->GetPlayer(), nullptr);
    EXPECT_EQ(dynamic_cast<Image*>(dialog->FindChild("InvaderPicture"))->Picture(),
              person->GetCharacter()->GetPicture());
    ASSERT_NE(WorldPicture("FreeFlag"), nullptr);
    EXPECT_EQ(dynamic_cast<Image*>(dialog->FindChild("DefenderPicture"))->Picture(), WorldPicture("FreeFlag"))
        << "a free land's defenders under its white flag, not an empty frame";
    EXPECT_STREQ(dynamic_cast<Label*>(dialog->FindChild("InvaderSkill"))->ShownText(),
                 SkillLevelName(u8(battle.Get().GetInvaderSide()->GetCombat())));
    EXPECT_STREQ(dynamic_cast<Label*>(dialog->FindChild("DefenderSkill"))->ShownText(), SkillLevelName(0));
    EXPECT_EQ(dynamic_cast<ArmyInfo*>(dialog->FindChild("CampaignInfo"))->GetArmy(), &person->GetCampaign());
    EXPECT_EQ(dynamic_cast<ArmyInfo*>(dialog->FindChild("GuardInfo"))->GetArmy(), &target->GetGuard());
    BattleHost::Current()->RefreshArmies();
    // A tap beside it is swallowed: it stays open and asks nothing.
    EXPECT_TRUE(Play("0 tap 1 1\n+200 wait @BattleDialog 100\n"));
    EXPECT_TRUE(dialog->IsOpen());
    battle.Get().End();
    dialog->Close();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(BattleHost::Current()->IsDialogOpen());
}

// One of the three buttons shows the battle's state, and the actions move it on.
TEST_F(BattleDialogTest, TheButtonsFollowTheBattlesState)
{
    Land* target = StartBesideFreeLand();
    ASSERT_NE(target, nullptr);
    FieldBattle battle(DialogGame::Current(), target);
    BattleDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    struct Case
    {
        const char* name;
        void (BattleDialog::*action)();
        bool started, paused;
        bool start, pause, resume;
    };
    const Case cases[] = {
        {"made", nullptr, false, true, true, false, false},
        {"started", &BattleDialog::StartBattle, true, false, false, true, false},
        {"paused", &BattleDialog::TogglePause, true, true, false, false, true},
        {"resumed", &BattleDialog::TogglePause, true, false, false, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.action)
            (dialog->*c.action)();
        EXPECT_EQ(battle.Get().IsStarted(), c.started);
        EXPECT_EQ(battle.Get().IsPaused(), c.paused);
        EXPECT_EQ(Shown(dialog, "StartButton"), c.start);
        EXPECT_EQ(Shown(dialog, "PauseButton"), c.pause);
        EXPECT_EQ(Shown(dialog, "ResumeButton"), c.resume);
    }
    battle.Get().End();
    dialog->Close();
}

// Closing asks to retreat while the battle is not over: No leaves the battle exactly as it was,
// running or paused, and the dialog open; Yes gives the person's side up, pauses the battle and
// closes the dialog; after the end nothing is asked.
TEST_F(BattleDialogTest, ClosingAsksToRetreatUntilTheBattleIsOver)
{
    struct Case
    {
        const char* name;
        bool running;
        bool ended;
        const char* answer;
        bool closes;
    };
    const Case cases[] = {
        {"running, declined", true, false, TapNo, false},
        {"paused, declined", false, false, TapNo, false},
        {"running, confirmed", true, false, TapYes, true},
        {"paused, confirmed", false, false, TapYes, true},
        {"over", true, true, nullptr, true},
    };
    Start();
    Player* person = DialogGame::Current();
    Land* target = FreeNeighbour();
    ASSERT_NE(target, nullptr);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetArmy(target->GetGuard(), {{"Militia", 5}});
        FieldBattle battle(person, target);
        BattleDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        dialog->StartBattle();
        if (!c.running)
            dialog->TogglePause();
        if (c.ended)
            battle.Get().End();
        std::string script = "0 wait @BattleDialog 1000\n"
                             "+100 tap @BattleDialog.BottomFrame.ButtonsFrame.RetreatButton\n";
        if (c.answer)
        {
            script += "+0 wait @MessageBox 1000\n";
            script += c.answer;
        }
        EXPECT_TRUE(Play(script));
        EXPECT_EQ(dialog->IsOpen(), !c.closes);
        const bool gaveUp = c.closes && !c.ended;
        EXPECT_EQ(battle.Get().GetInvaderSide()->HasGivenUp(), gaveUp);
        EXPECT_EQ(battle.Get().IsPaused(), gaveUp || (!c.ended && !c.running));
        EXPECT_EQ(Shown(dialog, "PauseButton"), !battle.Get().IsPaused());
        battle.Get().End();
        dialog->Close();
    }
}

// The retreat rule: the person's side may leave when its ruler holds a land next to the battle
// and, defending, has no fortress to hold; the dialog's retreat button follows it.
TEST_F(BattleDialogTest, TheRetreatFollowsTheRule)
{
    Start();
    Player* person = DialogGame::Current();
    Session* session = Session::Current();
    Player* computer = nullptr;
    for (Player* player : session->GetPlayers())
        if (player != person && !player->IsHuman())
            computer = player;
    ASSERT_NE(computer, nullptr);
    Land* location = person->GetLocation();
    Land* target = FreeNeighbour();
    ASSERT_NE(target, nullptr);
    // A land of the person's with a fortress site, and one next to it to hold or not.
    Land* site = DialogGame::FindLand(
        [&](Land* land)
        {
            return !land->GetOwner() && land->HasFortressSite() && !land->GetFortress() &&
                   !Player::FindOwnNeighbor(person, land);
        });
    ASSERT_NE(site, nullptr);
    Land* beside = nullptr;
    for (Land* land : site->GetNeighbors())
        if (land && !land->GetOwner() && !beside)
            beside = land;
    ASSERT_NE(beside, nullptr);
    person->AddLand(site);
    SetArmy(site->GetGuard(), {{"Militia", 5}});
    SetArmy(computer->GetCampaign(), {{"Militia", 5}});
    SetArmy(target->GetGuard(), {{"Militia", 5}});
    struct Case
    {
        const char* name;
        bool attacking;
        bool fortress;
        bool holdsNeighbour;
        bool allowed;
    };
    const Case cases[] = {
        {"attacking from the location", true, false, true, true},
        {"defending in the open with a land beside", false, false, true, true},
        {"defending in the open alone", false, false, false, false},
        {"defending a fortress with a land beside", false, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.holdsNeighbour && !c.attacking)
            person->AddLand(beside);
        else if (Player::OwnerOf(beside) == person)
            person->RemoveLand(beside);
        if (c.fortress && !site->GetFortress())
        {
            ASSERT_TRUE(site->BuildFortress(World::Current()->GetBlueprints().At(0), false, true));
        }
        std::unique_ptr<FieldBattle> battle = c.attacking ? std::make_unique<FieldBattle>(person, target)
                                                          : std::make_unique<FieldBattle>(computer, site);
        EXPECT_EQ(BattleRetreat::HumanPlayer(battle->Get()), person);
        EXPECT_EQ(BattleRetreat::IsAllowed(battle->Get()), c.allowed);
        BattleDialog* dialog = Open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->FindChild("RetreatButton")->IsEnabled(), c.allowed);
        battle->Get().End();
        dialog->Close();
    }
    EXPECT_EQ(person->GetLocation(), location);
}

// A battle dialog left open after its battle ended and went (nothing closed it), when the game
// ends: the session's end closes it before the land it shows goes with the map, and the repaint
// that follows paints nothing of the game (its land panel read the freed land). The game ends as
// an undo or a switch ends it (the map screen closed and the session deleted; also with the heap
// refusing every block while the session goes), and by the person's surrender (the action of the
// map screen's menu, which the dialog covers), after which the main loop paints the start screen.
TEST_F(BattleDialogTest, TheGamesEndClosesTheDialog)
{
    enum class End
    {
        Deleted,
        DeletedWithoutMemory,
        Surrender
    };
    for (const End end : {End::Deleted, End::DeletedWithoutMemory, End::Surrender})
    {
        const bool surrender = end == End::Surrender;
        SCOPED_TRACE(surrender                          ? "surrender"
                     : end == End::DeletedWithoutMemory ? "session deleted without memory"
                                                        : "session deleted");
        Land* target = StartBesideFreeLand();
        ASSERT_NE(target, nullptr);
        {
            FieldBattle battle(DialogGame::Current(), target);
            BattleDialog* dialog = Open();
            ASSERT_NE(dialog, nullptr);
            battle.Get().End();
        }
        ASSERT_TRUE(BattleDialog::Current()->IsOpen());
        if (surrender)
        {
            EXPECT_TRUE(PlayDuring(GameHarness::AnswerYes,
                                   [] { MapScreen::Current()->FindAction("Surrender")->ExecuteNoArg(); }));
            EXPECT_TRUE(Play("+300 wait @MainScreen 5000\n"));
        }
        else
        {
            SessionHost::Current()->CloseMapScreen();
            if (end == End::DeletedWithoutMemory)
                HeapCheck::TestHeap().FailAfter(0);
            delete Session::Current();
            HeapCheck::TestHeap().FailAfter(-1);
        }
        EXPECT_EQ(Session::Current(), nullptr);
        const BattleDialog* left = BattleDialog::Current();
        ASSERT_TRUE(!left || !left->IsOpen());
        game->Harness().App().Update();
        if (surrender)
        {
            ASSERT_NE(MainScreen::Current(), nullptr);
            EXPECT_TRUE(MainScreen::Current()->IsOpen());
        }
        TearDown();
    }
}
