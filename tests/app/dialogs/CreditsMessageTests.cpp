// The credits popup over the whole game: its content and size for short, long and pictured texts,
// the keys and taps that close it, the credits lines reaching it, and its golden pictures.

#include "app/controls/CreditsRecord.h"
#include "app/dialogs/CreditsMessage.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Picture.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/app/Application.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
GameHarness::Setup CreditsScreen(i16 width = 240, i16 height = 320)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.options.startGame = false;
    return setup;
}

const char* const LongComment =
    "Pell Aubry fought every siege of the Thornmarch twice before it shipped: once on paper, with "
    "pins for the companies and string for the walls, and once on the device, late at night, until "
    "the rams stopped walking through the moat and the archers learned to stay on the towers. The "
    "sappers were the last to behave. They still dig where they please when nobody is looking, and "
    "the testers have learned to let them.";

Picture* Portrait()
{
    return GraphicsManager::Current()->FindGraphic("Thornmarch.PortraitNim");
}

// The record's "Extent", scaled as the popup reads it.
Size Extent()
{
    return Size(*Library::Current()->FindNode("CreditsMessage")->FindProperty("Extent"));
}

// A backdrop over the whole screen, so that the pictures show the popup over a plain page.
Form* OpenBackdrop(GameHarness& game)
{
    const Node* record = Library::Current()->FindNodeOrNull("Backdrop");
    Form* backdrop = record ? game.App().CreateForm(*record) : nullptr;
    if (backdrop)
    {
        backdrop->Open();
        game.App().Update();
    }
    return backdrop;
}
} // namespace

// The content: a picture and no comment show the title twice; without a picture the frame is
// hidden and empty and the divider too; nothing at all shows an empty comment and no divider.
// The size: a short text narrows the popup to its own width beside "Extent"; a long one makes it
// as wide as the screen; a tall one is cut to the screen's height.
TEST(CreditsMessageTest, ThePopupFitsItsContent)
{
    GameHarness game(CreditsScreen());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    ASSERT_NE(Portrait(), nullptr);
    const i16 screenWidth = game.App().ScreenWidth();
    const i16 screenHeight = game.App().ScreenHeight();
    const Size extent = Extent();
    {
        CreditsMessage popup("Maren Coldwater", Portrait(), nullptr);
        ASSERT_FALSE(popup.IsIncomplete());
        EXPECT_STREQ(popup.GetCaption(), "Maren Coldwater");
        EXPECT_STREQ(popup.Comment()->ShownText(), "Maren Coldwater");
        EXPECT_TRUE(popup.PictureFrame()->IsVisible());
        EXPECT_EQ(popup.PictureFrame()->Height(), Portrait()->Height());
        EXPECT_TRUE(popup.Divider()->IsVisible());
        const i16 text = popup.Comment()->TextWidth(popup.Comment()->Width());
        EXPECT_EQ(popup.Width(), std::max(text, Portrait()->Width()) + extent.width);
    }
    {
        CreditsMessage popup("Code", nullptr, "Short.");
        EXPECT_FALSE(popup.PictureFrame()->IsVisible());
        EXPECT_EQ(popup.PictureFrame()->Height(), 0);
        EXPECT_FALSE(popup.Divider()->IsVisible());
        EXPECT_EQ(popup.GetPicture()->Picture(), nullptr);
        const i16 text = popup.Comment()->TextWidth(popup.Comment()->Width());
        EXPECT_EQ(popup.Width(), text + extent.width);
        EXPECT_LT(popup.Width(), screenWidth / 2);
    }
    {
        CreditsMessage popup("Battles", nullptr, LongComment);
        const Label& comment = *popup.Comment();
        const i16 text = comment.TextWidth(comment.Width());
        EXPECT_EQ(popup.Width(), std::min<i32>(text + extent.width, screenWidth));
        EXPECT_GT(popup.Width(), screenWidth * 9 / 10);
        EXPECT_GT(comment.WrappedHeight(comment.Width()), 3 * comment.WrappedHeight(30000)) << "wrapped";
    }
    {
        std::string tall;
        for (int i = 0; i < 6; ++i)
            tall += LongComment;
        CreditsMessage popup("Battles", Portrait(), tall.c_str());
        EXPECT_EQ(popup.Height(), screenHeight);
    }
    {
        CreditsMessage popup(nullptr, nullptr, nullptr);
        EXPECT_STREQ(popup.Comment()->ShownText(), "");
        EXPECT_FALSE(popup.Divider()->IsVisible());
    }
}

// Enter, Escape, a tap on the popup and a tap outside it each close it; a credits line's tap
// opens it through the opener the program installs.
TEST(CreditsMessageTest, KeysAndTapsCloseIt)
{
    GameHarness game(CreditsScreen());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    for (const char* input : {"+0 key 13\n", "+0 key 27\n", "+0 tap @CreditsMessage\n", "+0 tap 2 2\n"})
    {
        SCOPED_TRACE(input);
        std::string script = "0 wait @CreditsMessage 1000\n";
        script += input;
        std::string error;
        EXPECT_TRUE(game.PlayDuring(
            script, [] { CreditsMessage::Run("Credits", nullptr, "Thanks."); }, error))
            << error;
    }
    std::string error;
    EXPECT_TRUE(game.PlayDuring(
        "0 wait @CreditsMessage 1000\n+0 key 13\n",
        [] { CreditsRecord::OpenCredits("Pell Aubry", nullptr, "Every siege twice."); }, error))
        << error;
}

// Golden pictures of a short, a long and a pictured popup on the small and the large screen.
TEST(CreditsMessageTest, ThePopupLooksAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {480, 640}};
    for (const auto& size : screens)
    {
        GameHarness::Setup setup = CreditsScreen(size[0], size[1]);
        setup.files = {
            {"Data/Forms/Backdrop.dat",
             "Backdrop : Dialog { .Style(System); .Align(alClient); .Caption(\"Marchfeud\"); }\n"}};
        GameHarness game(setup);
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        Form* backdrop = OpenBackdrop(game);
        ASSERT_NE(backdrop, nullptr);
        const struct
        {
            const char* name;
            const char* title;
            bool picture;
            const char* comment;
        } cases[] = {
            {"short", "Roswitha Kamm", false, "Sound and music of every march."},
            {"long", "Pell Aubry", false, LongComment},
            {"pictured", "Maren Coldwater", true, "Drew the first map of the Thornmarch on a napkin."},
        };
        for (const auto& c : cases)
        {
            const std::string name = std::string("credits-") + c.name + "-" + std::to_string(size[0]) + "x" +
                                     std::to_string(size[1]);
            SCOPED_TRACE(name);
            const std::string script =
                "0 wait @CreditsMessage 1000\n+100 shot " + GoldenPicture::ShotPath(name) + "\n+0 key 13\n";
            std::string error;
            EXPECT_TRUE(game.PlayDuring(
                script, [&] { CreditsMessage::Run(c.title, c.picture ? Portrait() : nullptr, c.comment); },
                error))
                << error;
            EXPECT_EQ(GoldenPicture::Compare(name), "");
        }
        delete backdrop;
    }
}
