// Golden pictures of the map screen over a new game on Fenreach, a person against three computers,
// on the upright, the turned, the square and the wide screen: the person's turn start with the side
// and the summary open and shut, a foreign land selected, the game menu, the end-turn question, an
// entity popup, the turn dialog, another player's turn and the map scrolled from its mini view.

#include "app/screens/MapScreen.h"
#include "app/views/ScrollView.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/settings/Settings.h"
#include "tests/app/support/GameHarness.h"
#include "tests/app/support/NewGamePreferences.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/components/Component.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/players/Player.h"
#include "world/records/WorldText.h"
#include "world/rules/GameScreens.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
struct GoldenScreen
{
    const char* name;
    i16 width;
    i16 height;
    // The game turned to landscape on the upright screen: the "Landscape" layout.
    bool landscape;
};

// The first land of the map owned by a player other than the person.
Land* ForeignLand(const Player* person)
{
    for (Land* land : Session::Current()->GetMap()->GetLands())
        if (Player* owner = Player::OwnerOf(land); owner && owner != person)
            return land;
    return nullptr;
}
} // namespace

TEST(MapScreenGoldenTest, TheMapScreenLooksAsCommitted)
{
    const GoldenScreen screens[] = {
        {"240x320", 240, 320, false},
        {"320x240", 240, 320, true},
        {"240x240", 240, 240, false},
        {"480x640", 480, 640, false},
    };
    for (const GoldenScreen& screen : screens)
    {
        SCOPED_TRACE(screen.name);
        GameHarness::Setup setup;
        setup.width = screen.width;
        setup.height = screen.height;
        setup.options.newGame = true;
        setup.files = {{"Data/MapScreenGolden.dat",
                        NewGamePreferences{true, false, screen.landscape}.Record("MapScreenGolden")}};
        GameHarness game(setup);
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        MapScreen* map = MapScreen::Current();
        ASSERT_NE(map, nullptr);
        Player* person = Session::Current()->GetCurrentPlayer();
        ASSERT_TRUE(person && person->IsHuman());
        const Land* foreign = ForeignLand(person);
        ASSERT_NE(foreign, nullptr);
        const std::string summary = map->InfoFrame() ? "@MapScreen.InfoFrame.SummaryFrame.LandSummary"
                                                     : "@MapScreen.SummaryFrame.LandSummary";
        const auto shot = [&](const char* state) {
            return "shot " + GoldenPicture::ShotPath(std::string("map-screen-") + state + "-" + screen.name) +
                   "\n";
        };
        std::vector<std::string> states;
        const auto take = [&](const char* state)
        {
            states.push_back(state);
            return shot(state);
        };

        std::string script = "0 wait @MapScreen 1000\n+100 " + take("start");
        // The nation of the selected land opens its popup; a tap outside closes it.
        script += "+0 tap " + summary + ".Nation\n+300 " + take("popup");
        script += "+0 tap 1 1\n+300 wait @MapScreen 1000\n";
        script += "+0 tap @land:" + std::string(foreign->GetId().CStr()) + "\n+300 " + take("foreign");
        script += "+0 tap @MapScreen.TitleBar.MenuButton\n+300 " + take("menu") +
                  "+0 tap @MapScreen.TitleBar.TitleLabel\n";
        script +=
            "+300 tap @MapScreen.SideBar.TurnButton\n+300 wait @MessageBox 1000\n+100 " + take("question");
        script += "+0 tap @MessageBox.ButtonsFrame.NoButton\n+300 wait @MapScreen 1000\n";
        script += "+0 tap @MapScreen.SideBar.SideShrink\n";
        if (!map->InfoFrame())
            script += screen.width == screen.height ? "+100 tap @MapScreen.SideBar.SummaryBar.SummaryShrink\n"
                                                    : "+100 tap @MapScreen.SummaryBar.SummaryShrink\n";
        script += "+300 " + take("shut");
        std::string error;
        EXPECT_TRUE(game.Play(script, error)) << error;

        // The side open again (on the square screen the mini view lies below the field army, where
        // the shut summary leaves it room): a tap on the mini view's lower left quarter scrolls the
        // map there.
        ASSERT_TRUE(game.Play("0 tap @MapScreen.SideBar.SideExpand\n+300 wait @MapScreen 1000\n", error))
            << error;
        const Component* mini = map->FindChild("MiniMap");
        ASSERT_NE(mini, nullptr);
        const Rect area = mini->ScreenRect();
        ASSERT_FALSE(area.IsEmpty());
        const Point origin = map->View()->ScrollOrigin();
        states.push_back("mini");
        EXPECT_TRUE(game.Play("0 tap " + std::to_string(area.Left() + area.Width() / 4) + " " +
                                  std::to_string(area.Top() + area.Height() * 3 / 4) + "\n+300 " +
                                  shot("mini") +
                                  "+0 tap @MapScreen.SideBar.SideShrink\n+300 wait @MapScreen 1000\n",
                              error))
            << error;
        EXPECT_FALSE(map->View()->ScrollOrigin().Equals(origin)) << "the map scrolled";

        // The turn dialog over the map, as a turn start shows it.
        states.push_back("turn");
        EXPECT_TRUE(game.PlayDuring(
            "0 wait @TurnDialog 1000\n+100 " + shot("turn") + "+0 key 13\n",
            [&] { GameScreens::Current()->ShowTurnInfo(person, WorldText("TurnInfo")); }, error))
            << error;

        // Another player moves: the actions hidden, the status line waiting.
        map->ShowOtherTurn();
        map->SetStatus(WorldText("StatusPleaseWait"));
        EXPECT_TRUE(game.Play("0 wait @MapScreen 1000\n+100 " + take("other"), error)) << error;

        for (const std::string& state : states)
            EXPECT_EQ(GoldenPicture::Compare("map-screen-" + state + "-" + screen.name), "") << state;
    }
}
