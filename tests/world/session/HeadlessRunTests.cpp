/*
 * Plays whole single-player and hotseat games through a HeadlessDriver. After each turn it checks
 * CheckInvariants and that the number of garrisoned troops rises by no more than the recruits. A
 * second test saves the store mid-game, deletes everything, loads the image and resumes. The
 * resumed game must dump the same as a game played straight through. Teardown deletes whatever
 * session is still current.
 */
#include "foundation/streams/MemoryStream.h"
#include "tests/world/support/HeadlessDriver.h"
#include "tests/world/support/SessionWorld.h"
#include "tools/soak/SessionChecks.h"
#include "world/players/Player.h"
#include "world/session/HotseatSession.h"
#include "world/session/SingleSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

class HeadlessRunTest : public ::testing::Test
{
protected:
    // A failed ASSERT can leave a session alive, so the current one is deleted here.
    void TearDown() override { delete Session::Current(); }

    Session* NewGame(bool hotseat, i32 players)
    {
        // The player count goes into the settings before the session is constructed.
        env.settings().SetInteger("PlayersNumber", players);
        World& world = env.world();
        if (hotseat)
            return new HotseatSession(env.GridMap(), world.FindCharacter("North.Anna"),
                                      world.FindCharacter("South.Carl"), world.FindDifficulty("Easy"));
        return new SingleSession(env.GridMap(), world.FindCharacter("North.Anna"),
                                 world.FindDifficulty("Easy"));
    }

    SessionWorld env{30, 6};
};

TEST_F(HeadlessRunTest, ManyTurnsKeepTheInvariantsAndEndEveryTurnOnce)
{
    for (bool hotseat : {false, true})
    {
        SCOPED_TRACE(hotseat);
        // A fixed seed makes each run repeat the same computer moves.
        std::srand(5);
        Session* session = NewGame(hotseat, 8);
        ASSERT_EQ(session->PlayerCount(), 8);
        HeadlessDriver driver;
        session->Start();
        // Counted between turns, when every campaign army stands in its location's garrison.
        u32 troops = 0;
        std::vector<std::string> broken;
        u32 turnsChecked = 0;
        bool ran = driver.Run(40,
                              [&](Session& running)
                              {
                                  // The first callback only sets the baseline the later turns are
                                  // measured against.
                                  if (turnsChecked++ == 0)
                                      troops = CountGarrisons(running);
                                  for (const std::string& line : CheckInvariants(running))
                                      broken.push_back("turn " + std::to_string(running.GetTurnCounter()) +
                                                       ": " + line);
                                  u32 now = CountGarrisons(running);
                                  // Troops may grow only by what was recruited, so a gain above
                                  // troops + recruits is reported.
                                  if (now > troops + CountRecruits(running))
                                      broken.push_back("troops rose from " + std::to_string(troops) + " to " +
                                                       std::to_string(now));
                                  troops = now;
                              });
        ASSERT_TRUE(ran);
        EXPECT_TRUE(broken.empty()) << broken.front();
        EXPECT_EQ(driver.Violations(), 0u);
        // A game can end before 40 rounds. Then every turn that started must also have ended.
        if (driver.GameEnded())
        {
            EXPECT_EQ(driver.TurnStarts(), driver.TurnEnds());
        }
        else
        {
            ASSERT_EQ(Session::Current(), session);
            // 40 completed rounds plus the round just started give a turn counter of 41.
            EXPECT_EQ(session->GetTurnCounter(), 41);
            // The run stops right after the next round's first turn started.
            EXPECT_EQ(driver.TurnStarts(), driver.TurnEnds() + 1);
            // The callback runs at least once per live player in every round.
            EXPECT_GE(turnsChecked, 40u * session->CountLivePlayers());
        }
        delete Session::Current();
        // Deleting the session must unregister every object in the store.
        EXPECT_EQ(env.store().ObjectCount(), 0u);
    }
}

TEST_F(HeadlessRunTest, ARestoredRunEndsLikeTheRunPlayedStraightThrough)
{
    std::string straight;
    {
        std::srand(21);
        Session* session = NewGame(false, 6);
        HeadlessDriver driver;
        session->Start();
        ASSERT_TRUE(driver.Run(8));
        // Reseeding before the last 20 rounds makes the random draws from there on match in both
        // runs, whatever the save and load draw.
        std::srand(99);
        ASSERT_TRUE(driver.Run(20));
        straight = DumpSession(*Session::Current());
        delete Session::Current();
    }
    std::string restored;
    {
        std::srand(21);
        Session* session = NewGame(false, 6);
        {
            // The first driver is destroyed before the save, as in a program that stopped after
            // eight rounds.
            HeadlessDriver driver;
            session->Start();
            ASSERT_TRUE(driver.Run(8));
        }
        MemoryStream image;
        ASSERT_TRUE(env.store().Save(image));
        delete session;
        ASSERT_EQ(env.store().ObjectCount(), 0u);
        image.Rewind();
        ASSERT_TRUE(env.store().Load(image));
        ASSERT_NE(Session::Current(), nullptr);
        HeadlessDriver driver;
        // The loaded session is resumed rather than started, since its turn is already under way.
        Session::Current()->Resume();
        std::srand(99);
        ASSERT_TRUE(driver.Run(20));
        restored = DumpSession(*Session::Current());
        delete Session::Current();
    }
    EXPECT_EQ(restored, straight);
    EXPECT_EQ(env.store().ObjectCount(), 0u);
}

} // namespace
