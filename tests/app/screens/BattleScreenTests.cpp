// The battle screen over a running game (the battle dialogs' fixture: Fenreach, a person and the
// players the test needs): a computer's attack shown to the person who defends, started, turned and
// with its walls lowered by taps, to its end and back to the map; the fortress view from the map
// screen and back; the buttons of both modes; the actions that leave a battle that ended; the game
// menu's items.

#include "app/GameApplication.h"
#include "app/dialogs/BattleDialog.h"
#include "app/dialogs/DefeatDialog.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "app/views/BattleView.h"
#include "battle/core/Battle.h"
#include "battle/field/BattleMap.h"
#include "battle/units/BattleSide.h"
#include "battle/units/BattleUnit.h"
#include "foundation/settings/Settings.h"
#include "media/canvas/BlockCanvas.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/filters/BlendFilter.h"
#include "tests/app/dialogs/BattleDialogsFixture.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/app/ApplicationMonitor.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/menus/MenuItem.h"
#include "ui/menus/MenuItemList.h"
#include "ui/menus/PopupMenu.h"
#include "ui/timers/Timer.h"
#include "world/diplomacy/Relation.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// What the battle screen showed while it was open, sampled every 10 ms.
struct Seen
{
    bool open = false;
    bool mapScreenOpen = false;
    bool started = false;
    bool waitedForStart = false;
    bool turned = false;
    bool wallsLowered = false;
    bool exitShown = false;
    bool undoEnabled = false;
    // The screen was seen open in landscape.
    bool landscape = false;
    // The summary's flags were seen in the colours of the battle's invader and defender.
    bool invaderFlagDyed = false;
    bool defenderFlagDyed = false;
    // Under the result dialog: the screen still shown from its surface, its field's picture let go.
    bool resultOverScreen = false;
    bool fieldKeptUnderResult = false;
    std::string title;
};

class Watch : public Timer
{
public:
    explicit Watch(Seen& seen) : Timer(10, true), seen(seen) {}

protected:
    void OnTimer() override
    {
        BattleScreen* screen = BattleScreen::Current();
        if (!screen || !screen->IsOpen())
            return;
        seen.open = true;
        if (const DefeatDialog* result = DefeatDialog::Current(); result && result->IsOpen())
        {
            seen.resultOverScreen = seen.resultOverScreen || screen->Surface().HasPixels();
            seen.fieldKeptUnderResult =
                seen.fieldKeptUnderResult || screen->GetBattleView()->PictureWidth() > 0;
            return;
        }
        if (ScreenCanvas::Current()->Orientation() == 1)
            seen.landscape = true;
        if (MapScreen* map = MapScreen::Current(); map && map->IsOpen())
            seen.mapScreenOpen = true;
        if (Battle* battle = Battle::Current())
        {
            Component* summary = screen->FindChild("BattleSummary");
            if (summary && Dyed(summary->FindChild("InvaderFlag"), battle->GetInvader()))
                seen.invaderFlagDyed = true;
            if (summary && Dyed(summary->FindChild("DefenderFlag"), battle->GetDefender()))
                seen.defenderFlagDyed = true;
            if (!battle->IsStarted() && screen->StartButton()->IsVisible())
                seen.waitedForStart = true;
            if (battle->IsStarted())
                seen.started = true;
        }
        if (screen->GetBattleView()->GetRotation() == 1)
            seen.turned = true;
        if (screen->GetBattleView()->AreWallsLowered())
            seen.wallsLowered = true;
        if (screen->CloseButton()->IsVisible())
            seen.exitShown = true;
        if (MenuItem* undo = screen->GameMenu()->List().Find("Undo"); undo && undo->IsEnabled())
            seen.undoEnabled = true;
        seen.title = screen->TitleLabel()->ShownText() ? screen->TitleLabel()->ShownText() : "";
    }

private:
    // The image draws the player's flag through a filter of the player's colour.
    static bool Dyed(Component* component, const Player* player)
    {
        const auto* image = dynamic_cast<Image*>(component);
        const auto* filter = image ? dynamic_cast<const BlendFilter*>(image->Filter()) : nullptr;
        return filter && player && filter->GetColor().Equals(player->GetColor()) &&
               filter->Alpha() == player->GetFilter().Alpha() && image->Picture() != nullptr;
    }

    Seen& seen;
};

class BattleScreenTest : public BattleDialogsFixture
{
protected:
    // The person's home, given a fortress where it has none, opened in the fortress view from the
    // map screen.
    static void ShowHomeFortress(Land*& home)
    {
        home = DialogGame::Current()->GetLocation();
        ASSERT_NE(home, nullptr);
        if (!home->GetFortress())
        {
            ASSERT_TRUE(home->BuildFortress(World::Current()->GetBlueprints().At(0), false, true));
        }
        Session::SetSelectedLand(home);
        MapScreen::Current()->FindAction("ShowFortress")->ExecuteNoArg();
    }

    // Thirty knights against two militia, both players without "QuickBattle", the attacker played
    // by the computer: its attack on target is shown to the defending person.
    static void ArmForComputersAttack(Player& attacker, Player& defender, Land& target)
    {
        SetArmy(target.GetGuard(), {{"Militia", 2}, {"Archer", 0}});
        SetArmy(attacker.GetCampaign(), {{"Knight", 30}});
        attacker.GetOptions().SetBoolean(Player::QuickBattleOption, false);
        defender.GetOptions().SetBoolean(Player::QuickBattleOption, false);
        SetHuman(attacker, false);
    }
};
} // namespace

// A computer attacks the person's fortified land (the person's "QuickBattle" off): the map screen
// gives way to the battle screen, where the battle waits for the start; the person starts it, turns
// the field and lowers the walls by taps; at the end the defeat is told and the map screen is back.
TEST_F(BattleScreenTest, AComputersAttackIsWatchedOnTheBattleScreenToItsEnd)
{
    Start(true, 2);
    Player* attacker = DialogGame::Current();
    Player* defender = nullptr;
    for (Player* player : Session::Current()->GetPlayers())
        if (player != attacker)
            defender = player;
    ASSERT_NE(defender, nullptr);
    Land* target = GiveNeighbourTo(defender);
    ASSERT_NE(target, nullptr);
    // A fortress laid out but not raised: its garrison fights in the open field.
    ASSERT_GT(World::Current()->GetBlueprints().Count(), 0);
    ASSERT_TRUE(target->BuildFortress(World::Current()->GetBlueprints().At(0), false, false));
    ArmForComputersAttack(*attacker, *defender, *target);

    Seen seen;
    auto* watch = new Watch(seen);
    const std::string script = "0 wait @DefendDialog 1000\n+100 key 13\n"
                               "+0 wait @BattleScreen 2000\n"
                               "+300 tap @BattleScreen.ButtonsFrame.StartButton\n"
                               "+300 tap @BattleScreen.ButtonsFrame.TurnLeftButton\n"
                               "+300 tap @BattleScreen.ButtonsFrame.ToggleFrame.WallsButton\n"
                               "+0 wait @DefeatDialog 600000\n+100 key 13\n";
    EXPECT_TRUE(PlayDuring(script, [&] { (void)attacker->Attack(target); }));
    watch->Release();

    EXPECT_TRUE(seen.open);
    EXPECT_FALSE(seen.mapScreenOpen) << "the battle screen takes the map screen's place";
    EXPECT_TRUE(seen.waitedForStart);
    EXPECT_TRUE(seen.started);
    EXPECT_TRUE(seen.turned);
    EXPECT_TRUE(seen.wallsLowered);
    EXPECT_FALSE(seen.exitShown) << "no leaving during a battle";
    EXPECT_FALSE(seen.undoEnabled);
    EXPECT_NE(seen.title.find(target->GetFullName().CStr()), std::string::npos) << seen.title;
    EXPECT_TRUE(seen.invaderFlagDyed);
    EXPECT_TRUE(seen.defenderFlagDyed);
    EXPECT_TRUE(seen.resultOverScreen) << "the defeat is told over the battle screen";
    EXPECT_FALSE(seen.fieldKeptUnderResult) << "the field's picture goes before the result shows";

    EXPECT_EQ(Player::OwnerOf(target), attacker);
    EXPECT_EQ(Battle::Current(), nullptr);
    EXPECT_EQ(BattleMap::Current(), nullptr);
    EXPECT_TRUE(BattleScreen::Current() == nullptr || !BattleScreen::Current()->IsOpen());
    ASSERT_NE(MapScreen::Current(), nullptr);
    EXPECT_TRUE(MapScreen::Current()->IsOpen());
}

namespace
{
// Counts the pixels the forms copy onto the screen.
class ScreenCopies : public ApplicationMonitor
{
public:
    ScreenCopies() { ApplicationMonitor::Install(this); }
    void ScreenCopied(const Rect& part, const Point&) override
    {
        pixels += part.Area() > 0 ? part.Area() : 0;
    }

    i64 pixels = 0;
};
} // namespace

// At every tick of a battle on the screen the view repaints only what changed on the field, and
// the screen is then what a repaint of the whole screen gives: while units march, turn, fight and
// fall, while the view follows them, once the player scrolled it (which stops following), after
// the field was turned, with a unit selected and through a pause. Most ticks of a view that stays
// put copy less than the view's area.
TEST_F(BattleScreenTest, ATickRepaintsWhatChangedAndGivesTheFrameOfAWholeRepaint)
{
    for (const Size& size : {Size(240, 320), Size(480, 640)})
    {
        game.reset();
        Start(false, 2, size.width, size.height);
        Land* target = FreeNeighbour();
        ASSERT_NE(target, nullptr);
        SetArmy(DialogGame::Current()->GetCampaign(), {{"Knight", 10}, {"Archer", 6}});
        SetArmy(target->GetGuard(), {{"Militia", 12}});
        auto map = std::make_unique<BattleMap>(target);
        auto battle = std::make_unique<Battle>(DialogGame::Current());
        MapScreen::Current()->Close();
        auto* screen =
            dynamic_cast<BattleScreen*>(GameApplication::Current()->Forms().ShowForm("BattleScreen"));
        ASSERT_NE(screen, nullptr);
        screen->ShowBattle();
        battle->Start();
        Application& application = game->Harness().App();
        application.Update();
        BattleView* view = screen->GetBattleView();
        const i64 viewPixels = i64(view->Width()) * view->Height();

        ScreenCopies copies;
        int ticks = 0;
        int still = 0;
        int partial = 0;
        for (; ticks < 400 && !battle->HasEnded(); ++ticks)
        {
            if (ticks == 20)
                view->SetScrollBars(i16(view->ScrollOrigin().x + 8), view->ScrollOrigin().y);
            if (ticks == 40)
                screen->FindAction("TurnLeft")->ExecuteNoArg();
            if (ticks == 60)
                battle->GetUnits().At(0)->SetSelected(1);
            if (ticks == 80 || ticks == 90)
                battle->SetPaused(ticks == 80);
            copies.pixels = 0;
            const Point scroll = view->ScrollOrigin();
            battle->Tick();
            application.Update();
            if (ticks > 20 && view->ScrollOrigin().Equals(scroll))
            {
                ++still;
                partial += copies.pixels < viewPixels ? 1 : 0;
            }
            const std::vector<u16> frame = game->Harness().ScreenFrame();
            screen->Invalidate();
            application.Update();
            ASSERT_TRUE(game->Harness().ScreenFrame() == frame) << "tick " << ticks << " at " << size.width;
        }
        u32 fallen = 0;
        for (const BattleUnit* unit : battle->GetUnits())
            fallen += unit->GetSoldiers() == 0 ? 1 : 0;
        EXPECT_GT(fallen, 0u) << "at " << size.width;
        EXPECT_FALSE(view->IsFollowing());
        EXPECT_GT(still, ticks / 2) << "at " << size.width;
        EXPECT_GT(partial, still * 3 / 4) << "at " << size.width;
        screen->Close();
        battle.reset();
        map.reset();
    }
}

namespace
{
// Closes every modal window that opens and notes its name: a window the test expects none of.
class ModalWindows : public Timer
{
public:
    ModalWindows() : Timer(10, true) {}

    std::vector<std::string> seen;

protected:
    void OnTimer() override
    {
        Application* application = Application::Current();
        if (!application || application->ModalCount() == 0)
            return;
        for (Form* form : application->Forms())
            if (form->IsOpen() && form->IsModal())
                seen.emplace_back(form->Name() ? form->Name() : "?");
        application->CloseModalForms();
    }
};
} // namespace

// An attack's battle on the screen, which the person may leave (attacking from the location):
// the fortress view's actions do nothing there, and once the battle has ended (its result not yet
// told) neither do the battle's: no dialog takes the ended battle over ("QuickBattle" opened the
// battle dialog on it, which nobody closed), it is neither started nor paused again, and no
// retreat is asked or offered. No window opens and the screen stays.
TEST_F(BattleScreenTest, TheActionsLeaveABattleThatEnded)
{
    Start();
    Player* person = DialogGame::Current();
    Land* target = FreeNeighbour();
    ASSERT_NE(target, nullptr);
    SetArmy(person->GetCampaign(), {{"Knight", 10}});
    SetArmy(target->GetGuard(), {{"Militia", 5}});
    auto map = std::make_unique<BattleMap>(target);
    auto battle = std::make_unique<Battle>(person);
    MapScreen::Current()->Close();
    auto* screen = dynamic_cast<BattleScreen*>(GameApplication::Current()->Forms().ShowForm("BattleScreen"));
    ASSERT_NE(screen, nullptr);
    screen->ShowBattle();
    ASSERT_TRUE(screen->IsOpen());
    EXPECT_TRUE(BattleScreen::MayRetreat());
    auto* windows = new ModalWindows;
    for (const char* name : {"Allocate", "Options", "ShowMap"})
        screen->FindAction(name)->ExecuteNoArg();
    EXPECT_EQ(windows->seen, std::vector<std::string>{});
    EXPECT_TRUE(screen->IsOpen());

    battle->Start();
    battle->End();
    for (const char* name :
         {"Start", "TogglePause", "Retreat", "QuickBattle", "Allocate", "Options", "ShowMap"})
        screen->FindAction(name)->ExecuteNoArg();
    EXPECT_EQ(windows->seen, std::vector<std::string>{});
    windows->Release();
    EXPECT_TRUE(screen->IsOpen());
    const BattleDialog* dialog = BattleDialog::Current();
    EXPECT_TRUE(!dialog || !dialog->IsOpen());
    EXPECT_TRUE(battle->IsStarted());
    EXPECT_FALSE(battle->IsPaused());
    EXPECT_FALSE(battle->GetInvaderSide()->HasGivenUp());
    EXPECT_FALSE(BattleScreen::MayRetreat());
    EXPECT_EQ(Battle::Current(), battle.get());
    screen->Close();
    battle.reset();
    map.reset();
}

// The map screen shows the attack's status for the land of the battle map, whatever the person
// at the device has selected: after a computer's attack was switched to the quick battle, the
// defender's selection is some other land, or none.
TEST_F(BattleScreenTest, TheAttackStatusNamesTheLandOfTheBattle)
{
    Start(true, 2);
    Land* home = DialogGame::Current()->GetLocation();
    ASSERT_NE(home, nullptr);
    Land* attacked = home->GetNeighbors().At(0);
    ASSERT_NE(attacked, nullptr);
    for (Land* selected : {home, static_cast<Land*>(nullptr)})
    {
        SCOPED_TRACE(selected ? "another land selected" : "no land selected");
        Session::SetSelectedLand(selected);
        BattleMap battleMap(attacked);
        MapScreen::Current()->ShowAttackStatus();
        const std::string status = MapScreen::Current()->StatusLabel()->ShownText();
        EXPECT_NE(status.find(attacked->GetFullName().CStr()), std::string::npos) << status;
    }
}

// The map screen's "ShowFortress" opens the fortress view of the selected land: its title names the
// blueprint and the land, the fortress's buttons show and the battle's do not, leaving and undo are
// offered or not as the mode says; three left turns end where one right turn does; "ShowMap" ends
// the view and the map screen is back, also on a small heap where every hidden form goes.
TEST_F(BattleScreenTest, TheFortressViewOpensFromTheMapAndGoesBack)
{
    for (bool small : {false, true})
    {
        SCOPED_TRACE(small ? "small heap" : "large heap");
        if (small)
        {
            game.reset();
            UseSmallHeap();
        }
        Start();
        Land* home = nullptr;
        ASSERT_NO_FATAL_FAILURE(ShowHomeFortress(home));
        BattleScreen* screen = BattleScreen::Current();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->IsOpen());
        EXPECT_TRUE(!MapScreen::Current() || !MapScreen::Current()->IsOpen());
        // The dialogs' routes are the screens that exist: a released map screen took its own along.
        EXPECT_EQ(BattleScreenHook::Current(), screen);
        EXPECT_EQ(MapScreenHook::Current(), MapScreen::Current());
        ASSERT_NE(Battle::Current(), nullptr);
        EXPECT_EQ(Battle::Current()->GetInvaderSide(), nullptr);
        EXPECT_EQ(BattleMap::Current()->GetLand(), home);
        const char* shown = screen->TitleLabel()->ShownText();
        const std::string title = shown ? shown : "";
        EXPECT_NE(title.find(home->GetName().CStr()), std::string::npos) << title;
        EXPECT_NE(title.find(home->GetFortress()->GetBlueprint()->GetName()), std::string::npos) << title;
        for (Component* shown : {screen->AllocateButton(), screen->ShowMapButton(), screen->OptionsButton(),
                                 screen->ToggleFrame()})
            EXPECT_TRUE(shown->IsVisible());
        for (Component* hidden : {screen->RetreatButton(), screen->QuickButton(), screen->StartButton(),
                                  screen->PauseButton(), screen->ResumeButton()})
            EXPECT_FALSE(hidden->IsVisible());
        EXPECT_TRUE(screen->CloseButton()->IsVisible());
        for (const char* name : {"Undo", "EndTurn", "Surrender", "Switch", "Status"})
        {
            MenuItem* item = screen->GameMenu()->List().Find(name);
            EXPECT_TRUE(!item || !item->IsEnabled()) << name;
        }

        BattleView* view = screen->GetBattleView();
        for (int i = 0; i < 3; ++i)
            screen->FindAction("TurnLeft")->ExecuteNoArg();
        const u32 threeLeft = view->GetRotation();
        screen->FindAction("TurnLeft")->ExecuteNoArg();
        screen->FindAction("TurnRight")->ExecuteNoArg();
        EXPECT_EQ(view->GetRotation(), threeLeft);
        screen->FindAction("TurnRound")->ExecuteNoArg();
        screen->FindAction("TurnRound")->ExecuteNoArg();
        EXPECT_EQ(view->GetRotation(), 3u);
        // The battle's actions do nothing here.
        for (const char* name : {"Start", "TogglePause", "QuickBattle", "Retreat"})
            screen->FindAction(name)->ExecuteNoArg();
        EXPECT_FALSE(Battle::Current()->IsPaused());
        EXPECT_TRUE(screen->IsOpen());

        EXPECT_TRUE(Play("0 tap @BattleScreen.ButtonsFrame.ShowMapButton\n+300 wait @MapScreen 1000\n"));
        EXPECT_EQ(Battle::Current(), nullptr);
        EXPECT_EQ(BattleMap::Current(), nullptr);
        ASSERT_NE(MapScreen::Current(), nullptr);
        EXPECT_TRUE(MapScreen::Current()->IsOpen());
        EXPECT_TRUE(BattleScreen::Current() == nullptr || !BattleScreen::Current()->IsOpen());
    }
}

// A new orientation accepted in the preferences opened from the battle screen's game menu turns
// the screen in both modes: the screen is built anew from the other layout while the menu's action
// and the dialog's accept are still running, and shows its mode again over the same battle. The
// fortress view is turned there and back; an attack shown to the person is turned before its start
// and then fought to its end in landscape, the map screen coming back in landscape (the sanitizer
// build runs this too).
TEST_F(BattleScreenTest, AnOrientationAcceptedFromTheBattleScreensMenuTurnsTheScreen)
{
    Start(true, 2);
    Player* person = DialogGame::Current();
    Land* home = nullptr;
    ASSERT_NO_FATAL_FAILURE(ShowHomeFortress(home));
    ASSERT_NE(BattleScreen::Current(), nullptr);
    Battle* fortressView = Battle::Current();
    ASSERT_NE(fortressView, nullptr);
    // Where the menu shows "Prefs" in portrait, taken at the first opening.
    std::string prefsTap;
    for (const bool landscape : {true, false})
    {
        SCOPED_TRACE(landscape ? "fortress view to landscape" : "fortress view to portrait");
        BattleScreen* before = BattleScreen::Current();
        ASSERT_NE(before, nullptr);
        ASSERT_TRUE(before->IsOpen());
        Settings::Current()->SetBoolean("Landscape", landscape);
        std::string error;
        Point middle;
        ASSERT_TRUE(
            game->Harness().ChooseFromGameMenu(*before, "BattleScreen.TitleBar.MenuButton", "Prefs",
                                               "+300 wait @PrefsDialog 1000\n"
                                               "+0 tap @PrefsDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
                                               "+500 wait @BattleScreen 1000\n",
                                               error, &middle))
            << error;
        if (prefsTap.empty())
            prefsTap = std::to_string(middle.x) + " " + std::to_string(middle.y);
        EXPECT_EQ(ScreenCanvas::Current()->Orientation(), landscape ? 1u : 0u);
        BattleScreen* after = BattleScreen::Current();
        ASSERT_NE(after, nullptr);
        EXPECT_TRUE(after->IsOpen());
        EXPECT_EQ(after->FindChild("MiniBattle") != nullptr, landscape) << "the layout of the orientation";
        EXPECT_EQ(Battle::Current(), fortressView) << "the fortress view stays";
        EXPECT_TRUE(after->ShowMapButton()->IsVisible());
        EXPECT_FALSE(after->StartButton()->IsVisible());
        EXPECT_EQ(game->Harness().Game().Forms().OpenForm("PrefsDialog"), nullptr);
        EXPECT_TRUE(!MapScreen::Current() || !MapScreen::Current()->IsOpen());
    }
    ASSERT_TRUE(Play("0 tap @BattleScreen.ButtonsFrame.ShowMapButton\n+300 wait @MapScreen 1000\n"));
    ASSERT_EQ(Battle::Current(), nullptr);

    // A computer attacks one of the person's lands (the person's "QuickBattle" off); the screen is
    // turned while the battle waits for its start, then started in landscape.
    Player* attacker = person;
    Player* defender = OtherPlayer();
    ASSERT_NE(defender, nullptr);
    Land* target = GiveNeighbourTo(defender);
    ASSERT_NE(target, nullptr);
    ArmForComputersAttack(*attacker, *defender, *target);
    Settings::Current()->SetBoolean("Landscape", true);

    Seen seen;
    auto* watch = new Watch(seen);
    const std::string script = "0 wait @DefendDialog 1000\n+100 key 13\n"
                               "+0 wait @BattleScreen 2000\n"
                               "+300 tap @BattleScreen.TitleBar.MenuButton\n"
                               "+300 tap " +
                               prefsTap +
                               "\n"
                               "+300 wait @PrefsDialog 1000\n"
                               "+0 tap @PrefsDialog.BottomFrame.ButtonsFrame.AcceptButton\n"
                               "+500 wait @BattleScreen 1000\n"
                               "+300 tap @BattleScreen.ButtonsFrame.StartButton\n"
                               "+0 wait @DefeatDialog 600000\n+100 key 13\n";
    EXPECT_TRUE(PlayDuring(script, [&] { (void)attacker->Attack(target); }));
    watch->Release();
    EXPECT_TRUE(seen.open);
    EXPECT_TRUE(seen.waitedForStart);
    EXPECT_TRUE(seen.started) << "started from the turned screen";
    EXPECT_TRUE(seen.landscape);
    EXPECT_FALSE(seen.mapScreenOpen);
    EXPECT_EQ(Player::OwnerOf(target), attacker);
    EXPECT_EQ(Battle::Current(), nullptr);
    EXPECT_EQ(ScreenCanvas::Current()->Orientation(), 1u);
    ASSERT_NE(MapScreen::Current(), nullptr);
    EXPECT_TRUE(MapScreen::Current()->IsOpen());
}
