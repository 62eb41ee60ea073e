/*
 * Checks SingleSession and HotseatSession: how a new game places players, deals colours and builds
 * relations, how turns pass and the counter grows, and how defeat and victory end the game and
 * reach the hall of fame. It also covers save and load through the store, including refusing
 * damaged images so that nothing remains afterwards. RecordingHost is installed as both
 * SessionHost and GameScreens and writes each call down as a string, so tests compare call
 * sequences. The fixture seeds rand with 11 and deletes any current session at teardown.
 */
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/HeadlessDriver.h"
#include "tests/world/support/ScriptedBattleRunner.h"
#include "tests/world/support/SessionWorld.h"
#include "tools/soak/SessionChecks.h"
#include "world/diplomacy/DifficultyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/players/CPUPlayer.h"
#include "world/players/Player.h"
#include "world/records/VanishRecord.h"
#include "world/rules/GameScreens.h"
#include "world/session/HallOfFame.h"
#include "world/session/HotseatSession.h"
#include "world/session/SessionHost.h"
#include "world/session/SingleSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

// Writes down every call of the session into the application and of the turn dialog, in order.
class RecordingHost : public SessionHost, public GameScreens
{
public:
    // Tests construct it before the session, so the session's calls reach it.
    RecordingHost()
    {
        SessionHost::Install(this);
        GameScreens::Install(this);
    }

    void ShowMapScreen() override { calls.push_back("ShowMapScreen"); }
    void ShowOtherTurn() override { calls.push_back("ShowOtherTurn"); }
    void CloseMapScreen() override { calls.push_back("CloseMapScreen"); }
    void ShowTurnInfo(Player* player, const char* text) override
    {
        // Records, for example, "TurnInfo North.Anna VictoryInfo".
        calls.push_back(std::string("TurnInfo ") + player->GetCharacter()->GetFullName().CStr() + " " + text);
    }
    void ShowCurrentPlayer() override
    {
        // Reads the current player when called, and records "none" when there is no session or no
        // current player.
        const Player* current = Session::Current() ? Session::Current()->GetCurrentPlayer() : nullptr;
        calls.push_back(std::string("ShowCurrentPlayer ") +
                        (current ? current->GetCharacter()->GetFullName().CStr() : "none"));
    }
    void ShowMainScreen() override { calls.push_back("ShowMainScreen"); }
    void ShowMainFrame(const char* frame, ScoreEntry* entry) override
    {
        // Records the frame with whether a hall entry came with it, as in "VictoryFrame ranked".
        calls.push_back(std::string(frame) + (entry ? " ranked" : " unranked"));
    }
    void OpenMainScreen() override { calls.push_back("OpenMainScreen"); }
    void PlaySound(const char* name) override { calls.push_back(std::string("Sound ") + name); }
    // Counts saves and reports success without touching any file. Saves are not added to `calls`,
    // so call tails never contain them.
    bool SaveSession() override
    {
        ++saves;
        return true;
    }
    void DeleteSave() override { calls.push_back("DeleteSave"); }
    void DeleteUndo() override { calls.push_back("DeleteUndo"); }

    std::vector<std::string> calls;
    int saves = 0;
};

class SessionTest : public ::testing::Test
{
protected:
    void SetUp() override { std::srand(11); }
    void TearDown() override { delete Session::Current(); }

    Character* CharacterNamed(const char* name) { return env.world().FindCharacter(name); }
    DifficultyLevel* Easy() { return env.world().FindDifficulty("Easy"); }

    SingleSession* NewSingle(i32 players)
    {
        env.settings().SetInteger("PlayersNumber", players);
        return new SingleSession(env.GridMap(), CharacterNamed("North.Anna"), Easy());
    }
    HotseatSession* NewHotseat(i32 players)
    {
        env.settings().SetInteger("PlayersNumber", players);
        return new HotseatSession(env.GridMap(), CharacterNamed("North.Anna"), CharacterNamed("South.Carl"),
                                  Easy());
    }

    bool SaveImage(MemoryStream& image)
    {
        // Clearing first makes a reused stream hold only this image.
        image.Clear();
        return env.store().Save(image);
    }
    bool LoadImage(MemoryStream& image)
    {
        // Rewinding makes the load read from the image's start.
        image.Rewind();
        return env.store().Load(image);
    }
    // The image of the store and the session's own links, which the tests find in it and alter.
    void SaveWithLinks(const Session& session, MemoryStream& image, MemoryStream& links)
    {
        ASSERT_TRUE(SaveImage(image));
        // `links` holds the session's links as they were written, so tests can find those bytes
        // inside `image`.
        session.SaveReferences(links);
    }
    // What a refused image leaves: no session, no registered object, the map unloaded.
    void ExpectNothingLeft()
    {
        EXPECT_EQ(Session::Current(), nullptr);
        EXPECT_EQ(env.store().ObjectCount(), 0u);
        EXPECT_FALSE(env.GridMap()->IsLoaded());
    }

    SessionWorld env{12, 4};
};

TEST_F(SessionTest, NewGamePlacesEveryPlayerWithItsTroopsAndColour)
{
    SingleSession* session = NewSingle(4);
    ASSERT_TRUE(session->IsUsable());
    ASSERT_EQ(session->PlayerCount(), 4);
    EXPECT_EQ(session->GetCurrentPlayer(), session->GetHuman());
    EXPECT_EQ(session->PlayerAt(0), session->GetHuman());
    EXPECT_TRUE(session->GetHuman()->IsHuman());
    EXPECT_TRUE(CheckInvariants(*session).empty());

    std::vector<std::string> colours;
    for (Player* player : session->GetPlayers())
    {
        ASSERT_NE(player->GetLocation(), nullptr);
        EXPECT_NE(player->GetLocation()->GetFortress(), nullptr);
        EXPECT_FALSE(player->GetColor().Equals(Color()));
        // The player draws in its dealt colour.
        EXPECT_TRUE(player->GetFilter().GetColor().Equals(player->GetColor()));
        // Every player's filter is drawn with alpha 200.
        EXPECT_EQ(player->GetFilter().Alpha(), 200);
        colours.push_back(std::to_string(player->GetColor().Red()) + "." +
                          std::to_string(player->GetColor().Green()) + "." +
                          std::to_string(player->GetColor().Blue()));
        const DifficultyLevel* level = player->GetDifficulty();
        // The home location guards the level's guard plus its campaign army, while the player
        // itself keeps just the campaign.
        Army expected = level->GetGuard();
        expected.Add(level->GetCampaign());
        EXPECT_EQ(player->GetLocation()->GetGuard().TotalCount(), expected.TotalCount());
        EXPECT_EQ(player->GetCampaign().TotalCount(), level->GetCampaign().TotalCount());
    }
    std::sort(colours.begin(), colours.end());
    // After sorting, unique leaves nothing to drop only when no two players share a colour.
    EXPECT_EQ(std::unique(colours.begin(), colours.end()), colours.end());
    // The grid map lists 8 colours and 4 are dealt.
    EXPECT_EQ(session->FreeColorCount(), 8 - 4);
    for (u16 i = 1; i < 4; ++i)
        EXPECT_STREQ(session->PlayerAt(i)->ClassName(), "CPUPlayer");
}

TEST_F(SessionTest, ComputerPlayersWithAFreeHomeLandComeFirst)
{
    // Six fortress lands, one of each nation but two of the North; the human takes one.
    SingleSession* session = NewSingle(6);
    ASSERT_EQ(session->PlayerCount(), 6);
    // Players 1 to 4 get a land of their own nation. The fifth computer finds no free land of its
    // nation and is not checked.
    for (u16 i = 1; i < 5; ++i)
    {
        const Player* player = session->PlayerAt(i);
        EXPECT_EQ(player->GetLocation()->GetNation(), player->GetCharacter()->GetNation()) << i;
    }
}

TEST_F(SessionTest, TheSecondHumanIsRelatedToTheFirstBeforeAnyComputer)
{
    HotseatSession* session = NewHotseat(4);
    ASSERT_EQ(session->PlayerCount(), 4);
    EXPECT_EQ(session->PlayerAt(0), session->GetFirstHuman());
    EXPECT_EQ(session->PlayerAt(1), session->GetSecondHuman());
    // Four players give 4·3/2 = 6 relations, with the two humans' relation first.
    ASSERT_EQ(session->RelationCount(), 6);
    EXPECT_TRUE(session->GetRelations().At(0)->Involves(session->GetFirstHuman(), session->GetSecondHuman()));
    EXPECT_EQ(session->FindRelation(session->PlayerAt(3), session->PlayerAt(1)),
              session->FindRelation(session->PlayerAt(1), session->PlayerAt(3)));
    // FindRelation gives null for a player paired with itself or with null.
    EXPECT_EQ(session->FindRelation(session->PlayerAt(1), session->PlayerAt(1)), nullptr);
    EXPECT_EQ(session->FindRelation(nullptr, session->PlayerAt(1)), nullptr);
    PointerArray<Relation> ofSecond;
    session->RelationsOf(session->PlayerAt(1), ofSecond);
    // The second human has one relation with each of the other three.
    EXPECT_EQ(ofSecond.Count(), 3);
    EXPECT_TRUE(CheckInvariants(*session).empty());
}

// Every entry of the map's colour list is dealt, black and named colours included; the black that
// marks a new player without colour is only asked of players when they join.
TEST_F(SessionTest, EveryColourOfTheMapIsDealt)
{
    env.AddMap("Dark", 12, 4);
    std::string document = GridMapDocument("Dark", 12, 4);
    size_t colours = document.find("Colors {");
    ASSERT_NE(colours, std::string::npos);
    // Replaces the map's colour list with one black entry and one named colour.
    document.replace(colours, document.find('}', colours) + 1 - colours,
                     "Colors { Night (0, 0, 0); Named (Blue); }");
    env.files().AddFile("Maps/Dark/Map.dat", document.data(), u32(document.size()));
    env.world().LoadMaps(env.files().Root()->FindFolder("Maps/Dark", false));
    env.settings().SetInteger("PlayersNumber", 1);
    auto* session = new SingleSession(env.world().FindMap("Dark"), CharacterNamed("North.Anna"), Easy());
    ASSERT_TRUE(session->IsUsable());
    // Both entries count: one is dealt to the single player and the other stays free.
    EXPECT_EQ(session->FreeColorCount() + session->PlayerCount(), 2);
    delete session;
}

TEST_F(SessionTest, AFullMapStopsAddingPlayersAndDealsColoursAgain)
{
    struct Case
    {
        u16 lands;
        i32 wanted;
        u16 players;
    };
    // 12 lands have 6 start lands; 20 lands have 10, more players than the map's 8 colours.
    for (Case c : {Case{12, 9, 6}, Case{20, 10, 10}, Case{12, 1, 1}, Case{12, 0, 1}})
    {
        SCOPED_TRACE(c.lands);
        // Each case gets its own map name, so every map is added and loaded anew.
        std::string id = "Grid" + std::to_string(c.lands) + "x" + std::to_string(c.wanted);
        env.AddMap(id, c.lands, 4);
        env.world().LoadMaps(env.files().Root()->FindFolder(("Maps/" + id).c_str(), false));
        env.settings().SetInteger("PlayersNumber", c.wanted);
        auto* session =
            new SingleSession(env.world().FindMap(id.c_str()), CharacterNamed("North.Anna"), Easy());
        EXPECT_TRUE(session->IsUsable());
        EXPECT_EQ(session->PlayerCount(), c.players);
        for (Player* player : session->GetPlayers())
            EXPECT_FALSE(player->GetColor().Equals(Color()));
        EXPECT_TRUE(CheckInvariants(*session).empty());
        delete session;
    }
}

TEST_F(SessionTest, TheTurnCounterGrowsWhenTheSearchPassesTheFirstPlayer)
{
    HotseatSession* session = NewHotseat(3);
    HeadlessDriver driver;
    session->Start();
    Player* first = session->GetFirstHuman();
    Player* second = session->GetSecondHuman();
    EXPECT_EQ(session->GetCurrentPlayer(), first);
    first->EndTurn();
    session->NextTurn();
    EXPECT_EQ(session->GetCurrentPlayer(), second);
    // Passing from first to second already counts turn 1 here.
    EXPECT_EQ(session->GetTurnCounter(), 1);
    second->EndTurn();
    session->NextTurn();
    // The computer's turn ends at once.
    EXPECT_EQ(session->GetCurrentPlayer(), session->PlayerAt(2));
    EXPECT_TRUE(session->IsTurnEnded());
    first->Vanish();
    // The search passes the vanished first player, which raises the counter to 2 and hands over to
    // second.
    session->NextTurn();
    EXPECT_EQ(session->GetCurrentPlayer(), second);
    EXPECT_EQ(session->GetTurnCounter(), 2);
    EXPECT_EQ(driver.Violations(), 0u);
    // Every hand-over enables the map screen that the end of the turn disabled, and repaints it
    // before the next turn begins.
    EXPECT_EQ(driver.MapScreenEnables(), 3u);
    EXPECT_EQ(driver.RepaintedHandOvers(), 3u);
}

// The game ends while a battle is still shown: the battle and its map go before the players and
// lands they refer to.
TEST_F(SessionTest, DeletingTheSessionEndsARunningBattle)
{
    SingleSession* session = NewSingle(2);
    ScriptedBattleRunner runner;
    Player* attacker = session->PlayerAt(0);
    Player* defender = session->PlayerAt(1);
    ASSERT_NE(defender->GetLocation(), nullptr);
    (void)runner.Fight(*attacker, *defender->GetLocation(), BattleRunner::Presentation::Screen);
    delete session;
    EXPECT_EQ(runner.ended, 1u);
    // The battle's end is reported once and matches its start.
    EXPECT_EQ(runner.unmatchedEnds, 0u);
}

TEST_F(SessionTest, TwoLiveHumansPlayOnWithoutComputers)
{
    HotseatSession* session = NewHotseat(2);
    HeadlessDriver driver;
    session->Start();
    ASSERT_TRUE(driver.Run(5));
    EXPECT_EQ(Session::Current(), session);
    // With no computer players the humans keep alternating, so the counter passes 5.
    EXPECT_GT(session->GetTurnCounter(), 5);
}

TEST_F(SessionTest, DefeatEndsTheSessionAndDeletesTheSaveFiles)
{
    RecordingHost host;
    SingleSession* session = NewSingle(2);
    session->Start();
    session->GetHuman()->Vanish();
    session->GetHuman()->EndTurn();
    session->NextTurn();
    EXPECT_EQ(Session::Current(), nullptr);
    EXPECT_EQ(PlayerSession::Current(), nullptr);
    // The last 7 calls cover closing the game and deleting both save files.
    std::vector<std::string> tail(host.calls.end() - 7, host.calls.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"CloseMapScreen", "ShowMainScreen", "DefeatFrame unranked",
                                              "Sound Defeat", "OpenMainScreen", "DeleteSave", "DeleteUndo"}));
    EXPECT_EQ(env.store().ObjectCount(), 0u);
}

TEST_F(SessionTest, VictoryEntersTheHallOfFameUnlessTheWinnerCheated)
{
    for (u8 cheated : {0, 1})
    {
        SCOPED_TRACE(cheated);
        RecordingHost host;
        HallOfFame hall(env.Storage(), "Test");
        SingleSession* session = NewSingle(2);
        session->Start();
        // A set cheat flag keeps the victory out of the hall of fame.
        session->GetHuman()->SetCheatFlag(cheated);
        session->GetHuman()->GetScore().AddScore(120);
        // The only opponent vanishes, so the next NextTurn ends the game with the human as winner.
        session->PlayerAt(1)->Vanish();
        session->GetHuman()->EndTurn();
        session->NextTurn();
        EXPECT_EQ(Session::Current(), nullptr);
        std::vector<std::string> tail(host.calls.end() - 8, host.calls.end());
        EXPECT_EQ(tail, (std::vector<std::string>{
                            "TurnInfo North.Anna VictoryInfo", "CloseMapScreen", "ShowMainScreen",
                            cheated ? "VictoryFrame unranked" : "VictoryFrame ranked", "Sound Victory",
                            "OpenMainScreen", "DeleteSave", "DeleteUndo"}));
        EXPECT_EQ(std::find_if(host.calls.begin(), host.calls.end(),
                               [](const std::string& call)
                               { return call.rfind("ShowCurrentPlayer", 0) == 0; }),
                  host.calls.end())
            << "the winner's own screen is up already";
        EXPECT_EQ(hall.GetEntries().Count(), cheated ? 0 : 1);
        if (!cheated)
        {
            EXPECT_EQ(hall.GetEntries().At(0)->GetScore(), 120u);
        }
        EXPECT_EQ(env.store().ObjectCount(), 0u);
        // Deleting the file lets the cheated pass start with an empty hall, instead of reading the
        // first pass's entry.
        if (FileEntry* file = env.Storage()->FileNamed("Test.hsc"))
        {
            ASSERT_TRUE(file->Delete());
        }
    }
}

// The victory shows over the winner's own screen: the screen turns from the one who gave up to the
// winner, who is the current player from then on, before the turn dialog opens.
TEST_F(SessionTest, AHumanWhoSurrendersInAGameOfTwoHumansLosesToTheOther)
{
    RecordingHost host;
    HotseatSession* session = NewHotseat(2);
    session->Start();
    Player* first = session->GetFirstHuman();
    ASSERT_EQ(session->GetCurrentPlayer(), first);
    first->Vanish();
    first->EndTurn();
    session->NextTurn();
    EXPECT_EQ(Session::Current(), nullptr);
    const auto victory = std::find(host.calls.begin(), host.calls.end(), "TurnInfo South.Carl VictoryInfo");
    ASSERT_NE(victory, host.calls.end());
    ASSERT_NE(victory, host.calls.begin());
    EXPECT_EQ(*(victory - 1), "ShowCurrentPlayer South.Carl");
}

TEST_F(SessionTest, AHumanTurnSavesAndTheDebugFlagEndsItAtOnce)
{
    RecordingHost host;
    SingleSession* session = NewSingle(3);
    // With the debug flag, the human's turn ends as soon as it starts, after the start has saved
    // once.
    session->SetDebugFlag(1);
    session->Start();
    EXPECT_EQ(host.saves, 1);
    EXPECT_TRUE(session->IsTurnEnded());
    EXPECT_TRUE(session->GetHuman()->GetTurnDone());
}

// An act from the turn start's report ends the turn before the start is over: the start saves
// nothing then (the save would hold an ended turn as its start), and the next person's start saves.
TEST_F(SessionTest, AHumanTurnEndedAtItsStartIsNotSavedAsItsStart)
{
    struct EndingHost : RecordingHost
    {
        void BeginTurn() override
        {
            // BeginTurn ends the current player's turn on its first call only.
            Player* player = Session::Current() ? Session::Current()->GetCurrentPlayer() : nullptr;
            if (player && ends-- > 0)
                player->EndTurn();
        }
        int ends = 1;
    } host;
    HotseatSession* session = NewHotseat(2);
    session->Start();
    Player* first = session->GetCurrentPlayer();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetTurnDone());
    EXPECT_EQ(host.saves, 0);
    session->NextTurn();
    ASSERT_NE(session->GetCurrentPlayer(), first);
    EXPECT_FALSE(session->GetCurrentPlayer()->GetTurnDone());
    // The second human's start, reached by NextTurn, is the one that saves.
    EXPECT_EQ(host.saves, 1);
}

TEST_F(SessionTest, SaveLoadSaveGivesTheSameImage)
{
    HotseatSession* session = NewHotseat(5);
    HeadlessDriver driver;
    session->Start();
    ASSERT_TRUE(driver.Run(3));
    // Ending the turn before saving puts a turn-ended flag into the image, which the restored
    // session must carry.
    session->GetCurrentPlayer()->EndTurn();
    std::string before = DumpSession(*session);

    MemoryStream first;
    ASSERT_TRUE(SaveImage(first));
    delete session;
    EXPECT_EQ(env.store().ObjectCount(), 0u);
    ASSERT_TRUE(LoadImage(first));
    auto* restored = dynamic_cast<HotseatSession*>(Session::Current());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(DumpSession(*restored), before);
    // The free colours are the map's again; the turn-ended flag is the saved one.
    EXPECT_EQ(restored->FreeColorCount(), 8);
    EXPECT_TRUE(restored->IsTurnEnded());
    EXPECT_EQ(restored->GetFirstHuman(), restored->PlayerAt(0));
    EXPECT_EQ(restored->GetSecondHuman(), restored->PlayerAt(1));

    MemoryStream second;
    ASSERT_TRUE(SaveImage(second));
    ASSERT_EQ(first.Size(), second.Size());
    // A restored session saves to exactly the same bytes.
    EXPECT_EQ(0, std::memcmp(first.Data(), second.Data(), first.Size()));
}

TEST_F(SessionTest, ARestoreWhoseMapOrCurrentPlayerIsGoneIsRefused)
{
    struct Case
    {
        const char* what;
        bool renameMap;
        bool dropCurrent;
    };
    for (Case c :
         {Case{"map", true, false}, Case{"current player", false, true}, Case{"truncated", false, false}})
    {
        SCOPED_TRACE(c.what);
        SingleSession* session = NewSingle(3);
        session->Start();
        if (c.dropCurrent)
        {
            session->RemovePlayer(session->GetCurrentPlayer());
            EXPECT_EQ(session->GetHuman(), nullptr);
        }
        MemoryStream image;
        ASSERT_TRUE(SaveImage(image));
        delete session;
        if (c.renameMap)
        {
            std::string bytes(reinterpret_cast<const char*>(image.Data()), image.Size());
            // Overwrites the first "Grid" in the image with "Gone", so the saved map name no
            // longer matches a map.
            size_t at = bytes.find("Grid");
            ASSERT_NE(at, std::string::npos);
            image.Seek(static_cast<i32>(at), 0);
            ASSERT_EQ(image.Write("Gone", 4), 4u);
        }
        else if (!c.dropCurrent)
            image.SetSize(image.Size() - 3);
        EXPECT_FALSE(LoadImage(image));
        EXPECT_EQ(Session::Current(), nullptr);
        EXPECT_EQ(env.store().ObjectCount(), 0u);
        EXPECT_FALSE(env.GridMap()->IsLoaded());
    }
}

// The bytes of an image from `from` on, and the offset at which `part` first occurs there.
size_t FindBytes(const MemoryStream& image, const MemoryStream& part, size_t from = 0)
{
    std::string bytes(reinterpret_cast<const char*>(image.Data()), image.Size());
    std::string wanted(reinterpret_cast<const char*>(part.Data()), part.Size());
    // Returns std::string::npos when `part` does not occur from `from` on.
    return bytes.find(wanted, from);
}

// A relation list whose slot names nothing leaves the relation reached by no link: nothing would own
// it, and the game would lose the standing of two players. The image is refused, and everything it
// made is gone.
TEST_F(SessionTest, ARestoredRelationListThatDropsARelationIsRefused)
{
    HotseatSession* session = NewHotseat(3);
    // This relation's identifier is the one zeroed in the saved list below.
    u32 dropped = session->RelationAt(1)->Id();
    MemoryStream image;
    MemoryStream links;
    SaveWithLinks(*session, image, links);
    delete session;
    // The session's links end with its relation list and the current player; in the list the
    // dropped relation is named by its identifier, and 0 names nothing.
    size_t linksAt = FindBytes(image, links);
    ASSERT_NE(linksAt, std::string::npos);
    std::string linkBytes(reinterpret_cast<const char*>(links.Data()), links.Size());
    // The last occurrence is taken because the list sits near the end of the links. The four bytes
    // are the identifier in memory order, as WriteU32 would write it.
    size_t at = linkBytes.rfind(std::string(reinterpret_cast<const char*>(&dropped), 4));
    ASSERT_NE(at, std::string::npos);
    // The identifier's offset in the image is where the links start plus its offset within them.
    image.Seek(static_cast<i32>(linksAt + at), 0);
    image.WriteU32(0);

    EXPECT_FALSE(LoadImage(image));
    EXPECT_NE(
        std::string(env.store().LoadProblem())
            .find("(Relation, identifier " + std::to_string(dropped) + "): no link from the game reaches it"),
        std::string::npos)
        << env.store().LoadProblem();
    EXPECT_EQ(Session::Current(), nullptr);
    EXPECT_EQ(env.store().ObjectCount(), 0u);
}

TEST_F(SessionTest, AnImageWithTwoSessionsIsRefused)
{
    SingleSession* session = NewSingle(3);
    session->Start();
    MemoryStream image;
    MemoryStream links;
    SaveWithLinks(*session, image, links);
    MemoryStream values;
    session->Save(values);
    delete session;

    // A second copy of the session, under another identifier, right behind the first: its record
    // (class name, identifier, values) and its links.
    size_t valuesAt = FindBytes(image, values, 2);
    size_t linksAt = FindBytes(image, links, valuesAt + values.Size());
    ASSERT_NE(valuesAt, std::string::npos);
    ASSERT_NE(linksAt, std::string::npos);
    std::string bytes(reinterpret_cast<const char*>(image.Data()), image.Size());
    std::string record = bytes.substr(2, valuesAt + values.Size() - 2);
    const u32 otherId = 0x7fff0000;
    // The session's identifier is the 4 bytes just before its values in the record. In `record`,
    // which starts at image offset 2, that is valuesAt - 2 - 4.
    std::memcpy(&record[valuesAt - 2 - 4], &otherId, 4);
    // The copied record follows the session's values, and its copied links follow the session's
    // links. All bytes before and after are kept.
    std::string doubled =
        bytes.substr(0, valuesAt + values.Size()) + record +
        bytes.substr(valuesAt + values.Size(), linksAt + links.Size() - valuesAt - values.Size()) +
        bytes.substr(linksAt, links.Size()) + bytes.substr(linksAt + links.Size());
    // The little-endian object count at the image's head is raised by one, so the loader reads the
    // extra record.
    u16 count = static_cast<u16>(static_cast<u8>(doubled[0]) | (static_cast<u8>(doubled[1]) << 8));
    count = static_cast<u16>(count + 1);
    doubled[0] = static_cast<char>(count & 0xff);
    doubled[1] = static_cast<char>(count >> 8);
    MemoryStream twice;
    ASSERT_EQ(twice.Write(doubled.data(), static_cast<u32>(doubled.size())), doubled.size());

    EXPECT_FALSE(LoadImage(twice));
    ExpectNothingLeft();
}

TEST_F(SessionTest, ARefusedImageWhosePlayerListRepeatsAPlayerDeletesItOnce)
{
    SingleSession* session = NewSingle(3);
    session->Start();
    MemoryStream image;
    MemoryStream links;
    SaveWithLinks(*session, image, links);
    MemoryStream players;
    for (Player* player : session->GetPlayers())
        players.WriteU32(player->Id());
    u32 first = session->PlayerAt(0)->Id();
    delete session;

    // The list names the first player twice, and the image ends before the current player.
    size_t linksAt = FindBytes(image, links);
    // The player identifiers are written one after another inside the links, so they are found
    // there as one block.
    size_t playersAt = FindBytes(links, players);
    ASSERT_NE(linksAt, std::string::npos);
    ASSERT_NE(playersAt, std::string::npos);
    // The second slot, 4 bytes into the list, is overwritten with the first player's identifier.
    image.Seek(static_cast<i32>(linksAt + playersAt + 4), 0);
    image.WriteU32(first);
    // Cutting the image 8 bytes before the end of the links leaves the current player out.
    image.SetSize(static_cast<u32>(linksAt + links.Size() - 8));

    EXPECT_FALSE(LoadImage(image));
    ExpectNothingLeft();
}

TEST_F(SessionTest, AnImageThatPlacesAnOwnedObjectBeforeItsOwnerIsRefused)
{
    // A refused image is deleted front to back; an object before its owner would go twice.
    struct Case
    {
        const char* what;
        bool earlyPlayer;
        bool truncate;
    };
    for (Case c : {Case{"record", false, false}, Case{"record, cut short", false, true},
                   Case{"player", true, false}, Case{"player, cut short", true, true}})
    {
        SCOPED_TRACE(c.what);
        // Created before the session, so the image holds it ahead of the player or session that
        // owns it.
        Record* early = c.earlyPlayer ? nullptr : new VanishRecord(nullptr);
        Player* earlyPlayer = c.earlyPlayer ? new CPUPlayer(CharacterNamed("East.Dora")) : nullptr;
        SingleSession* session = NewSingle(2);
        if (early)
            session->PlayerAt(1)->PostRecord(early);
        else
            ASSERT_TRUE(session->AddPlayer(earlyPlayer));
        MemoryStream image;
        ASSERT_TRUE(SaveImage(image));
        delete session;
        if (c.truncate)
            image.SetSize(image.Size() - 3);

        EXPECT_FALSE(LoadImage(image));
        ExpectNothingLeft();
    }
}

TEST_F(SessionTest, RemovingAPlayerLeavesNoLinkToIt)
{
    SingleSession* session = NewSingle(4);
    Player* leaving = session->PlayerAt(2);
    Player* other = session->PlayerAt(1);
    other->PostRecord(new VanishRecord(leaving));
    u16 ownedBefore = 0;
    for (Land* land : session->GetMap()->GetLands())
        ownedBefore = static_cast<u16>(ownedBefore + (land->GetOwner() == leaving));
    ASSERT_GT(ownedBefore, 0);

    session->RemovePlayer(leaving);
    EXPECT_EQ(session->PlayerCount(), 3);
    // With one of four players gone, only the 3 relations among the remaining three are left.
    EXPECT_EQ(session->RelationCount(), 3);
    // The record that named the leaving player is gone from the other player's list.
    EXPECT_EQ(other->GetRecords().Count(), 0);
    for (Land* land : session->GetMap()->GetLands())
        EXPECT_NE(land->GetOwner(), static_cast<Persistent*>(leaving));
    EXPECT_TRUE(CheckInvariants(*session).empty());
}

TEST_F(SessionTest, CountsAndListsOfLivePlayers)
{
    HotseatSession* session = NewHotseat(4);
    EXPECT_EQ(session->CountLivePlayers(), 4);
    EXPECT_EQ(session->CountLiveHumans(), 2);
    session->PlayerAt(3)->Vanish();
    session->GetSecondHuman()->Vanish();
    EXPECT_EQ(session->CountLivePlayers(), 2);
    EXPECT_EQ(session->CountLiveHumans(), 1);
    PointerArray<Player> others;
    session->LivePlayersExcept(session->GetFirstHuman(), others);
    ASSERT_EQ(others.Count(), 1);
    // The only live player other than the first human is the computer at index 2.
    EXPECT_EQ(others.At(0), session->PlayerAt(2));
}

} // namespace
