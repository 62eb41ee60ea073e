/*
 * Runs the dialog tests' game sessions. Start builds a DialogGame from the test's Game setup, adds
 * a backdrop form document, and keeps the setup and the current player. During, Play and Golden
 * then feed timed scripts to that game, TearDown drops it, and TurnEnds counts turn ends in the
 * run's log.
 */
#include "tests/app/dialogs/SessionFixture.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "ui/timers/Timer.h"
#include "world/players/Player.h"

#include <gtest/gtest.h>

namespace
{
class OneShot : public Timer
{
public:
    OneShot(u32 milliseconds, std::function<void()> work) : Timer(milliseconds, true), work(std::move(work))
    {
    }

protected:
    void OnTimer() override
    {
        // The work is moved out before Release, so it outlives whatever Release does to this timer
        // and its member.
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
    // No pointer is kept here: OnTimer calls Release once the timer fires.
    new OneShot(milliseconds, std::move(work));
}

void SessionFixture::Start(const Game& setup)
{
    // One game at a time: the one before goes first, with its log.
    game.reset();
    // Clearing the lines makes TurnEnds count only the new game's turn ends.
    log.lines.clear();
    started = setup;
    DialogGame::Setup dialogs;
    dialogs.width = setup.width;
    dialogs.height = setup.height;
    dialogs.preferences = {.confirmEndTurn = setup.confirm, .map = setup.map, .players = setup.players};
    dialogs.files = setup.files;
    // The backdrop document is appended after the test's own files, so CoverScreen can find it.
    dialogs.files.push_back({"Data/Forms/Backdrop.dat",
                             "Backdrop : Dialog { .Style(System); .Align(alClient); "
                             ".Caption(\"Marchfeud\"); }\n"});
    game = std::make_unique<DialogGame>(dialogs);
    // At the person's turn on the map screen.
    ASSERT_TRUE(game->IsRunning()) << game->Failure();
    person = DialogGame::Current();
}

void SessionFixture::TearDown()
{
    game.reset();
}

void SessionFixture::During(const std::string& script, const std::function<void()>& call)
{
    std::string error;
    EXPECT_TRUE(game->Harness().PlayDuring(script, call, error)) << error;
}

void SessionFixture::Play(const std::string& script)
{
    std::string error;
    EXPECT_TRUE(game->Play(script, error)) << error;
}

void SessionFixture::CoverScreen()
{
    Application& application = game->Harness().App();
    Form* backdrop = application.FindForm("Backdrop");
    // The backdrop is created only the first time; later calls reopen the form that already
    // exists.
    if (!backdrop)
        backdrop = application.CreateForm(*Library::Current()->FindNode("Backdrop"));
    ASSERT_NE(backdrop, nullptr);
    backdrop->Open();
    application.Update();
}

void SessionFixture::Golden(const std::string& name, const char* form, const std::function<void()>& call,
                            const std::string& before)
{
    const std::string shot =
        name + "-" + std::to_string(started.width) + "x" + std::to_string(started.height);
    SCOPED_TRACE(shot);
    CoverScreen();
    // For example, "status-dialog" at 240x320 shoots "status-dialog-240x320" 300 ms after the
    // before-steps, then sends key 27 (Escape), which ends the call's window.
    During(std::string("0 wait @") + form + " 1000\n" + before + "+300 shot " +
               GoldenPicture::ShotPath(shot) + "\n+100 key 27\n",
           call);
    EXPECT_EQ(GoldenPicture::Compare(shot), "");
}

size_t SessionFixture::TurnEnds() const
{
    size_t count = 0;
    for (const std::string& line : log.lines)
        if (line.rfind("turn ", 0) == 0 && line.find(" ends") != std::string::npos)
            ++count;
    return count;
}
