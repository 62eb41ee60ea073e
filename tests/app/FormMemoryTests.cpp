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
