#include "tests/app/dialogs/SessionFixture.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "tests/app/support/NewGamePreferences.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "ui/timers/Timer.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

namespace
{
std::string Preferences(const char* map, u16 players, bool confirm)
{
    return NewGamePreferences{.confirmEndTurn = confirm, .map = map, .players = players}.Record(
        "DialogsTest");
}
class OneShot : public Timer
{
public:
    OneShot(u32 milliseconds, std::function<void()> work) : Timer(milliseconds, true), work(std::move(work))
    {
    }

protected:
    void OnTimer() override
    {
        const std::function<void()> due = std::move(work);
        Release();
        if (due)
            due();
    }

private:
    std::function<void()> work;
};
} // namespace

void SessionFixture::After(u32 milliseconds, std::function<void()> work)
{
    new OneShot(milliseconds, std::move(work));
}

void SessionFixture::Start(const Game& setup)
{
    // One game at a time: the one before goes first, with its log.
    game.reset();
    log.lines.clear();
    GameHarness::Setup harness;
    harness.width = setup.width;
    harness.height = setup.height;
    harness.options.newGame = true;
    started = setup;
    harness.files = setup.files;
    harness.files.push_back({"Data/Forms/Backdrop.dat",
                             "Backdrop : Dialog { .Style(System); .Align(alClient); "
                             ".Caption(\"Marchfeud\"); }\n"});
    harness.files.push_back({"Data/DialogsTest.dat", Preferences(setup.map, setup.players, setup.confirm)});
    game = std::make_unique<GameHarness>(harness);
    ASSERT_TRUE(game->IsRunning()) << game->Failure();
    person = Current();
    ASSERT_NE(person, nullptr);
    ASSERT_TRUE(person->IsHuman());
}

void SessionFixture::TearDown()
{
    game.reset();
}

void SessionFixture::During(const std::string& script, const std::function<void()>& call)
{
    std::string error;
    EXPECT_TRUE(game->PlayDuring(script, call, error)) << error;
}

void SessionFixture::Play(const std::string& script)
{
    std::string error;
    EXPECT_TRUE(game->Play(script, error)) << error;
}

void SessionFixture::CoverScreen()
{
    Form* backdrop = game->App().FindForm("Backdrop");
    if (!backdrop)
        backdrop = game->App().CreateForm(*Library::Current()->FindNode("Backdrop"));
    ASSERT_NE(backdrop, nullptr);
    backdrop->Open();
    game->App().Update();
}

void SessionFixture::Golden(const std::string& name, const char* form, const std::function<void()>& call,
                            const std::string& before)
{
    const std::string shot =
        name + "-" + std::to_string(started.width) + "x" + std::to_string(started.height);
    SCOPED_TRACE(shot);
    CoverScreen();
    During(std::string("0 wait @") + form + " 1000\n" + before + "+300 shot " +
               GoldenPicture::ShotPath(shot) + "\n+100 key 27\n",
           call);
    EXPECT_EQ(GoldenPicture::Compare(shot), "");
}

Player* SessionFixture::Current()
{
    Session* session = Session::Current();
    return session ? session->GetCurrentPlayer() : nullptr;
}

std::vector<Player*> SessionFixture::Others()
{
    std::vector<Player*> others;
    Session* session = Session::Current();
    if (!session)
        return others;
    for (Player* player : session->GetPlayers())
        if (!player->IsHuman())
            others.push_back(player);
    return others;
}

Land* SessionFixture::FindLand(const std::function<bool(Land*)>& test)
{
    Session* session = Session::Current();
    if (!session || !session->GetMap())
        return nullptr;
    for (Land* land : session->GetMap()->GetLands())
        if (test(land))
            return land;
    return nullptr;
}

size_t SessionFixture::TurnEnds() const
{
    size_t count = 0;
    for (const std::string& line : log.lines)
        if (line.rfind("turn ", 0) == 0 && line.find(" ends") != std::string::npos)
            ++count;
    return count;
}
