// The start screen end to end: both programs at the four screens (240x320, 320x240 the landscape
// device, 240x240 and 480x640), each in a program folder and a config folder of its own
// (WholeGameDriver), play two games from the start screen:
//
// 1. A single game: the new-game menu, Ferra Oakhand chosen from the character selection and
//    Fenreach from the map selection, started; the first map screen; an attack on the free
//    neighbour Ingdale shown on the battle screen (the quick battle is not the person's option),
//    started there, its victory, and the map screen back, which the computers' turns follow up to
//    the person's second turn.
// 2. With the save put aside, the start screen again: the new-game menu shows the last game's
//    choices; a hotseat game where the second player may not take the first one's character (the
//    refused tap leaves the character selection as it was), then another one, started to the
//    first turn.
//
// After each game the registry holds what the menu wrote, "PlayedGames" counts the games, and the
// save exists. The pictures equal their goldens (one set per screen: marchfeud-ce3 draws the same
// pictures as marchfeud, on the 480-wide screen at its half-size surface).

#include "tests/e2e/support/PlayOutputs.h"
#include "tests/e2e/support/WholeGameDriver.h"
#include "tests/media/support/GoldenPicture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{
// The longest the computers' turns between two of the person's may take, in the run's own time.
constexpr int Rounds = 120000;

const std::string Menu = "MainScreen.NewGameMenu.ScrollFrame.";
const std::string Selection = "MainScreen.CharacterSelection.ScrollFrame.";

struct Screen
{
    const char* name;
    const char* size;
    std::vector<std::string> options;
    // The map screen's row of land buttons.
    const char* buttons;
    // The screen the start screen's pictures are drawn for: the start screen stands upright on the
    // landscape device.
    const char* upright;
};

const Screen Screens[] = {
    {"240x320", "240x320", {}, "MapScreen.SummaryBar.ButtonsFrame.", "240x320"},
    {"320x240", "320x240", {}, "MapScreen.SummaryBar.ButtonsFrame.", "240x320"},
    {"240x240", "240x240", {}, "MapScreen.SideBar.SummaryBar.ButtonsFrame.", "240x240"},
    {"480x640", "480x640", {}, "MapScreen.SummaryBar.ButtonsFrame.", "480x640"},
};

// The registry's values of the game's key by name: texts as text, numbers in decimal.
std::map<std::string, std::string> Preferences(const std::string& registry)
{
    std::map<std::string, std::string> values;
    const std::string key = "HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud\t";
    size_t begin = 0;
    for (size_t end; (end = registry.find('\n', begin)) != std::string::npos; begin = end + 1)
    {
        const std::string line = registry.substr(begin, end - begin);
        if (line.compare(0, key.size(), key) != 0)
            continue;
        const size_t nameEnd = line.find('\t', key.size());
        const size_t typeEnd = nameEnd == std::string::npos ? nameEnd : line.find('\t', nameEnd + 1);
        if (typeEnd == std::string::npos)
            continue;
        const std::string type = line.substr(nameEnd + 1, typeEnd - nameEnd - 1);
        std::vector<unsigned> bytes;
        for (size_t at = typeEnd + 1; at + 1 < line.size(); at += 2)
            bytes.push_back(static_cast<unsigned>(std::stoul(line.substr(at, 2), nullptr, 16)));
        std::string value;
        if (type == "1")
            for (size_t i = 0; i + 1 < bytes.size() && bytes[i] != 0; i += 2)
                value += static_cast<char>(bytes[i]);
        else if (type == "4" && bytes.size() == 4)
            value = std::to_string(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24);
        values[line.substr(key.size(), nameEnd - key.size())] = value;
    }
    return values;
}

// The character card of the new-game menu's rollout chosen from the character selection: the
// nation's rollout opened unless `open`, the character tapped. The rollout is opened and closed
// around it.
void ChooseCharacter(TurnScript& script, const std::string& rollout, const std::string& nation,
                     const std::string& character, bool open)
{
    script.Tap(Menu + rollout + ".CaptionFrame").Tap(Menu + rollout + ".ContentFrame.Card");
    if (!open)
        script.Tap(Selection + nation + ".CaptionFrame");
    script.Tap(Selection + nation + ".ContentFrame." + character).Tap(Menu + rollout + ".CaptionFrame");
}

// The single game of the file's top, to the person's second turn.
TurnScript SingleGame(WholeGameDriver& driver, const Screen& screen)
{
    TurnScript script = driver.Blank();
    script.Wait("MainScreen", 5000, 0).Shot("start").Tap("MainScreen.MainMenu.Buttons.NewGameButton");
    ChooseCharacter(script, "Character", "Brannock", "Ferra", false);
    script.Tap(Menu + "Map.CaptionFrame")
        .Tap(Menu + "Map.ContentFrame.Card")
        .Tap("MainScreen.MapSelection.ScrollFrame.MapList.ContentFrame.Fenreach")
        .Tap(Menu + "Map.CaptionFrame")
        .Shot("single")
        .Tap("MainScreen.NewGameMenu.FooterFrame.StartButton")
        .Wait("TurnDialog", 10000)
        .Key(13)
        .Wait("MapScreen", 2000)
        .Shot("map")
        .Tap("land:Ingdale")
        .Tap(std::string(screen.buttons) + "AttackButton")
        .Wait("AttackDialog", 3000)
        .Tap("AttackDialog.BottomFrame.ButtonsFrame.AcceptButton")
        .Wait("BattleScreen", 5000)
        .Tap("BattleScreen.ButtonsFrame.StartButton")
        .Shot("battle", 3000)
        .Wait("VictoryDialog", Rounds)
        .Shot("result")
        .Key(13)
        .Wait("MapScreen", 3000)
        .Wait("TurnDialog", Rounds)
        .Key(13)
        .Wait("ReportDialog", 3000)
        .Key(27)
        .Wait("MapScreen", 3000)
        .Shot("second-turn")
        .Close();
    return script;
}

// The hotseat game of the file's top, to its first turn.
TurnScript HotseatGame(WholeGameDriver& driver)
{
    TurnScript script = driver.Blank();
    script.Wait("MainScreen", 5000, 0).Tap("MainScreen.MainMenu.Buttons.NewGameButton").Shot("restored");
    script.Tap(Menu + "GameType.CaptionFrame")
        .Tap(Menu + "GameType.ContentFrame.ListBox.*.Hotseat")
        .Tap(Menu + "GameType.CaptionFrame");
    ChooseCharacter(script, "Player1", "Corvel", "Mattock", false);
    // Player 2 may not be Mattock Greave too: his card shows taken.
    script.Tap(Menu + "Player2.CaptionFrame")
        .Tap(Menu + "Player2.ContentFrame.Card")
        .Shot("refused")
        .Tap(Selection + "Corvel.ContentFrame.Odile")
        .Tap(Menu + "Player2.CaptionFrame")
        .Shot("hotseat")
        .Tap("MainScreen.NewGameMenu.FooterFrame.StartButton")
        .Wait("TurnDialog", 10000)
        .Shot("hotseat-turn")
        .Key(13)
        .Wait("MapScreen", 2000)
        .Close();
    return script;
}

// The pictures of a run of `program`, each against its golden "front-NAME-SCREEN" (the two
// programs' tests run side by side, each with shot files of its own).
void ExpectGoldens(const PlayOutputs::Files& outputs, int run, const std::vector<std::string>& names,
                   const std::string& screen, const std::string& program)
{
    for (const std::string& name : names)
    {
        const auto shot = outputs.find("shots/run-" + std::to_string(run) + "-" + name + ".png");
        if (shot == outputs.end())
        {
            ADD_FAILURE() << "no picture " << name;
            continue;
        }
        const std::string golden = "front-" + name + "-" + screen;
        {
            std::ofstream(GoldenPicture::ShotPath(golden, program), std::ios::binary) << shot->second;
        }
        EXPECT_EQ(GoldenPicture::Compare(golden, program), "") << golden;
    }
}

void Play(const std::string& program, const Screen& screen)
{
    WholeGameDriver driver(program, screen.size, screen.options);
    std::string error;

    ASSERT_TRUE(driver.Run(SingleGame(driver, screen), error)) << error;
    WholeGameLog log = driver.LastLog();
    EXPECT_TRUE(log.Has("form shown BattleScreen"));
    EXPECT_EQ(log.Count("form shown MapScreen"), 2) << "the map screen back after the battle";
    const WholeGameLog::TurnState second = log.LastStart("Ferra Oakhand");
    EXPECT_EQ(second.turn, 2);
    const WholeGameLog::LandState* taken = second.Land("Ingdale");
    EXPECT_EQ(taken ? taken->owner : "", "Ferra Oakhand") << "the battle won the land";
    std::map<std::string, std::string> preferences = Preferences(driver.Registry());
    const std::map<std::string, std::string> single = {
        {"GameType", "Single"},   {"Map", "Fenreach"},      {"Character", "Brannock.Ferra"},
        {"Difficulty", "Squire"}, {"RandomResources", "0"}, {"PlayersNumber", "4"},
        {"PlayedGames", "1"},
    };
    for (const auto& [name, value] : single)
        EXPECT_EQ(preferences[name], value) << name;
    EXPECT_TRUE(std::filesystem::exists(driver.Folder() / "Thornmarch.sav"));

    std::filesystem::remove(driver.Folder() / "Thornmarch.sav");
    std::filesystem::remove(driver.Folder() / "Thornmarch.und");
    ASSERT_TRUE(driver.Run(HotseatGame(driver), error)) << error;
    log = driver.LastLog();
    const std::vector<std::string> players = log.Players();
    ASSERT_GE(players.size(), 2u);
    EXPECT_EQ(players[0], "Mattock Greave");
    EXPECT_EQ(players[1], "Odile Sarn");
    preferences = Preferences(driver.Registry());
    const std::map<std::string, std::string> hotseat = {
        {"GameType", "Hotseat"},       {"Map", "Fenreach"},         {"Character", "Brannock.Ferra"},
        {"Player1", "Corvel.Mattock"}, {"Player2", "Corvel.Odile"}, {"Difficulty", "Squire"},
        {"PlayedGames", "2"},
    };
    for (const auto& [name, value] : hotseat)
        EXPECT_EQ(preferences[name], value) << name;
    EXPECT_TRUE(std::filesystem::exists(driver.Folder() / "Thornmarch.sav"));

    const PlayOutputs::Files outputs = PlayOutputs::Keep(driver.Outputs());
    ExpectGoldens(outputs, 1, {"start", "single"}, screen.upright, program);
    ExpectGoldens(outputs, 1, {"map", "battle", "result", "second-turn"}, screen.name, program);
    ExpectGoldens(outputs, 2, {"refused", "hotseat"}, screen.upright, program);
    ExpectGoldens(outputs, 2, {"hotseat-turn"}, screen.name, program);
    const auto restored = outputs.find("shots/run-2-restored.png");
    const auto chosen = outputs.find("shots/run-1-single.png");
    ASSERT_TRUE(restored != outputs.end() && chosen != outputs.end());
    EXPECT_EQ(restored->second, chosen->second) << "the new-game menu shows the last game's choices as made";
}
} // namespace

TEST(FrontEndRunTest, MarchfeudPlaysFromTheStartScreenAtEverySize)
{
    for (const Screen& screen : Screens)
    {
        SCOPED_TRACE(screen.name);
        Play("marchfeud", screen);
    }
}

// marchfeud-ce3 draws the same pictures; on the 480-wide screen those of its half-size surface,
// which are marchfeud's at 240x320.
TEST(FrontEndRunCe3Test, MarchfeudCe3PlaysFromTheStartScreenAtEverySize)
{
    for (Screen screen : Screens)
    {
        SCOPED_TRACE(screen.name);
        if (std::string(screen.size) == "480x640")
            screen.name = screen.upright = "240x320";
        Play("marchfeud-ce3", screen);
    }
}
