// The turn dialog over the whole game: opened for the world through the game's screens, it shows
// the player's character, panel, the turn and the text, and closes with Enter or its one button.

#include "app/GameApplication.h"
#include "app/dialogs/TurnDialog.h"
#include "app/panels/PlayerInfo.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/app/Application.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/forms/Form.h"
#include "world/people/Character.h"
#include "world/players/HumanPlayer.h"
#include "world/rules/GameScreens.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
GameHarness::Setup TurnScreen(i16 width, i16 height)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.options.startGame = false;
    setup.files = {{"Data/Forms/Backdrop.dat",
                    "Backdrop : Dialog { .Style(System); .Align(alClient); .Caption(\"Marchfeud\"); }\n"}};
    return setup;
}

std::unique_ptr<HumanPlayer> Ysolde()
{
    World& world = *World::Current();
    return std::make_unique<HumanPlayer>(world.FindCharacter("Ysolde"), world.GetDifficultyLevels().At(0));
}
} // namespace

// The world's call opens the cached dialog with the character's picture, the player, the turn (no
// session: 0) and the text; the accept button is hidden and Enter presses the one closing button,
// as does a tap on it.
TEST(TurnDialogTest, TheWorldsCallShowsTheTurnUntilItIsClosed)
{
    GameHarness game(TurnScreen(240, 320));
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    std::unique_ptr<HumanPlayer> player = Ysolde();
    const char* const inputs[] = {"+0 key 13\n",
                                  "+0 tap @TurnDialog.BottomFrame.ButtonsFrame.CancelButton\n"};
    for (const char* input : inputs)
    {
        SCOPED_TRACE(input);
        std::string script = "0 wait @TurnDialog 1000\n";
        script += input;
        std::string error;
        EXPECT_TRUE(game.PlayDuring(
            script,
            [&] { GameScreens::Current()->ShowTurnInfo(player.get(), "Your lords await your orders."); },
            error))
            << error;
        TurnDialog* dialog = TurnDialog::Current();
        ASSERT_NE(dialog, nullptr) << "kept in its slot";
        EXPECT_FALSE(dialog->IsOpen());
        EXPECT_FALSE(dialog->AcceptButton()->IsVisible());
        EXPECT_TRUE(dialog->CancelButton()->IsDefault());
        EXPECT_EQ(dynamic_cast<Image*>(dialog->FindChild("Picture"))->Picture(),
                  player->GetCharacter()->GetPicture());
        EXPECT_STREQ(dynamic_cast<Label*>(dialog->FindChild("InfoLabel"))->ShownText(),
                     "Your lords await your orders.");
        EXPECT_STREQ(dynamic_cast<Label*>(dialog->FindChild("TurnLabel"))->ShownText(), "Turn 0");
    }
}

// The program asked to close while the dialog waits (the victory's dialog, after which the session
// ends at once): the call returns with the dialog still showing, and its panel no longer holds the
// player, which may go before the next paint. The panel lets it go without a repaint, so that the
// screen's last picture (the end-of-run screenshot) still names the lord, not a free land.
TEST(TurnDialogTest, AQuitWhileItWaitsLeavesNoPlayerBehind)
{
    GameHarness game(TurnScreen(240, 320));
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    std::unique_ptr<HumanPlayer> player = Ysolde();
    std::string error;
    (void)game.PlayDuring(
        "0 wait @TurnDialog 1000\n+0 close\n",
        [&] { GameScreens::Current()->ShowTurnInfo(player.get(), "The realm is yours."); }, error);
    TurnDialog* dialog = TurnDialog::Current();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dynamic_cast<PlayerInfo*>(dialog->FindChild("PlayerInfo"))->GetPlayer(), nullptr);
    EXPECT_EQ(dialog->PendingPaintCount(), 0u);
    player.reset();
    dialog->Invalidate();
    game.App().Update();
}

// Golden pictures of the turn dialog on the small and the large screen.
TEST(TurnDialogTest, TheDialogLooksAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {480, 640}};
    for (const auto& screen : screens)
    {
        const std::string name = "turn-dialog-" + std::to_string(screen[0]) + "x" + std::to_string(screen[1]);
        SCOPED_TRACE(name);
        GameHarness game(TurnScreen(screen[0], screen[1]));
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        Form* backdrop = game.App().CreateForm(*Library::Current()->FindNode("Backdrop"));
        ASSERT_NE(backdrop, nullptr);
        backdrop->Open();
        game.App().Update();
        std::unique_ptr<HumanPlayer> player = Ysolde();
        std::string script = "0 wait @TurnDialog 1000\n+100 shot ";
        script += GoldenPicture::ShotPath(name);
        script += "\n+0 key 13\n";
        std::string error;
        EXPECT_TRUE(game.PlayDuring(
            script,
            [&] { GameScreens::Current()->ShowTurnInfo(player.get(), "Your lords await your orders."); },
            error))
            << error;
        EXPECT_EQ(GoldenPicture::Compare(name), "");
        delete backdrop;
    }
}
