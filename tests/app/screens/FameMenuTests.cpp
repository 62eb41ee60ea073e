// The hall of fame's page of the start screen over the whole game: rebuilt at every showing, a
// rollout per level with results, unshaded cards that take no taps, results whose character or map
// the world no longer has, and the victory page leading to the new result, highlighted alone.

#include "app/GameApplication.h"
#include "app/cards/FameCard.h"
#include "app/cards/FameRollout.h"
#include "app/screens/FameMenu.h"
#include "app/screens/MainScreen.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/app/Application.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/records/WorldText.h"
#include "world/rules/World.h"
#include "world/session/HallOfFame.h"
#include "world/session/ScoreEntry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
GameHarness::Setup FameSetup(i16 width = 240, i16 height = 320)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    return setup;
}

// A result of the world's character and map at the level, added to the hall of fame.
ScoreEntry* AddResult(const char* character, const char* level, u32 score, u16 turns)
{
    World& world = *World::Current();
    return HallOfFame::Current()->Add(new ScoreEntry(
        world.FindCharacter(character), world.FindDifficulty(level), world.GetMaps().At(0), score, turns));
}

// A result as a hall-of-fame file of another world's version would give it: names that no longer
// resolve, at a level that does.
ScoreEntry* AddStrayResult(const char* level, u32 score)
{
    MemoryStream stream;
    stream.WriteText("Drowned.Merrow");
    stream.WriteText(level);
    stream.WriteText("Sunken");
    stream.WriteU32(score);
    stream.WriteU16(12);
    stream.Seek(0, 0);
    auto* entry = new ScoreEntry();
    entry->Read(stream);
    return HallOfFame::Current()->Add(entry);
}

FameMenu* ShowFame(MainScreen& screen)
{
    screen.ShowMainMenu();
    screen.ShowFameMenu();
    return screen.GetFameMenu();
}

std::vector<std::string> Captions(const FameRollout& rollout)
{
    std::vector<std::string> names;
    for (const FameCard* card : rollout.Cards())
        names.emplace_back(card->GetCaption() ? card->GetCaption() : "");
    return names;
}
} // namespace

// An empty hall shows no rollout; one level's results give one open rollout; two levels two closed
// ones, in the world's order, their cards in the hall's order; showing again gives the same, not
// more. The cards take no taps and are not shaded.
TEST(FameMenuTest, TheMenuIsRebuiltAtEveryShowing)
{
    GameHarness game(FameSetup());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    MainScreen* screen = MainScreen::Current();
    ASSERT_NE(screen, nullptr);
    FameMenu* menu = ShowFame(*screen);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->RolloutCount(), 0);

    AddResult("Ysolde", "Lord", 400, 30);
    AddResult("Odile", "Lord", 900, 20);
    menu = ShowFame(*screen);
    ASSERT_EQ(menu->RolloutCount(), 1);
    EXPECT_TRUE(menu->RolloutAt(0)->IsExpanded()) << "the only rollout opens";

    AddResult("Tavish", "Squire", 100, 50);
    for (int showing = 0; showing < 2; ++showing)
    {
        SCOPED_TRACE(showing);
        menu = ShowFame(*screen);
        ASSERT_EQ(menu->RolloutCount(), 2);
        const FameRollout& squire = *menu->RolloutAt(0);
        const FameRollout& lord = *menu->RolloutAt(1);
        EXPECT_STREQ(squire.GetCaption(), World::Current()->FindDifficulty("Squire")->GetName().CStr());
        EXPECT_FALSE(squire.IsExpanded());
        EXPECT_FALSE(lord.IsExpanded());
        EXPECT_EQ(Captions(lord), (std::vector<std::string>{
                                      "Odile Sarn", World::Current()->FindCharacter("Ysolde")->GetName()}));
        EXPECT_EQ(lord.ContentFrame()->ChildCount(), 2);
        for (const FameRollout* rollout : {&squire, &lord})
            for (const FameCard* card : rollout->Cards())
            {
                EXPECT_FALSE(card->IsEnabled());
                EXPECT_EQ(card->Picture()->Filter(), nullptr) << "not shaded";
            }
    }
    const FameCard& best = *menu->RolloutAt(1)->Cards().At(0);
    EXPECT_STREQ(best.ScoreLabel()->ShownText(), "900 points");
    EXPECT_STREQ(best.TurnsLabel()->ShownText(), "in 20 turns");
    EXPECT_STREQ(best.MapLabel()->ShownText(), World::Current()->GetMaps().At(0)->GetName().CStr());
}

// A result whose character and map the world no longer has shows the names it was stored with and
// the world's default picture.
TEST(FameMenuTest, AStrayResultShowsItsStoredNames)
{
    GameHarness game(FameSetup());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    MainScreen* screen = MainScreen::Current();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(AddStrayResult("Warlord", 4000000000u), nullptr);
    FameMenu* menu = ShowFame(*screen);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->RolloutCount(), 1);
    const FameCard& card = *menu->RolloutAt(0)->Cards().At(0);
    EXPECT_STREQ(card.GetCaption(), "Drowned.Merrow");
    EXPECT_STREQ(card.MapLabel()->ShownText(), "Sunken");
    EXPECT_STREQ(card.ScoreLabel()->ShownText(), "4000000000 points") << "the whole u32";
    EXPECT_EQ(card.Picture()->Picture(), WorldPicture("ShadowCharacter"));
}

// After a victory the first tap on the victory page opens the hall of fame on the new result's
// level and highlights exactly its card; an entry of a level without rollout changes nothing.
TEST(FameMenuTest, TheVictoryPageLeadsToTheNewResult)
{
    GameHarness game(FameSetup());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    MainScreen* screen = MainScreen::Current();
    ASSERT_NE(screen, nullptr);
    AddResult("Tavish", "Squire", 100, 50);
    AddResult("Ysolde", "Lord", 400, 30);
    ScoreEntry* entry = AddResult("Odile", "Lord", 400, 30);
    ASSERT_NE(entry, nullptr);
    screen->ShowFrame(screen->FindPage("VictoryFrame"));
    screen->SetPendingFame(entry);
    std::string error;
    ASSERT_TRUE(game.Play("+0 tap 120 300\n+400 wait @MainScreen 100\n", error)) << error;
    FameMenu* menu = screen->GetFameMenu();
    ASSERT_EQ(screen->CurrentFrame(), menu);
    EXPECT_EQ(screen->PendingFame(), nullptr);
    ASSERT_EQ(menu->RolloutCount(), 2);
    EXPECT_FALSE(menu->RolloutAt(0)->IsExpanded());
    const FameRollout& lord = *menu->RolloutAt(1);
    EXPECT_TRUE(lord.IsExpanded());
    int highlighted = 0;
    for (const FameCard* card : lord.Cards())
        if (card->IsHighlighted())
        {
            ++highlighted;
            EXPECT_EQ(&card->Entry(), entry);
        }
    EXPECT_EQ(highlighted, 1) << "exactly the new entry, though another has the same score";

    ScoreEntry stray(nullptr, World::Current()->FindDifficulty("Warlord"), nullptr, 1, 1);
    menu->ShowEntry(stray);
    EXPECT_FALSE(menu->RolloutAt(0)->IsExpanded());
}

// Golden pictures of the hall of fame with a highlighted result on the small, the large and the
// square screen.
TEST(FameMenuTest, TheHallOfFameLooksAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {480, 640}, {240, 240}};
    for (const auto& size : screens)
    {
        const std::string name = "fame-menu-" + std::to_string(size[0]) + "x" + std::to_string(size[1]);
        SCOPED_TRACE(name);
        GameHarness game(FameSetup(size[0], size[1]));
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        MainScreen* screen = MainScreen::Current();
        ASSERT_NE(screen, nullptr);
        AddResult("Tavish", "Squire", 120, 44);
        AddResult("Ysolde", "Lord", 640, 31);
        ScoreEntry* entry = AddResult("Odile", "Lord", 910, 27);
        screen->ShowFrame(screen->FindPage("VictoryFrame"));
        screen->SetPendingFame(entry);
        std::string error;
        const std::string script = "+0 tap " + std::to_string(size[0] / 2) + " " +
                                   std::to_string(size[1] - 20) + "\n+400 wait @MainScreen 100\n+100 shot " +
                                   GoldenPicture::ShotPath(name) + "\n";
        EXPECT_TRUE(game.Play(script, error)) << error;
        EXPECT_EQ(GoldenPicture::Compare(name), "");
    }
}
