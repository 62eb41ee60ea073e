// The map screen over the whole game: a new game on Fenreach of a person against three computer
// players, played with real taps on the real loop. The person's turn starts on the screen (and is
// saved), the turn ends from the screen, the computers play inside the screen's turn timer, and
// the game ends from the screen.

#include "app/GameApplication.h"
#include "app/dialogs/MessageBox.h"
#include "app/dialogs/TurnDialog.h"
#include "app/panels/ArmyInfo.h"
#include "app/panels/LandSummary.h"
#include "app/panels/SuppliesInfo.h"
#include "app/screens/MapScreen.h"
#include "app/views/MapView.h"
#include "app/views/MiniView.h"
#include "app/views/ScrollView.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/geometry/Rect.h"
#include "foundation/settings/MemorySettings.h"
#include "foundation/settings/Settings.h"
#include "media/canvas/BlockCanvas.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/filters/BlendFilter.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/HostDisplay.h"
#include "tests/app/RecordingRunLog.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/components/Frame.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/ScrollBar.h"
#include "ui/forms/Form.h"
#include "ui/forms/FormClass.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/Player.h"
#include "world/records/GiftRecord.h"
#include "world/session/HallOfFame.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A preferences dialog that turns the display as it opens, as a person who chooses the other
// orientation does.
class TurningPrefs : public Form
{
public:
    explicit TurningPrefs(const Node& node) : Form(FormLayer::Dialog, node) {}
    void OnShow() override
    {
        Form::OnShow();
        Settings* settings = Settings::Current();
        ScreenCanvas* screen = ScreenCanvas::Current();
        settings->SetBoolean("Landscape", screen->Orientation() == 0);
        GameApplication::Current()->ApplyPreferences();
    }
};

class MapScreenTest : public ::testing::Test
{
protected:
    void Start(bool confirm = false, bool hotseat = false, i16 width = 240, i16 height = 320)
    {
        GameHarness::Setup setup;
        setup.width = width;
        setup.height = height;
        setup.options.newGame = true;
        setup.files = {
            {"Data/MapScreenTest.dat", NewGamePreferences{confirm, hotseat}.Record("MapScreenTest")},
            {"Data/Forms/TurningPrefs.dat", "PrefsDialog : TurningPrefs (200, 100);\n"}};
        game = std::make_unique<GameHarness>(setup);
        ASSERT_TRUE(game->IsRunning()) << game->Failure();
        game->App().RegisterFormClass(new FormClassOf<TurningPrefs>("TurningPrefs"));
        // The turns of these tests go on without the person's report, which would open by itself
        // at each turn that brings news.
        if (Player* person = Current())
            person->GetOptions().SetBoolean(Player::AutoReportOption, false);
    }
    void TearDown() override { game.reset(); }

    bool Play(const std::string& script)
    {
        std::string error;
        const bool played = game->Play(script, error);
        EXPECT_EQ(error, "");
        return played;
    }

    static Player* Current()
    {
        Session* session = Session::Current();
        return session ? session->GetCurrentPlayer() : nullptr;
    }
    static u16 Turn() { return Session::Current() ? Session::Current()->GetTurnCounter() : 0; }
    bool Saved(const char* suffix) const
    {
        return std::filesystem::exists(game->Folder().Path() / (std::string("Thornmarch") + suffix));
    }
    // The turn lines of the run's log that hold the text.
    std::vector<std::string> Logged(const std::string& part) const
    {
        std::vector<std::string> found;
        for (const std::string& line : log.lines)
            if (line.rfind("turn ", 0) == 0 && line.find(part) != std::string::npos)
                found.push_back(line);
        return found;
    }

    // Opens the game menu from its button and taps the item in the middle, then plays the rest.
    bool Choose(const char* item, const std::string& rest)
    {
        std::string error;
        const bool played = MapScreen::Current() &&
                            game->ChooseFromGameMenu(*MapScreen::Current(), "MapScreen.TitleBar.MenuButton",
                                                     item, rest, error);
        EXPECT_EQ(error, "");
        return played;
    }

    RecordingRunLog log;
    std::unique_ptr<GameHarness> game;
};
} // namespace

// The new game opens the screen at the person's first turn: the actions shown, the title and the
// status line the person's, the game saved. Ending the turn from the screen lets the three computers
// play inside the turn timer, each turn start and end noted; the person's next turn starts again on
// the screen and is saved, the first save becoming the undo.
TEST_F(MapScreenTest, ThePersonsTurnEndsOnTheScreenAndTheComputersPlayInsideTheTimer)
{
    Start();
    MapScreen* screen = MapScreen::Current();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->IsOpen());
    Player* person = Current();
    ASSERT_NE(person, nullptr);
    ASSERT_TRUE(person->IsHuman());
    EXPECT_FALSE(screen->IsOtherTurn());
    EXPECT_STREQ(screen->TitleLabel()->ShownText(), person->GetCharacter()->GetName());
    EXPECT_STREQ(screen->StatusLabel()->ShownText(), "The march goes on.");
    EXPECT_FALSE(screen->StatusBar()->IsVisible());
    EXPECT_TRUE(screen->CloseButton()->IsVisible()) << "the person may leave";
    EXPECT_TRUE(Saved(".sav"));
    EXPECT_FALSE(Saved(".und"));
    const u16 first = Turn();

    ASSERT_TRUE(Play("0 tap @MapScreen.SideBar.TurnButton\n+20000 wait @MapScreen 1000\n"));
    EXPECT_EQ(Current(), person) << "the computers have played";
    EXPECT_EQ(Turn(), first + 1);
    EXPECT_FALSE(screen->IsOtherTurn());
    EXPECT_TRUE(screen->IsEnabled());
    EXPECT_TRUE(Saved(".und")) << "the save of the first turn became the undo";
    const std::vector<std::string> starts = Logged(" starts");
    const std::vector<std::string> ends = Logged(" ends");
    EXPECT_EQ(starts.size(), 5u) << "the person twice, each computer once";
    EXPECT_EQ(ends.size(), 4u);
}

namespace
{
std::vector<u16> PixelsOf(const Canvas& canvas)
{
    std::vector<u16> pixels;
    for (i16 y = 0; y < canvas.Height(); ++y)
        pixels.insert(pixels.end(), canvas.PixelAddress(0, y), canvas.PixelAddress(0, y) + canvas.Width());
    return pixels;
}

std::vector<u16> FrameOf(const HostDisplay& display)
{
    std::vector<u16> pixels;
    for (int y = 0; y < display.Height(); ++y)
        for (int x = 0; x < display.Width(); ++x)
            pixels.push_back(display.ScreenPixel(x, y));
    return pixels;
}
} // namespace

// The map view redraws only the lands whose colour changed, and the mini view only the blocks
// under them: after a run of turns in which lands changed hands, the map's surface, the mini view's
// copy and its darkened twin and the frame on the display are what a whole redraw of the map gives,
// at both sizes.
TEST_F(MapScreenTest, RedrawingWhatChangedGivesTheFrameOfAWholeRedraw)
{
    for (const Size& screen : {Size(240, 320), Size(480, 640)})
    {
        Start(false, false, screen.width, screen.height);
        MapView* view = MapView::Current();
        ASSERT_NE(view, nullptr);
        auto* mini = dynamic_cast<MiniView*>(MapScreen::Current()->FindChild("MiniMap"));
        ASSERT_NE(mini, nullptr);
        std::vector<Player*> firstOwners;
        for (Land* land : Map::Current()->GetLands())
            firstOwners.push_back(Player::OwnerOf(land));
        // The person ends each turn; what a rival's turn opens on the way (a notice, the defence of
        // a land) is answered by the harness while the loop waits for the map screen again.
        Player* person = Current();
        std::string error;
        int changed = 0;
        for (int round = 0; round < 12 && changed == 0 && Current() == person; ++round)
        {
            (void)game->Play("0 tap @MapScreen.SideBar.TurnButton\n+20000 wait @MapScreen 1000\n", error);
            for (int wait = 0; wait < 200 && Session::Current() &&
                               (Current() != person || MapScreen::Current()->IsOtherTurn());
                 ++wait)
                (void)game->Play("+100 wait @MapScreen 1000\n", error);
            for (u16 i = 0; Session::Current() && i < Map::Current()->GetLands().Count(); ++i)
                changed += Player::OwnerOf(Map::Current()->GetLands().At(i)) != firstOwners[i] ? 1 : 0;
        }
        ASSERT_NE(Session::Current(), nullptr);
        EXPECT_GT(changed, 0) << "no land changed hands: the case shows nothing";

        const std::vector<u16> surface = PixelsOf(view->Surface());
        const std::vector<u16> copy = PixelsOf(mini->MiniSurface());
        const std::vector<u16> darkened = PixelsOf(mini->DarkenedSurface());
        const std::vector<u16> frame = FrameOf(game->Backend().Display());
        view->RedrawAll();
        game->App().Update();
        EXPECT_TRUE(PixelsOf(view->Surface()) == surface) << screen.width;
        EXPECT_TRUE(PixelsOf(mini->MiniSurface()) == copy) << screen.width;
        EXPECT_TRUE(PixelsOf(mini->DarkenedSurface()) == darkened) << screen.width;
        EXPECT_TRUE(FrameOf(game->Backend().Display()) == frame) << screen.width;
        game.reset();
    }
}

// The world fills status texts into strings of its own that end with the call: the screen keeps
// the text it shows.
TEST_F(MapScreenTest, TheStatusTextOutlivesTheCallersString)
{
    Start();
    MapScreen* screen = MapScreen::Current();
    ASSERT_NE(screen, nullptr);
    {
        String text("Ravens circle the keep.");
        screen->SetStatus(text.CStr());
        text.Assign("Overwritten");
    }
    EXPECT_STREQ(screen->StatusLabel()->ShownText(), "Ravens circle the keep.");
    screen->SetStatus(screen->StatusLabel()->ShownText());
    EXPECT_STREQ(screen->StatusLabel()->ShownText(), "Ravens circle the keep.");
    screen->SetStatus(nullptr);
    EXPECT_STREQ(screen->StatusLabel()->ShownText(), "");
}

// With "ConfirmEndTurn" on the screen asks first: refused, the turn goes on; confirmed, it ends.
TEST_F(MapScreenTest, EndingATurnAsksFirstWhenThePreferenceSaysSo)
{
    Start(true);
    Player* person = Current();
    ASSERT_NE(person, nullptr);
    const u16 first = Turn();
    ASSERT_TRUE(Play("0 tap @MapScreen.SideBar.TurnButton\n+300 wait @MessageBox 1000\n+0 tap "
                     "@MessageBox.ButtonsFrame.NoButton\n"
                     "+1000 wait @MapScreen 1000\n"));
    EXPECT_EQ(Current(), person);
    EXPECT_EQ(Turn(), first);
    EXPECT_FALSE(Session::Current()->IsTurnEnded());
    ASSERT_TRUE(Play("+0 tap @MapScreen.SideBar.TurnButton\n+300 wait @MessageBox 1000\n+0 tap "
                     "@MessageBox.ButtonsFrame.YesButton\n"
                     "+20000 wait @MapScreen 1000\n"));
    EXPECT_EQ(Current(), person);
    EXPECT_EQ(Turn(), first + 1);
}

// The turn timer waits while a modal form is open, even once the turn has ended: a turn's dialogs
// run their own loops, in which the timer ticks too.
TEST_F(MapScreenTest, TheTurnTimerWaitsWhileAModalFormIsOpen)
{
    Start();
    Player* person = Current();
    ASSERT_NE(person, nullptr);
    const u16 first = Turn();
    std::string error;
    EXPECT_TRUE(game->PlayDuring(
        "0 wait @MessageBox 1000\n+2000 key 13\n",
        [&]
        {
            person->EndTurn();
            (void)MessageBox::Run("Wait", "The timer waits.", nullptr, 2);
            EXPECT_EQ(Current(), person) << "no turn moved while the box was open";
        },
        error))
        << error;
    ASSERT_TRUE(Play("+20000 wait @MapScreen 1000\n"));
    EXPECT_EQ(Turn(), first + 1);
}

// The person surrenders from the game menu: with no person left the game ends in defeat inside the
// screen's own timer, which deletes the session and releases the screen as the start screen comes;
// the screen is held until the timer's call returns. The save and the undo are gone, and the start
// screen is open.
TEST_F(MapScreenTest, ASurrenderEndsTheGameInsideTheTimer)
{
    Start();
    ASSERT_NE(MapScreen::Current(), nullptr);
    std::string error;
    ASSERT_TRUE(game->Surrender(*MapScreen::Current(), "", error)) << error;
    EXPECT_EQ(Session::Current(), nullptr);
    EXPECT_EQ(MapScreen::Current(), nullptr) << "released once the timer's call returned";
    EXPECT_FALSE(game->App().IsQuitting());
    EXPECT_FALSE(Saved(".sav"));
    EXPECT_FALSE(Saved(".und"));
}

// The land buttons follow the selected land, as one table of situations found on the map: the
// person's own location, another own land, a land of a computer player and a free land. Without a
// selection the panels and buttons go.
TEST_F(MapScreenTest, TheLandButtonsFollowTheSelectedLand)
{
    Start();
    MapScreen* screen = MapScreen::Current();
    Player* person = Current();
    ASSERT_TRUE(screen && person);
    Land* location = person->GetLocation();
    Land* ownOther = nullptr;
    Land* foreign = nullptr;
    Land* freeLand = nullptr;
    for (Land* land : Session::Current()->GetMap()->GetLands())
    {
        Player* owner = Player::OwnerOf(land);
        if (owner == person && land != location && !ownOther)
            ownOther = land;
        else if (owner && owner != person && !foreign)
            foreign = land;
        else if (!owner && !freeLand)
            freeLand = land;
    }
    struct Case
    {
        const char* name;
        Land* land;
        // The buttons shown: production, diplomacy, transfer, move, attack.
        bool production, diplomacy, transfer, move, attack;
    };
    const Case cases[] = {
        {"the location", location, true, false, true, false, false},
        {"another own land", ownOther, true, false, false, true, false},
        {"a computer's land", foreign, false, true, false, false, true},
        {"a free land", freeLand, false, true, false, false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (!c.land)
            continue;
        Session::SetSelectedLand(c.land);
        screen->ShowLandInfo();
        EXPECT_TRUE(screen->ButtonsFrame()->IsVisible());
        EXPECT_TRUE(screen->SummaryPanel()->IsVisible());
        EXPECT_EQ(screen->ActionButton("ProductionButton")->IsVisible(), c.production);
        EXPECT_EQ(screen->ActionButton("DiplomacyButton")->IsVisible(), c.diplomacy);
        EXPECT_EQ(screen->ActionButton("TransferButton")->IsVisible(), c.transfer);
        EXPECT_EQ(screen->ActionButton("MoveButton")->IsVisible(), c.move);
        EXPECT_EQ(screen->ActionButton("AttackButton")->IsVisible(), c.attack);
        const bool fortress = c.land->GetFortress() != nullptr;
        if (c.production)
        {
            EXPECT_EQ(screen->ActionButton("ShowCastleButton")->IsVisible(), fortress);
            EXPECT_EQ(screen->ActionButton("BuildCastleButton")->IsVisible(), !fortress);
            EXPECT_FALSE(screen->ActionButton("ScoutButton")->IsVisible());
            EXPECT_FALSE(screen->ActionButton("RobberyButton")->IsVisible());
        }
        else
        {
            EXPECT_EQ(screen->ActionButton("RobberyButton")->IsVisible(), fortress);
            EXPECT_EQ(screen->ActionButton("ScoutButton")->IsVisible(), !fortress);
            Player* owner = Player::OwnerOf(c.land);
            const DiplomacyLevel* level = owner ? Player::GetRelationLevel(person, owner) : nullptr;
            EXPECT_EQ(screen->ActionButton("AttackButton")->IsEnabled(),
                      person->CanReach(c.land) && (!level || level->AllowsAttack()));
        }
    }
    Session::SetSelectedLand(nullptr);
    screen->ShowLandInfo();
    EXPECT_FALSE(screen->ButtonsFrame()->IsVisible());
    EXPECT_FALSE(screen->SummaryPanel()->IsVisible());
}

// Each action that refuses tells why with the world's notice and changes nothing: an attack without
// a field army, recruiting on a land not the person's, a report without records, a robbery of a
// free land.
TEST_F(MapScreenTest, RefusedActionsShowTheirNotices)
{
    Start();
    MapScreen* screen = MapScreen::Current();
    Player* person = Current();
    ASSERT_TRUE(screen && person);
    Land* freeLand = nullptr;
    for (Land* land : Session::Current()->GetMap()->GetLands())
        if (!land->GetOwner() && !freeLand)
            freeLand = land;
    ASSERT_NE(freeLand, nullptr);
    person->GetCampaign().Clear();
    person->GetRecords().DeleteAll();
    Session::SetSelectedLand(freeLand);
    for (const char* action : {"Attack", "Recruit", "Report", "Robbery"})
    {
        SCOPED_TRACE(action);
        std::string error;
        EXPECT_TRUE(game->PlayDuring(
            "0 wait @MessageBox 1000\n+100 key 13\n", [&] { screen->FindAction(action)->ExecuteNoArg(); },
            error))
            << error;
        EXPECT_EQ(Current(), person);
        EXPECT_FALSE(Session::Current()->IsTurnEnded());
    }
}

// The side and summary parts toggle and write the person's options, which the next turn start and a
// refresh read back; a person whose options were never written sees both expanded at a turn start.
TEST_F(MapScreenTest, TheTogglesKeepThePersonsLayout)
{
    Start();
    MapScreen* screen = MapScreen::Current();
    Player* person = Current();
    ASSERT_TRUE(screen && person);
    EXPECT_TRUE(screen->IsSideExpanded()) << "options never written: expanded";
    EXPECT_TRUE(screen->IsSummaryExpanded());
    EXPECT_TRUE(screen->SideFrame()->IsVisible());
    EXPECT_TRUE(screen->SummaryFrame()->IsVisible());
    EXPECT_FALSE(screen->BriefFrame()->IsVisible());

    ASSERT_TRUE(Play("0 tap @MapScreen.SideBar.SideShrink\n+300 tap @MapScreen.SummaryBar.SummaryShrink\n"
                     "+300 wait @MapScreen 1000\n"));
    EXPECT_FALSE(screen->IsSideExpanded());
    EXPECT_FALSE(screen->IsSummaryExpanded());
    EXPECT_FALSE(screen->SideFrame()->IsVisible());
    EXPECT_TRUE(screen->BriefFrame()->IsVisible());
    EXPECT_FALSE(person->GetOptions().GetBoolean(Player::SideExpandOption, true));
    EXPECT_FALSE(person->GetOptions().GetBoolean(Player::SummaryExpandOption, true));

    screen->Refresh();
    EXPECT_FALSE(screen->IsSideExpanded()) << "the refresh reads the options back";
    EXPECT_FALSE(screen->IsSummaryExpanded());
    ASSERT_TRUE(Play("+0 tap @MapScreen.SideBar.TurnButton\n+20000 wait @MapScreen 1000\n"));
    ASSERT_EQ(Current(), person);
    EXPECT_FALSE(screen->IsSideExpanded()) << "and so does the next turn start";
    EXPECT_FALSE(screen->SideFrame()->IsVisible());
}

// The preferences chosen from the game menu turn the display: the map screen closes and goes,
// with the menu whose item was chosen, inside that item's action, and comes back from the
// landscape layout at the person's turn: the side frame beside the map, not above it. The dialogs'
// route to the map screen (MapScreenHook) goes with the old screen and comes with the new one.
TEST_F(MapScreenTest, TurningTheDisplayFromTheMenuRebuildsTheScreen)
{
    Start();
    MapScreen* before = MapScreen::Current();
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(MapScreenHook::Current(), before) << "the dialogs' route is the screen";
    EXPECT_EQ(before->SideFrame()->Align(), alTop);
    ASSERT_TRUE(Choose("Prefs", "+300 wait @MapScreen 1000\n"));
    MapScreen* after = MapScreen::Current();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(MapScreenHook::Current(), after) << "the rebuilt screen took the route over";
    EXPECT_EQ(after->SideFrame()->Align(), alRight) << "the landscape layout";
    EXPECT_TRUE(after->IsOpen());
    EXPECT_FALSE(after->IsOtherTurn());
    EXPECT_TRUE(after->SideFrame()->IsVisible());
    EXPECT_TRUE(after->SummaryFrame()->IsVisible());
    const Rect side = after->SideFrame()->ScreenRect();
    const Rect view = after->View()->ScreenRect();
    EXPECT_LE(view.Left() + view.Width(), side.Left()) << "the map left of the side frame";
    EXPECT_LT(side.Top(), view.Top() + view.Height()) << "beside the map";
    EXPECT_EQ(ScreenCanvas::Current()->Orientation(), 1u);
}

// The scroll bars follow the map view's picture: with "ShowScrollBars" off both frames stay hidden;
// on, the map screen's vertical frame shows whatever the picture's height, and each bar's range is
// the picture against the view.
TEST_F(MapScreenTest, TheScrollBarsFollowTheMapsPicture)
{
    Start();
    MapScreen* screen = MapScreen::Current();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->View(), nullptr);
    Settings::Current()->SetBoolean("ShowScrollBars", false);
    screen->AdjustScrollBars();
    EXPECT_FALSE(screen->HScrollFrame()->IsVisible());
    EXPECT_FALSE(screen->VScrollFrame()->IsVisible());
    Settings::Current()->SetBoolean("ShowScrollBars", true);
    screen->AdjustScrollBars();
    EXPECT_TRUE(screen->VScrollFrame()->IsVisible()) << "forced on the map screen";
    EXPECT_GT(screen->VScroll()->PageSize(), 0);
    EXPECT_GT(screen->VScroll()->Maximum(), 0);
}

namespace
{
// A free land next to the person's location, made the person's own and reachable.
Land* TakeFreeNeighbour(Player* person)
{
    for (Land* land : person->GetLocation()->GetNeighbors())
        if (!land->GetOwner())
        {
            person->AddLand(land);
            person->UpdateBorder();
            person->ComputeDistances();
            return land;
        }
    return nullptr;
}

std::string DoubleTap(const Land* land)
{
    const std::string target = "@land:" + std::string(land->GetId().CStr());
    return "0 tap " + target + "\n+100 tap " + target + "\n+500 wait @MapScreen 1000\n";
}
} // namespace

// A double tap on a land presses its likeliest action as a tap would: on an own land away from the
// field army, "Move" marches the army there, after which the land offers the transfer instead. With
// "AllowDoubleTaps" off a double tap only selects.
TEST_F(MapScreenTest, ADoubleTapMovesTheArmyToAnOwnLand)
{
    Start();
    MapScreen* screen = MapScreen::Current();
    Player* person = Current();
    ASSERT_TRUE(screen && person);
    Land* home = person->GetLocation();
    Land* taken = TakeFreeNeighbour(person);
    ASSERT_NE(taken, nullptr);
    ASSERT_TRUE(person->CanReach(taken));

    Settings::Current()->SetBoolean("AllowDoubleTaps", false);
    ASSERT_TRUE(Play(DoubleTap(taken)));
    EXPECT_EQ(Session::GetSelectedLand(), taken);
    EXPECT_EQ(person->GetLocation(), home) << "no double taps: the land is only selected";
    EXPECT_TRUE(screen->ActionButton("MoveButton")->IsVisible());

    Settings::Current()->SetBoolean("AllowDoubleTaps", true);
    ASSERT_TRUE(Play(DoubleTap(taken)));
    EXPECT_EQ(person->GetLocation(), taken) << "the army marched";
    EXPECT_FALSE(screen->ActionButton("MoveButton")->IsVisible());
    EXPECT_TRUE(screen->ActionButton("TransferButton")->IsVisible());
    EXPECT_EQ(Current(), person) << "a march does not end the turn";
    EXPECT_FALSE(Session::Current()->IsTurnEnded());
}

// "Move" marches only where the army can reach and shows the land's buttons again either way; with
// none of transfer, move and attack visible the double tap's action does nothing.
TEST_F(MapScreenTest, TheMoveActionMarchesOnlyWhereTheArmyReaches)
{
    Start();
    MapScreen* screen = MapScreen::Current();
    Player* person = Current();
    ASSERT_TRUE(screen && person);
    Land* home = person->GetLocation();
    Land* far = nullptr;
    for (Land* land : Session::Current()->GetMap()->GetLands())
        if (land != home && !person->CanReach(land) && !home->IsNeighbor(land))
            far = land;
    ASSERT_NE(far, nullptr);
    person->AddLand(far);
    person->UpdateBorder();
    person->ComputeDistances();
    ASSERT_FALSE(person->CanReach(far));
    Session::SetSelectedLand(far);
    screen->ShowLandInfo();
    EXPECT_TRUE(screen->ActionButton("MoveButton")->IsVisible());
    EXPECT_FALSE(screen->ActionButton("MoveButton")->IsEnabled()) << "out of reach";
    screen->FindAction("Move")->ExecuteNoArg();
    EXPECT_EQ(person->GetLocation(), home);
    EXPECT_TRUE(screen->ActionButton("MoveButton")->IsVisible());

    screen->ButtonsFrame()->SetVisible(false);
    screen->PressDefaultAction();
    EXPECT_EQ(person->GetLocation(), home);
    EXPECT_EQ(game->App().ModalCount(), 0u);
}

// The last rival gone, ending the turn wins the game inside the screen's timer: the victory shows
// in the turn dialog, the winner enters the hall of fame, the session and the screen go, the saves
// are deleted and the start screen shows the victory.
TEST_F(MapScreenTest, TheLastRivalGoneTheGameEndsInVictory)
{
    Start();
    Player* person = Current();
    ASSERT_NE(person, nullptr);
    for (Player* player : Session::Current()->GetPlayers())
        if (player != person)
            player->Vanish();
    HallOfFame* hall = HallOfFame::Current();
    ASSERT_NE(hall, nullptr);
    const size_t famous = hall->GetEntries().Count();
    ASSERT_TRUE(Play("0 tap @MapScreen.SideBar.TurnButton\n+300 wait @TurnDialog 5000\n+300 key 13\n"
                     "+300 wait @MainScreen 5000\n"));
    EXPECT_EQ(Session::Current(), nullptr);
    EXPECT_EQ(MapScreen::Current(), nullptr) << "released once the timer's call returned";
    EXPECT_EQ(hall->GetEntries().Count(), famous + 1);
    EXPECT_FALSE(Saved(".sav"));
    EXPECT_FALSE(Saved(".und"));
    EXPECT_FALSE(game->App().IsQuitting());
}

// Two people share the device: each turn start shows the turn dialog whatever "ShowTurnInfo" says,
// each person's turn shows that person's name, and each keeps a layout of their own.
TEST_F(MapScreenTest, AHotseatGameShowsEachPersonsTurnAndLayout)
{
    Start(false, true);
    MapScreen* screen = MapScreen::Current();
    ASSERT_NE(screen, nullptr);
    const auto dialogs = [this]
    { return std::count(log.lines.begin(), log.lines.end(), std::string("form shown TurnDialog")); };
    EXPECT_EQ(dialogs(), 1) << "the first turn start showed the turn dialog";
    Player* first = Current();
    ASSERT_TRUE(first && first->IsHuman());
    EXPECT_STREQ(screen->TitleLabel()->ShownText(), first->GetCharacter()->GetName());
    ASSERT_TRUE(Play("0 tap @MapScreen.SideBar.SideShrink\n+300 wait @MapScreen 1000\n"));
    EXPECT_FALSE(screen->IsSideExpanded());

    ASSERT_TRUE(Play("0 tap @MapScreen.SideBar.TurnButton\n+300 wait @TurnDialog 5000\n+300 key 13\n"
                     "+300 wait @MapScreen 1000\n"));
    Player* second = Current();
    ASSERT_TRUE(second && second->IsHuman());
    EXPECT_EQ(dialogs(), 2);
    EXPECT_NE(second, first);
    EXPECT_STREQ(screen->TitleLabel()->ShownText(), second->GetCharacter()->GetName());
    EXPECT_TRUE(screen->IsSideExpanded()) << "the second person's own layout";
    EXPECT_TRUE(screen->SideFrame()->IsVisible());

    ASSERT_TRUE(Play("0 tap @MapScreen.SideBar.TurnButton\n+300 wait @TurnDialog 5000\n+300 key 13\n"
                     "+300 wait @MapScreen 1000\n"));
    EXPECT_EQ(Current(), first);
    EXPECT_EQ(dialogs(), 3);
    EXPECT_FALSE(screen->IsSideExpanded()) << "the first person's layout comes back";
    EXPECT_FALSE(screen->SideFrame()->IsVisible());
}

// One of two people gives up and the other wins: the victory's turn dialog stands over the winner's
// own screen, as it does at the end of a winner's own turn, not over the screen of the one who gave
// up: the winner's name, flag, treasury and field army, the winner's location selected and its
// actions shown.
TEST_F(MapScreenTest, AHotseatSurrenderShowsTheVictoryOverTheWinnersScreen)
{
    Start(false, true);
    MapScreen* screen = MapScreen::Current();
    Player* loser = Current();
    ASSERT_TRUE(screen && loser && loser->IsHuman());
    Player* winner = nullptr;
    for (Player* player : Session::Current()->GetPlayers())
        if (player != loser)
            winner = player;
    ASSERT_TRUE(winner && winner->IsHuman());
    ASSERT_FALSE(winner->GetFilter().GetColor().Equals(loser->GetFilter().GetColor()));
    const std::string winnerName = winner->GetCharacter()->GetName();
    const Color winnerColor = winner->GetFilter().GetColor();
    const StockList* winnerStock = &winner->GetStock();
    const Army* winnerArmy = &winner->GetCampaign();
    const Land* winnerHome = winner->GetLocation();

    // What the screen shows while the victory's dialog is up, looked at as the game goes on.
    struct Under
    {
        bool seen = false;
        std::string title;
        bool winnersFlag = false;
        const StockList* stock = nullptr;
        const Army* army = nullptr;
        const Land* selected = nullptr;
        bool actions = false;
    } under;
    const auto look = [&]
    {
        TurnDialog* dialog = TurnDialog::Current();
        MapScreen* shown = MapScreen::Current();
        if (under.seen || !dialog || !dialog->IsOpen() || !shown)
            return false;
        under.seen = true;
        under.title = shown->TitleLabel()->ShownText();
        const auto* dye =
            shown->FlagImage() ? dynamic_cast<const BlendFilter*>(shown->FlagImage()->Filter()) : nullptr;
        under.winnersFlag = dye && dye->GetColor().Equals(winnerColor);
        under.stock = shown->StockPanel()->GetStock();
        under.army = shown->CampaignArmyPanel()->GetArmy();
        under.selected = Session::GetSelectedLand();
        under.actions = shown->ButtonsFrame()->IsVisible() && !shown->IsOtherTurn();
        return false;
    };
    std::string error;
    EXPECT_TRUE(game->PlayUntil(
        std::string("0 tap @MapScreen.TitleBar.MenuButton\n+300 tap @GameMenu.*.Surrender\n") +
            GameHarness::AnswerYes + "+300 wait @TurnDialog 5000\n+300 key 13\n+300 wait @MainScreen 5000\n",
        look, error))
        << error;
    ASSERT_TRUE(under.seen);
    EXPECT_EQ(under.title, winnerName);
    EXPECT_TRUE(under.winnersFlag);
    EXPECT_EQ(under.stock, winnerStock);
    EXPECT_EQ(under.army, winnerArmy);
    EXPECT_EQ(under.selected, winnerHome);
    EXPECT_TRUE(under.actions);
    EXPECT_EQ(Session::Current(), nullptr) << "the game is over";
}

// A program closed while a turn start's dialog waits saves the game once, and the turn start goes
// no further: nothing saves the game again and no report opens as the program goes.
TEST_F(MapScreenTest, AQuitInsideTheTurnDialogSavesOnce)
{
    Start(false, true);
    // The second person wants the report and has news, which a finished turn start would show.
    Player* first = Current();
    for (Player* player : Session::Current()->GetPlayers())
        if (player != first)
        {
            player->GetOptions().SetBoolean(Player::AutoReportOption, true);
            player->PostRecord(new GiftRecord(first, 10));
        }
    log.lines.clear();
    ASSERT_TRUE(Play("0 tap @MapScreen.SideBar.TurnButton\n+300 wait @TurnDialog 5000\n+100 close\n"));
    const auto dialog = std::find(log.lines.begin(), log.lines.end(), std::string("form shown TurnDialog"));
    ASSERT_NE(dialog, log.lines.end());
    EXPECT_EQ(std::count(dialog, log.lines.end(),
                         std::string("session file: rename Thornmarch.rdy Thornmarch.sav: done")),
              1)
        << "one save once the dialog was up";
    EXPECT_EQ(std::find_if(dialog + 1, log.lines.end(),
                           [](const std::string& line) { return line.rfind("form shown ", 0) == 0; }),
              log.lines.end())
        << "no form opens after the dialog";
    EXPECT_TRUE(game->App().IsQuitting());
    EXPECT_TRUE(Saved(".sav"));
    EXPECT_FALSE(Saved(".rdy"));
}

// Undo from the game menu takes the person back to the start of the turn saved before, on a map
// screen of its own; the switch parks the game and the start screen's switch takes it up again.
TEST_F(MapScreenTest, UndoAndSwitchFromTheGameMenu)
{
    Start();
    const u16 first = Turn();
    ASSERT_TRUE(Play("0 tap @MapScreen.SideBar.TurnButton\n+20000 wait @MapScreen 1000\n"));
    ASSERT_EQ(Turn(), first + 1);
    ASSERT_TRUE(Saved(".und"));
    ASSERT_TRUE(Choose("Undo", std::string(GameHarness::AnswerYes) + "+2000 wait @MapScreen 2000\n"));
    ASSERT_NE(Session::Current(), nullptr);
    EXPECT_EQ(Turn(), first) << "back at the turn before";
    ASSERT_NE(Current(), nullptr);
    EXPECT_TRUE(Current()->IsHuman());
    ASSERT_NE(MapScreen::Current(), nullptr);
    EXPECT_TRUE(MapScreen::Current()->IsOpen());
    EXPECT_FALSE(MapScreen::Current()->IsOtherTurn());

    ASSERT_TRUE(Choose("Switch", std::string(GameHarness::AnswerYes) + "+2000 wait @MainScreen 2000\n"));
    EXPECT_EQ(Session::Current(), nullptr);
    EXPECT_TRUE(Saved(".swi")) << "parked";
    EXPECT_FALSE(Saved(".sav"));
    ASSERT_TRUE(Play("0 tap @MainScreen.MainMenu.Buttons.SwitchButton\n+2000 wait @MapScreen 2000\n"));
    ASSERT_NE(Session::Current(), nullptr);
    EXPECT_EQ(Turn(), first);
    EXPECT_TRUE(Current()->IsHuman());
    EXPECT_FALSE(Saved(".swi"));
}

// Collapsing and expanding the side frame above the map keeps the map's picture point at the view's
// bottom-right corner where it was, and the scroll bars' pages follow the view's new size (so that
// the whole map can be reached); on the square screen the side frame lies right of the map and the
// view's scroll position stays.
TEST_F(MapScreenTest, TogglingTheSideKeepsTheMapsBottomRightPoint)
{
    Start();
    MapScreen* screen = MapScreen::Current();
    ASSERT_TRUE(screen && screen->View());
    ScrollView* view = screen->View();
    ASSERT_EQ(screen->SideFrame()->Align(), alTop);
    ASSERT_TRUE(screen->IsSideExpanded());
    view->SetScrollBars(60, 200);
    const Point corner = view->ScrollOrigin().Plus(Point(view->Width(), view->Height()));
    const i16 height = view->Height();
    EXPECT_EQ(screen->VScroll()->PageSize(), height) << "the bars follow the view's size";
    ASSERT_TRUE(Play("0 tap @MapScreen.SideBar.SideShrink\n+300 wait @MapScreen 1000\n"));
    EXPECT_GT(view->Height(), height) << "the map took the side frame's room";
    EXPECT_EQ(screen->VScroll()->PageSize(), view->Height());
    EXPECT_TRUE(view->ScrollOrigin().Plus(Point(view->Width(), view->Height())).Equals(corner));
    ASSERT_TRUE(Play("0 tap @MapScreen.SideBar.SideExpand\n+300 wait @MapScreen 1000\n"));
    EXPECT_EQ(view->Height(), height);
    EXPECT_TRUE(view->ScrollOrigin().Plus(Point(view->Width(), view->Height())).Equals(corner));
}

TEST_F(MapScreenTest, OnTheSquareScreenTogglingTheSideLeavesTheScroll)
{
    Start(false, false, 240, 240);
    MapScreen* screen = MapScreen::Current();
    ASSERT_TRUE(screen && screen->View());
    ScrollView* view = screen->View();
    ASSERT_EQ(screen->SideFrame()->Align(), alRight);
    ASSERT_TRUE(screen->IsSideExpanded());
    view->SetScrollBars(30, 100);
    const Point origin = view->ScrollOrigin();
    const i16 width = view->Width();
    EXPECT_EQ(screen->HScroll()->PageSize(), width) << "the bars follow the view's size";
    screen->ToggleSide();
    EXPECT_GT(view->Width(), width);
    EXPECT_EQ(screen->HScroll()->PageSize(), view->Width());
    EXPECT_TRUE(view->ScrollOrigin().Equals(origin));
}

// The square screen keeps the treasury's commands in the side frame beside the treasury: each
// opens its dialog.
TEST_F(MapScreenTest, OnTheSquareScreenTheTreasurysCommandsOpenTheirDialogs)
{
    Start(false, false, 240, 240);
    const struct
    {
        const char* button;
        const char* dialog;
    } commands[] = {
        {"TradeButton", "TradeDialog"}, {"RecruitButton", "RecruitDialog"}, {"UpkeepButton", "UpkeepDialog"}};
    for (const auto& command : commands)
    {
        SCOPED_TRACE(command.button);
        EXPECT_TRUE(Play(std::string("0 tap @MapScreen.SideFrame.CommandsFrame.") + command.button +
                         "\n+300 wait @" + command.dialog + " 1000\n+0 key 27\n+300 wait @MapScreen 1000\n"));
    }
}

// The square screen's mini view lies below the field army, where only the shut summary leaves the
// side frame room: it hides while the summary is open and shows with the brief.
TEST_F(MapScreenTest, OnTheSquareScreenTheMiniViewShowsOnlyWhereTheSideFrameHasRoom)
{
    Start(false, false, 240, 240);
    MapScreen* screen = MapScreen::Current();
    ASSERT_TRUE(screen && screen->SideFrame());
    Component* mini = screen->FindChild("MiniFrame");
    ASSERT_TRUE(mini && mini->Parent() == screen->SideFrame());
    ASSERT_TRUE(screen->IsSummaryExpanded());
    EXPECT_FALSE(mini->IsVisible()) << "the open summary leaves it no room";
    screen->ToggleSummary();
    EXPECT_TRUE(screen->BriefFrame()->IsVisible());
    EXPECT_TRUE(mini->IsVisible());
    screen->ToggleSummary();
    EXPECT_FALSE(mini->IsVisible());
}
