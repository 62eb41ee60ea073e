// The memory each cached form declares (its record's "Memory", kilobytes) against what it costs in
// the program's memory figure on the large screen, where everything is drawn at its design size:
// the cache makes room for the declared need before it makes a form, so a need below the cost lets
// the form push the heap past the device's limit. The forms of the map screen's game and the start
// screen are measured open and painted (the map screen over a game, its view holding the map's
// surface), the battle screen open on the fortress view; every other form as the cache makes it.
// Every cached form declares its need.

#include "app/FormCache.h"
#include "app/FormSlot.h"
#include "app/GameApplication.h"
#include "app/screens/BattleScreen.h"
#include "app/screens/MapScreen.h"
#include "foundation/cache/ResourceCache.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MemoryFigure.h"
#include "tests/app/support/GameHarness.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "ui/forms/FormClass.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace
{
i64 Figure()
{
    return static_cast<i64>(MemoryFigure::InUse(Heap::Current()));
}

// The preferences of a game of the person against one computer on Fenreach.
const char* const TwoPlayers = "TwoPlayers : Preferences { Character : String(\"Brannock.Ferra\"); "
                               "Map : String(\"Fenreach\"); GameType : String(\"Single\"); "
                               "PlayersNumber : Integer(2); ShowTurnInfo : Boolean(false); "
                               "FastMoves : Boolean(true); EnableMusic : Boolean(false); }\n";

// What a game holds at its first turn, the map screen painted: the memory figure, the bytes of the
// pictures loaded and the forms the application keeps.
struct FirstTurn
{
    i64 figure = 0;
    u32 pictures = 0;
    std::string forms;
};

FirstTurn AtFirstTurn(GameHarness& game)
{
    std::string error;
    EXPECT_TRUE(game.Play("+300 wait @MapScreen 5000\n+500 wait @MapScreen 1000\n", error)) << error;
    FirstTurn held;
    held.figure = Figure();
    held.pictures = ResourceCache::Current() ? ResourceCache::Current()->Total() : 0;
    for (const Form* form : game.App().Forms())
        held.forms += std::string(form->Name() ? form->Name() : "?") + (form->IsOpen() ? " (open) " : " ");
    return held;
}

// The records of this session's screens, which declare their need.
const char* const Declaring[] = {"MapScreen",  "MainScreen",     "SplashScreen",
                                 "TurnDialog", "MilitaryDialog", "ConsoleDialog"};
} // namespace

TEST(FormMemoryTest, EachCachedFormDeclaresAtLeastWhatItCosts)
{
    GameHarness::Setup setup;
    setup.width = 480;
    setup.height = 640;
    setup.options.newGame = true;
    GameHarness game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    FormCache& forms = game.Game().Forms();
    MapScreen* map = MapScreen::Current();
    ASSERT_TRUE(map && map->IsOpen());
    forms.ReleaseHiddenForms();

    std::string report;
    const auto check = [&](const char* name, i64 cost)
    {
        const FormSlot* slot = forms.FindFormSlot(name);
        ASSERT_NE(slot, nullptr) << name;
        const i64 declared = slot->MemoryNeed();
        char line[128];
        std::snprintf(line, sizeof line, "%-20s cost %7lld bytes, declared %7lld\n", name,
                      static_cast<long long>(cost), static_cast<long long>(declared));
        report += line;
        EXPECT_GT(declared, 0) << name << " declares no memory";
        EXPECT_GE(declared, cost) << name << " declares less than it costs";
    };

    for (const char* name : FormCache::Names)
    {
        const Node* record = forms.FindFormRecord(name);
        if (!record || std::string(name) == "MapScreen" || !game.App().FindFormClass(record->GetType()))
            continue;
        forms.HideForm(name);
        const i64 before = Figure();
        Form* form = forms.ShowForm(name);
        if (!form)
            continue;
        // This session's forms are measured open and painted, with the surface they draw into;
        // the others as made.
        bool opened = false;
        for (const char* declaring : Declaring)
            opened = opened || std::string(declaring) == name;
        if (opened)
        {
            form->Open();
            game.App().Update();
        }
        check(name, Figure() - before);
        if (opened)
            form->Close();
        forms.HideForm(name);
    }
    // The map screen open, against the same program without it.
    const i64 open = Figure();
    map->Close();
    forms.HideForm("MapScreen");
    EXPECT_EQ(MapScreen::Current(), nullptr);
    check("MapScreen", open - Figure());
    std::printf("%s", report.c_str());
}

// The pictures of the largest screens on the large screen, against the resource cache's 3 MB: the
// map screen over a game, the fortress view of the person's home and the start screen, each
// painted whole after every picture was unloaded, so that the cache's total is what the screen
// draws from.
TEST(FormMemoryTest, TheLargestScreensPicturesFitTheCache)
{
    GameHarness::Setup setup;
    setup.width = 480;
    setup.height = 640;
    setup.options.newGame = true;
    GameHarness game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    ResourceCache* cache = ResourceCache::Current();
    ASSERT_NE(cache, nullptr);
    const auto painted = [&](const char* name, Form* form)
    {
        EXPECT_TRUE(form && form->IsOpen()) << name;
        if (!form)
            return;
        cache->UnloadAll();
        form->Invalidate();
        game.App().Update();
        const u32 bytes = cache->Total();
        std::printf("%-12s pictures %7u bytes, %4.1f%% of the 3 MB cache\n", name, unsigned(bytes),
                    100.0 * bytes / (3u << 20));
        EXPECT_LE(bytes, 3u << 20) << name;
    };
    painted("MapScreen", MapScreen::Current());

    Player* person = Session::Current()->GetCurrentPlayer();
    Land* home = person ? person->GetLocation() : nullptr;
    ASSERT_NE(home, nullptr);
    if (!home->GetFortress())
    {
        ASSERT_TRUE(home->BuildFortress(World::Current()->GetBlueprints().At(0), false, true));
    }
    Session::SetSelectedLand(home);
    // The fortress view open and painted costs no more than its record declares (the view's
    // surface and the battle it shows included).
    const i64 before = Figure();
    MapScreen::Current()->FindAction("ShowFortress")->ExecuteNoArg();
    game.App().Update();
    const i64 cost = Figure() - before;
    const FormSlot* slot = game.Game().Forms().FindFormSlot("BattleScreen");
    ASSERT_NE(slot, nullptr);
    std::printf("BattleScreen open: cost %lld bytes, declared %lld\n", static_cast<long long>(cost),
                static_cast<long long>(slot->MemoryNeed()));
    EXPECT_GE(slot->MemoryNeed(), cost);
    painted("BattleScreen", BattleScreen::Current());

    FormCache& forms = game.Game().Forms();
    forms.HideForm("BattleScreen");
    forms.HideForm("MapScreen");
    Form* start = forms.ShowForm("MainScreen");
    if (start)
        start->Open();
    painted("MainScreen", start);
}

// A lost game followed by a new one: the new game starts from the memory of a program started
// straight into it, with the same forms and pictures and no more bytes. The start screen's and the
// lost game's pictures and sounds (the intro music, which counts nothing against the cache's
// budget) are let go as the new game starts.
TEST(FormMemoryTest, ANewGameAfterALostOneStartsFromTheMemoryOfAFreshStart)
{
    for (const Size& screen : {Size(240, 320), Size(480, 640)})
    {
        GameHarness::Setup setup;
        setup.width = screen.width;
        setup.height = screen.height;
        setup.files = {{"Data/TwoPlayers.dat", TwoPlayers}};
        FirstTurn fresh;
        {
            GameHarness::Setup straight = setup;
            straight.options.newGame = true;
            GameHarness game(straight);
            ASSERT_TRUE(game.IsRunning()) << game.Failure();
            fresh = AtFirstTurn(game);
        }

        GameHarness game(setup);
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        const std::string newGame = "+0 tap @MainScreen.MainMenu.Buttons.NewGameButton\n"
                                    "+300 tap @MainScreen.NewGameMenu.FooterFrame.StartButton\n";
        std::string error;
        ASSERT_TRUE(game.Play(newGame, error)) << error;
        (void)AtFirstTurn(game);
        MapScreen* map = MapScreen::Current();
        ASSERT_NE(map, nullptr);
        // The defeat on the start screen, a tap to go on, and a new game from its menu.
        ASSERT_TRUE(game.Surrender(*map, "+300 tap 100 100\n+300 wait @MainScreen 1000\n" + newGame, error))
            << error;
        ASSERT_EQ(Session::Current() != nullptr, true);
        const FirstTurn again = AtFirstTurn(game);
        std::printf("%dx%d: a fresh start's first turn %lld bytes, pictures %u; after a lost game %lld, "
                    "pictures %u\n",
                    screen.width, screen.height, static_cast<long long>(fresh.figure),
                    unsigned(fresh.pictures), static_cast<long long>(again.figure), unsigned(again.pictures));
        EXPECT_EQ(again.forms, fresh.forms) << screen.width;
        EXPECT_EQ(again.pictures, fresh.pictures) << screen.width;
        EXPECT_LE(again.figure, fresh.figure) << screen.width;
    }
}
