/*
 * Drives each player's council console service, named after the player with ".council", through
 * ConsoleTypist. ConsoleGame inherits Services before Neighbours, so its ServiceManager is built
 * before the players whose consoles register with it and is destroyed after them. The tests
 * convoke the council and check the layout of the proposal list and of info, the answers to bad
 * arguments, that only the player whose turn it is may perform, and that the service and its
 * connections end with their player.
 */
#include "foundation/console/Service.h"
#include "foundation/console/ServiceManager.h"
#include "tests/world/support/Neighbours.h"
#include "tools/common/ConsoleTypist.h"
#include "world/council/Council.h"
#include "world/council/Proposal.h"
#include "world/map/Land.h"
#include "world/map/Map.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace
{

using Typist = ConsoleTypist;

// The services must be there before the players, whose consoles find them when they are made.
struct Services
{
    ServiceManager manager;
};

// Anna at war with Carl.
struct ConsoleGame : Services, Neighbours
{
    ConsoleGame() { game.SetLevel(anna, carl, "War"); }
};

} // namespace

TEST(CouncilConsoleTest, ListsProposalsByIdAndShowsThem)
{
    ConsoleGame g;
    Typist typist;
    EXPECT_TRUE(typist.Type("connect Anna.council").empty());
    ASSERT_TRUE(typist.IsConnected());
    EXPECT_EQ(typist.Type("convoke"), std::vector<std::string>{"OK"});
    std::vector<std::string> list = typist.Type("list");
    Council& council = g.anna->GetCouncil();
    // The list holds one line per proposal and two more: a header counting the prior proposals,
    // then one line between the prior and the final ones.
    ASSERT_EQ(list.size(), size_t(2 + council.GetProposals().Count()));
    EXPECT_EQ(list[0], std::to_string(council.GetPrior().Count()) + " prior proposals");
    ASSERT_FALSE(council.GetFinal().IsEmpty());
    Proposal* first = council.GetFinal().At(0);
    // Pads the index to two places and the rating to three; index 3 with rating 75 gives "[ 3] [
    // 75%] " before the title.
    char expected[128];
    std::snprintf(expected, sizeof expected, "[%2d] [%3d%%] %s", council.GetProposals().IndexOf(first),
                  int(first->GetRating()), first->GetTitle().CStr());
    EXPECT_EQ(list[1 + council.GetPrior().Count() + 1], expected);

    std::vector<std::string> info =
        typist.Type(("info " + std::to_string(council.GetProposals().IndexOf(first))).c_str());
    // Info answers four lines, with the title first and the rating third.
    ASSERT_EQ(info.size(), 4u);
    EXPECT_EQ(info[0], first->GetTitle().CStr());
    EXPECT_EQ(info[2], "rating: " + std::to_string(first->GetRating()) + "%");
    EXPECT_EQ(typist.Type("info 999"), std::vector<std::string>{"invalid proposal id"});
    EXPECT_EQ(typist.Type("info -1"), std::vector<std::string>{"invalid proposal id"});
    EXPECT_EQ(typist.Type("info"), std::vector<std::string>{"usage: info <proposal id>"});
    // An out-of-range index to perform answers with perform's usage line, not the invalid-id line
    // that info gives.
    EXPECT_EQ(typist.Type("perform 999"), std::vector<std::string>{"usage: perform [<index>]"});
}

TEST(CouncilConsoleTest, AnswersAndRefusals)
{
    ConsoleGame g;
    Typist typist;
    typist.HandleLine("connect Anna.council");
    EXPECT_EQ(typist.Type("advise"), std::vector<std::string>{"usage: advise <advisor>"});
    // Only the key spelled "Intellignece" names an advisor, so this spelling is not found.
    EXPECT_EQ(typist.Type("advise Intelligence"), std::vector<std::string>{"advisor not found"});
    EXPECT_EQ(typist.Type("needs Nobody"), std::vector<std::string>{"advisor not found"});
    EXPECT_EQ(typist.Type("frobnicate"), std::vector<std::string>{"command not recognized"});
    (void)typist.Type("convoke");
    // After convoking, Offense answers one line counting a single land to attack.
    EXPECT_EQ(typist.Type("advise Offense"), std::vector<std::string>{"Attack one of 1 lands"});
    EXPECT_EQ(typist.Type("advise Intellignece").size(), 1u);

    // Carl's council may not act during Anna's turn, nor Anna's once her turn is over.
    Typist other;
    other.HandleLine("connect Carl.council");
    EXPECT_EQ(other.Type("perform"), std::vector<std::string>{"not this player's turn"});
    EXPECT_EQ(other.Type("perform 0"), std::vector<std::string>{"not this player's turn"});
    // The refused commands leave Carl's turn open.
    EXPECT_EQ(g.carl->GetTurnDone(), 0);

    // Seeds the random generator before the deliberation that perform runs.
    std::srand(4);
    EXPECT_TRUE(typist.Type("perform").empty());
    // Anna's deliberation attacked empty Cedar or did something else final; either way the turn
    // may still be open only when nothing final acted.
    g.anna->EndTurn();
    // Once Anna's turn has ended, her own council is refused as well.
    EXPECT_EQ(typist.Type("perform"), std::vector<std::string>{"not this player's turn"});
}

TEST(CouncilConsoleTest, TheServiceGoesWithItsPlayer)
{
    ServiceManager manager;
    Typist typist;
    {
        PlayerFixture game;
        game.AddPlayer("North.Anna");
        // Adding the player registers its council service with the manager that is already
        // running.
        ASSERT_NE(manager.FindService("Anna.council"), nullptr);
        EXPECT_STREQ(manager.FindService("Anna.council")->Description().CStr(), "Anna.council>");
        typist.HandleLine("connect Anna.council");
        EXPECT_TRUE(typist.IsConnected());
    }
    // Leaving the block destroys the player, which drops the typist's connection and removes the
    // service.
    EXPECT_FALSE(typist.IsConnected());
    EXPECT_EQ(manager.FindService("Anna.council"), nullptr);
}
