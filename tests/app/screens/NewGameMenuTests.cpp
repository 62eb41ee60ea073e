// The new-game menu over the whole game: the last game's choices come back from the preferences,
// the start button waits for a game that can start, a hotseat game refuses one character on both
// sides, and a start writes every choice before the game begins.

#include "app/GameApplication.h"
#include "app/NewGameChoice.h"
#include "app/cards/CharacterCard.h"
#include "app/cards/CharacterRollout.h"
#include "app/cards/MapCard.h"
#include "app/cards/MapRollout.h"
#include "app/controls/ListRollout.h"
#include "app/controls/NumberControl.h"
#include "app/controls/Rollout.h"
#include "app/screens/CharacterSelection.h"
#include "app/screens/MainScreen.h"
#include "app/screens/MapSelection.h"
#include "app/screens/NewGameMenu.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"
#include "tests/app/support/GameHarness.h"
#include "ui/app/Application.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ListItem.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollFrame.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/rules/World.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Preferences = std::vector<std::pair<const char*, const char*>>;

// The key of the game's preferences in the registry.
constexpr char Key[] = "HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud";

// The game started as far as the game to play, the preferences set, then the start screen opened.
class NewGameMenuTest : public ::testing::Test
{
protected:
    // `damaged`: texts stored as the registry holds a text, but without its ending NUL.
    void Open(const Preferences& preferences, const Preferences& integers = {},
              const Preferences& damaged = {})
    {
        GameHarness::Setup setup;
        setup.options.startGame = false;
        setup.width = width;
        setup.height = height;
        game = std::make_unique<GameHarness>(setup);
        ASSERT_TRUE(game->IsRunning()) << game->Failure();
        Settings* settings = Settings::Current();
        ASSERT_NE(settings, nullptr);
        for (const auto& [name, value] : preferences)
            settings->SetString(name, value);
        for (const auto& [name, value] : integers)
            settings->SetInteger(name, std::stoi(value));
        for (const auto& [name, value] : damaged)
        {
            const std::vector<BYTE> bytes = Unterminated(value);
            ASSERT_TRUE(game->Backend().Registry()->Set(Key, name, REG_SZ, bytes.data(), bytes.size()));
        }
        game->Game().OpenMainScreen();
        screen = MainScreen::Current();
        ASSERT_NE(screen, nullptr);
        menu = screen->GetNewGameMenu();
        ASSERT_NE(menu, nullptr);
        screen->ShowNewGameMenu();
    }

    static std::string Preference(const char* name)
    {
        String value;
        Settings::Current()->GetString(value, name, "");
        return value.CStr() ? value.CStr() : "";
    }

    // The text as UTF-16 bytes, as the registry stores a text, without the NUL that ends it.
    static std::vector<BYTE> Unterminated(const std::string& text)
    {
        std::vector<BYTE> bytes;
        for (char c : text)
            bytes.insert(bytes.end(), {static_cast<BYTE>(c), 0});
        return bytes;
    }

    static Character* Find(const char* name) { return World::Current()->FindCharacter(name); }

    // The device's screen.
    i16 width = 240;
    i16 height = 320;
    std::unique_ptr<GameHarness> game;
    MainScreen* screen = nullptr;
    NewGameMenu* menu = nullptr;
};
} // namespace

TEST_F(NewGameMenuTest, TheLastGamesChoicesComeBack)
{
    Open({{"GameType", "Hotseat"},
          {"Character", "Corvel.Odile"},
          {"Player1", "Corvel.Ysolde"},
          {"Player2", "Brannock.Dunmor"},
          {"Map", "Fenreach"},
          {"Difficulty", "Lord"}},
         {{"PlayersNumber", "99"}, {"RandomResources", "1"}});
    EXPECT_EQ(menu->GameType(), 1u);
    EXPECT_STREQ(menu->GameTypeList()->SelectedName(), "Hotseat");
    EXPECT_FALSE(menu->CharacterChoice()->IsVisible());
    EXPECT_TRUE(menu->Player1()->IsVisible());
    EXPECT_EQ(menu->CharacterChoice()->GetCharacter(), Find("Corvel.Odile"));
    EXPECT_EQ(menu->Player1()->GetCharacter(), Find("Corvel.Ysolde"));
    EXPECT_EQ(menu->Player2()->GetCharacter(), Find("Brannock.Dunmor"));
    ASSERT_NE(menu->MapChoice()->GetMap(), nullptr);
    EXPECT_STREQ(menu->MapChoice()->GetMap()->GetId().CStr(), "Fenreach");
    EXPECT_TRUE(menu->MapControls()->IsVisible());
    EXPECT_TRUE(menu->RandomCheck()->IsChecked());
    EXPECT_EQ(menu->PlayersNumber()->Value(), 4) << "kept to the map's players";
    EXPECT_STREQ(menu->DifficultyList()->SelectedName(), "Lord");
    EXPECT_TRUE(menu->StartButton()->IsEnabled());
}

// The world's style gives the menu's lists their looks: every choice is an item one can see and tap.
TEST_F(NewGameMenuTest, TheListsShowTheirChoices)
{
    Open({});
    for (ListRollout* rollout : {menu->GameTypeList(), menu->DifficultyList()})
    {
        ASSERT_NE(rollout->GetListBox(), nullptr);
        const ListBox& list = *rollout->GetListBox();
        ASSERT_GT(list.ItemCount(), 1u);
        for (u16 i = 0; i < list.ItemCount(); ++i)
            EXPECT_GT(list.Items().At(i)->Extent().height, 0) << list.Items().At(i)->Name();
    }
}

TEST_F(NewGameMenuTest, NamesTheWorldDoesNotHoldLeaveTheCardsEmpty)
{
    Open({{"Character", "Nowhere.Nobody"}, {"Map", "Atlantis"}, {"Difficulty", "CPU"}});
    EXPECT_EQ(menu->GameType(), 0u);
    EXPECT_EQ(menu->CharacterChoice()->GetCharacter(), nullptr);
    EXPECT_EQ(menu->MapChoice()->GetMap(), nullptr);
    EXPECT_FALSE(menu->MapControls()->IsVisible());
    EXPECT_EQ(menu->DifficultyList()->SelectedName(), nullptr) << "no item for the computer's level";
    EXPECT_FALSE(menu->StartButton()->IsEnabled());
}

// Every choice left unchosen says so in its summary, as the character and the map say "No ...
// chosen": a remembered game type or difficulty the list does not offer leaves no empty "Game:" or
// "Difficulty:".
TEST_F(NewGameMenuTest, EveryUnchosenChoiceSaysSo)
{
    Open({{"GameType", "Triple"},
          {"Character", "Nowhere.Nobody"},
          {"Map", "Atlantis"},
          {"Difficulty", "Emperor"}});
    ASSERT_EQ(menu->DifficultyList()->SelectedName(), nullptr);
    ASSERT_EQ(menu->GameTypeList()->SelectedName(), nullptr);
    for (const Rollout* rollout : std::initializer_list<const Rollout*>{
             menu->GameTypeList(), menu->CharacterChoice(), menu->MapChoice(), menu->DifficultyList()})
    {
        const char* summary = rollout->SummaryLabel()->GetCaption();
        EXPECT_EQ(std::string(summary ? summary : "").rfind("No ", 0), 0u)
            << rollout->Name() << ": \"" << (summary ? summary : "") << "\"";
    }
    ListBox& difficulties = *menu->DifficultyList()->GetListBox();
    difficulties.Select(difficulties.Items().At(1));
    EXPECT_STREQ(menu->DifficultyList()->SummaryLabel()->GetCaption(),
                 difficulties.Items().At(1)->GetCaption());
}

// The menu and a new game started from the command line (--new-game, which reads the same
// preferences) refuse the same choices: where a name is not one to play (a game type, map, lord or
// difficulty the game lacks, a number stored in its place, or a text stored without its ending NUL,
// which reads as no text at all), the menu leaves that choice unchosen and its start disabled,
// --new-game starts nothing, and the preference stays as it was.
TEST_F(NewGameMenuTest, TheMenuAndTheCommandLineRefuseTheSamePreferences)
{
    const Preferences good = {{"GameType", "Single"},       {"Character", "Corvel.Ysolde"},
                              {"Player1", "Corvel.Ysolde"}, {"Player2", "Brannock.Dunmor"},
                              {"Map", "Fenreach"},          {"Difficulty", "Lord"}};
    const struct
    {
        const char* what;
        Preferences changed;
        bool playable;
        // Preferences stored as numbers in place of their texts.
        Preferences numbers = {};
        // Preferences stored as texts without their ending NUL.
        Preferences damaged = {};
    } cases[] = {
        {"every choice playable", {}, true},
        {"hotseat, two characters", {{"GameType", "Hotseat"}}, true},
        {"a difficulty the world lacks", {{"Difficulty", "Emperor"}}, false},
        {"the computers' own difficulty", {{"Difficulty", "CPU"}}, false},
        {"a map the world lacks", {{"Map", "Atlantis"}}, false},
        {"a character the world lacks", {{"Character", "Nowhere.Nobody"}}, false},
        {"hotseat, a second player the world lacks",
         {{"GameType", "Hotseat"}, {"Player2", "Nowhere.Nobody"}},
         false},
        {"hotseat, one character on both sides",
         {{"GameType", "Hotseat"}, {"Player2", "Corvel.Ysolde"}},
         false},
        {"a game type the game lacks", {{"GameType", "Triple"}}, false},
        {"the game type as a number", {}, false, {{"GameType", "1"}}},
        {"the map as a number", {}, false, {{"Map", "1"}}},
        {"the character as a number", {}, false, {{"Character", "0"}}},
        {"hotseat, the second player as a number", {{"GameType", "Hotseat"}}, false, {{"Player2", "2"}}},
        {"the difficulty as a number", {}, false, {{"Difficulty", "1"}}},
        // Names the world holds, which must not be read past their damage.
        {"the character without its NUL", {}, false, {}, {{"Character", "Wendmere.Nim"}}},
        {"the map without its NUL", {}, false, {}, {{"Map", "Fenreach"}}},
        {"the game type without its NUL", {}, false, {}, {{"GameType", "Single"}}},
        {"hotseat, the second player without its NUL",
         {{"GameType", "Hotseat"}},
         false,
         {},
         {{"Player2", "Brannock.Dunmor"}}},
        {"the difficulty without its NUL", {}, false, {}, {{"Difficulty", "Lord"}}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        Preferences preferences;
        for (auto preference : good)
        {
            for (const auto& [name, value] : test.changed)
                if (std::string(preference.first) == name)
                    preference.second = value;
            bool stored = false;
            for (const Preferences* other : {&test.numbers, &test.damaged})
                for (const auto& [name, value] : *other)
                    stored = stored || std::string(preference.first) == name;
            if (!stored)
                preferences.push_back(preference);
        }
        Open(preferences, test.numbers, test.damaged);
        EXPECT_EQ(menu->StartButton()->IsEnabled(), test.playable) << test.what;
        NewGameChoice choice;
        EXPECT_EQ(choice.Read(*World::Current(), Settings::Current()), test.playable)
            << test.what << ": " << choice.Why();
        if (!test.playable)
        {
            EXPECT_FALSE(game->Game().StartNewGame()) << "--new-game";
            EXPECT_EQ(Session::Current(), nullptr);
        }
        for (const auto& [name, value] : preferences)
            EXPECT_EQ(Preference(name), value) << test.what << ": the menu keeps " << name;
        for (const auto& [name, value] : test.numbers)
            EXPECT_EQ(Settings::Current()->GetInteger(name, -1), std::stoi(value))
                << "the menu keeps " << name;
        for (const auto& [name, value] : test.damaged)
        {
            EXPECT_NE(std::string(choice.Why()).find(std::string("\"") + name + "\" is damaged"),
                      std::string::npos)
                << choice.Why();
            const RegistryFile::Value* kept = game->Backend().Registry()->Find(Key, name);
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->data, Unterminated(value)) << "the menu keeps " << name;
        }
        screen = nullptr;
        menu = nullptr;
        game.reset();
    }
}

// The start button: a map, a difficulty the world resolves and the character, or two different
// characters for a hotseat game.
TEST_F(NewGameMenuTest, TheStartButtonWaitsForAGameThatCanStart)
{
    Open({});
    World& world = *World::Current();
    Map* fenreach = world.FindMap("Fenreach");
    Character* ysolde = Find("Corvel.Ysolde");
    Character* dunmor = Find("Brannock.Dunmor");
    struct Case
    {
        const char* what;
        const char* type;
        Character* single;
        Character* first;
        Character* second;
        Map* map;
        bool enabled;
    };
    const Case cases[] = {
        {"single, all chosen", "Single", ysolde, nullptr, nullptr, fenreach, true},
        {"single, no map", "Single", ysolde, nullptr, nullptr, nullptr, false},
        {"single, no character", "Single", nullptr, ysolde, dunmor, fenreach, false},
        {"hotseat, two characters", "Hotseat", nullptr, ysolde, dunmor, fenreach, true},
        {"hotseat, one missing", "Hotseat", ysolde, ysolde, nullptr, fenreach, false},
        {"hotseat, the same twice", "Hotseat", nullptr, ysolde, ysolde, fenreach, false},
    };
    for (const Case& c : cases)
    {
        menu->GameTypeList()->SelectByName(c.type);
        EXPECT_EQ(menu->GameType(), std::string(c.type) == "Hotseat" ? 1u : 0u) << c.what;
        menu->CharacterChoice()->SetCharacter(c.single);
        menu->Player1()->SetCharacter(c.first);
        menu->Player2()->SetCharacter(c.second);
        menu->MapChoice()->SetMap(c.map);
        EXPECT_EQ(menu->StartButton()->IsEnabled(), c.enabled) << c.what;
    }
}

// In a hotseat game the selection refuses, for either player's card, the other player's character.
TEST_F(NewGameMenuTest, OneCharacterCannotPlayBothSides)
{
    Open({{"GameType", "Hotseat"}, {"Player1", "Corvel.Ysolde"}, {"Map", "Fenreach"}});
    Character* ysolde = Find("Corvel.Ysolde");
    CharacterSelection* selection = screen->GetCharacterSelection();
    ASSERT_NE(selection, nullptr);
    ASSERT_FALSE(selection->Cards().IsEmpty());
    CharacterCard* ysoldeCard = nullptr;
    for (CharacterCard* card : selection->Cards())
        if (card->GetCharacter() == ysolde)
            ysoldeCard = card;
    ASSERT_NE(ysoldeCard, nullptr);

    screen->SelectCharacter(menu->Player2()->Card());
    EXPECT_FALSE(menu->CanSelect(ysolde));
    EXPECT_FALSE(ysoldeCard->IsEnabled()) << "the first player's character shows taken";
    EXPECT_TRUE(ysoldeCard->IsTaken());
    for (CharacterCard* card : selection->Cards())
        EXPECT_TRUE(card == ysoldeCard || card->IsEnabled()) << card->Name();
    selection->SelectCharacter(static_cast<Component*>(ysoldeCard));
    EXPECT_EQ(menu->Player2()->GetCharacter(), nullptr);
    EXPECT_EQ(screen->CurrentFrame(), selection) << "a refused choice stays on the selection";

    screen->SelectCharacter(menu->Player1()->Card());
    EXPECT_TRUE(menu->CanSelect(ysolde));
    EXPECT_TRUE(ysoldeCard->IsEnabled()) << "free again for the first player's own card";
    EXPECT_FALSE(ysoldeCard->IsTaken());
    screen->SelectCharacter(menu->CharacterChoice()->Card());
    EXPECT_FALSE(menu->CanSelect(ysolde)) << "a hotseat game chooses only for the players";

    menu->GameTypeList()->SelectByName("Single");
    EXPECT_TRUE(menu->CanSelect(ysolde));
    selection->SelectCharacter(static_cast<Component*>(ysoldeCard));
    EXPECT_EQ(menu->CharacterChoice()->GetCharacter(), ysolde);
    EXPECT_EQ(screen->CurrentFrame(), menu) << "the choice leads back to the menu";
}

// The map selection offers every map of the world; a chosen map fills the menu's card, its
// players and its controls.
TEST_F(NewGameMenuTest, AChosenMapFillsTheMenu)
{
    Open({});
    MapSelection* selection = screen->GetMapSelection();
    ASSERT_NE(selection, nullptr);
    ASSERT_EQ(selection->Cards().Count(), World::Current()->GetMaps().Count());
    EXPECT_TRUE(selection->MapList()->IsExpanded());
    screen->SelectMap(menu->MapChoice()->Card());
    EXPECT_EQ(screen->CurrentFrame(), selection);
    MapCard* sixfold = nullptr;
    for (MapCard* card : selection->Cards())
        if (card->GetMap() == World::Current()->FindMap("Sixfold"))
            sixfold = card;
    ASSERT_NE(sixfold, nullptr);
    selection->SelectMap(static_cast<Component*>(sixfold));
    EXPECT_EQ(menu->MapChoice()->GetMap(), World::Current()->FindMap("Sixfold"));
    EXPECT_EQ(menu->PlayersNumber()->Value(), 6);
    EXPECT_EQ(menu->PlayersNumber()->Max(), 6);
    EXPECT_TRUE(menu->MapControls()->IsVisible());
    EXPECT_EQ(screen->CurrentFrame(), menu);
}

// A start writes every choice, counts the game and starts it; hotseat games count too.
TEST_F(NewGameMenuTest, AStartWritesEveryChoiceBeforeTheGameBegins)
{
    Open({{"Map", "Fenreach"}, {"Character", "Corvel.Ysolde"}, {"Difficulty", "Warlord"}},
         {{"PlayedGames", "4"}});
    menu->RandomCheck()->SetChecked(true);
    menu->PlayersNumber()->SetValue(3);
    ASSERT_TRUE(menu->StartButton()->IsEnabled());
    menu->StartNewGame();
    ASSERT_NE(Session::Current(), nullptr) << game->Game().Refusal();
    EXPECT_EQ(Preference("GameType"), "Single");
    EXPECT_EQ(Preference("Map"), "Fenreach");
    EXPECT_EQ(Preference("Character"), "Corvel.Ysolde");
    EXPECT_EQ(Preference("Difficulty"), "Warlord");
    EXPECT_TRUE(Settings::Current()->GetBoolean("RandomResources", false));
    EXPECT_EQ(Settings::Current()->GetInteger("PlayersNumber", 0), 3);
    EXPECT_EQ(Settings::Current()->GetInteger("PlayedGames", 0), 5);
    EXPECT_EQ(MainScreen::Current(), nullptr) << "the start screen was released";
}

// A hotseat start writes both players and counts the game as a single one does; a count already at
// the largest number (a damaged registry) starts again from none rather than overflowing.
TEST_F(NewGameMenuTest, AHotseatStartWritesBothPlayersAndCountsTheGame)
{
    Open({{"GameType", "Hotseat"},
          {"Player1", "Corvel.Ysolde"},
          {"Player2", "Brannock.Dunmor"},
          {"Map", "Fenreach"},
          {"Difficulty", "Squire"}},
         {{"PlayedGames", "2147483647"}});
    ASSERT_TRUE(menu->StartButton()->IsEnabled());
    menu->StartNewGame();
    ASSERT_NE(Session::Current(), nullptr) << game->Game().Refusal();
    EXPECT_EQ(Preference("GameType"), "Hotseat");
    EXPECT_EQ(Preference("Player1"), "Corvel.Ysolde");
    EXPECT_EQ(Preference("Player2"), "Brannock.Dunmor");
    EXPECT_EQ(Settings::Current()->GetInteger("PlayedGames", -1), 0);
}

// With every rollout open the menu's content is taller than its view and its scroll bar shows; the
// number of players, below the map's row, lies left of the bar, its arrows whole, on every screen
// (the fit check lets a scroll frame's children pass its edges, so it would not see them under the
// bar).
TEST_F(NewGameMenuTest, ThePlayersArrowsLieLeftOfTheScrollBar)
{
    const i16 screens[][2] = {{240, 320}, {320, 240}, {240, 240}, {480, 640}, {640, 480}};
    for (const auto& size : screens)
    {
        SCOPED_TRACE(std::to_string(size[0]) + "x" + std::to_string(size[1]));
        width = size[0];
        height = size[1];
        Open({{"Map", "Fenreach"}});
        ScrollFrame* content = menu->GetScrollFrame();
        ASSERT_NE(content, nullptr);
        for (const char* name : {"GameType", "Difficulty", "Character", "Map"})
            if (auto* rollout = dynamic_cast<Rollout*>(content->FindChild(name)))
                rollout->Expand();
        game->App().Update();
        // To the content's end, where the players are.
        for (int step = 0; step < 400; ++step)
            content->ScrollForward();
        game->App().Update();
        const ScrollBar* bar = content->GetScrollBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_TRUE(bar->IsVisible(true));
        NumberControl* players = menu->PlayersNumber();
        ASSERT_NE(players, nullptr);
        ASSERT_TRUE(players->IsVisible(true));
        EXPECT_LT(players->ScreenRect().Right(), bar->ScreenRect().Left());
        game.reset();
    }
}
