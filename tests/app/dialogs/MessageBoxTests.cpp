// The message box over the whole game: its answers to real taps and keys, its size against its
// text, picture and kind on each screen, and a record that lacks a child.

#include "app/dialogs/MessageBox.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/geometry/Size.h"
#include "tests/app/support/FlatPicture.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/app/Application.h"
#include "ui/app/LoadWarnings.h"
#include "ui/controls/Label.h"
#include "ui/forms/Form.h"
#include "world/rules/World.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
GameHarness::Setup BoxScreen(i16 width, i16 height)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.options.startGame = false;
    return setup;
}

Size BoxRecordSize(const char* name)
{
    const Node* property = Library::Current()->FindNode("MessageBox")->FindProperty(name);
    return property ? Size(*property) : Size(0, 0);
}

const char* const Short = "Done.";
const char* const Question = "Leave the game now?";
const char* const Long =
    "The raiders came back with their carts full: grain, wood and a chest of crowns from the "
    "treasury of the land they robbed.";
} // namespace

// What closes each kind and what it answers: a notice closes on Enter, Escape and any press,
// inside or outside; a question answers yes only through its yes button (Enter presses it), and
// swallows a press outside without closing; a notice with a close button closes by it or a key.
TEST(MessageBoxTest, EachKindClosesAndAnswersAsItShould)
{
    struct Case
    {
        u32 kind;
        const char* input;
        u8 answer;
    };
    const Case cases[] = {
        {0, "+0 key 13\n", 0},
        {0, "+0 key 27\n", 0},
        {0, "+0 tap @MessageBox.Body.Message\n", 0},
        {0, "+0 tap 2 2\n", 0},
        {1, "+0 tap @MessageBox.ButtonsFrame.YesButton\n", 1},
        {1, "+0 key 13\n", 1},
        {1, "+0 tap @MessageBox.ButtonsFrame.NoButton\n", 0},
        {1, "+0 key 27\n", 0},
        {1, "+0 tap 2 2\n+300 wait @MessageBox 10\n+0 tap @MessageBox.ButtonsFrame.NoButton\n", 0},
        {1, "+0 tap @MessageBox.Body.Message\n+300 wait @MessageBox 10\n+0 key 27\n", 0},
        {2, "+0 tap @MessageBox.ButtonsFrame.CloseButton\n", 0},
        {2, "+0 key 13\n", 0},
        {2, "+0 tap 2 2\n+300 wait @MessageBox 10\n+0 key 27\n", 0},
    };
    GameHarness game(BoxScreen(240, 320));
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    const u16 forms = game.App().FormCount();
    for (const Case& test : cases)
    {
        SCOPED_TRACE("kind " + std::to_string(test.kind) + ": " + test.input);
        u8 answer = 9;
        std::string error;
        EXPECT_TRUE(game.PlayDuring(
            std::string("0 wait @MessageBox 1000\n") + test.input,
            [&] { answer = MessageBox::Run("Raid", Question, nullptr, test.kind); }, error))
            << error;
        EXPECT_EQ(answer, test.answer);
        EXPECT_EQ(game.App().FormCount(), forms) << "the box is deleted";
    }
}

// The world's messages reach the box through the game's screens: a question's title and text from
// the message table, its answer back to the caller; an unknown key shows nothing and answers no.
TEST(MessageBoxTest, WorldMessagesShowThroughTheBox)
{
    GameHarness game(BoxScreen(240, 320));
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    ASSERT_NE(World::Current(), nullptr);
    u8 answer = 0;
    std::string error;
    EXPECT_TRUE(game.PlayDuring(
        "0 wait @MessageBox 1000\n+0 tap @MessageBox.ButtonsFrame.YesButton\n",
        [&] { answer = World::Current()->ShowMessage("SwitchConfirm", 1); }, error))
        << error;
    EXPECT_EQ(answer, 1);
    EXPECT_EQ(World::Current()->ShowMessage("NoSuchMessage", 1), 0);
    EXPECT_EQ(game.App().FormCount(), 1u) << "only the statistics dialog of the start-up";
}

// The box's size on each screen: a short text narrows it below the least width to hug its line,
// a long one wraps at the least width and hugs its longest line, a text longer than the screen is
// cut at the screen's height; a picture adds its frame's width and a picture taller than the text
// sets the height; the buttons' frame adds its height to questions and notices with a button.
TEST(MessageBoxTest, TheBoxFitsItsTextPictureAndKind)
{
    const i16 screens[][2] = {{240, 320}, {240, 240}, {480, 640}};
    for (const auto& screen : screens)
    {
        SCOPED_TRACE(std::to_string(screen[0]) + "x" + std::to_string(screen[1]));
        GameHarness game(BoxScreen(screen[0], screen[1]));
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        const Size extent = BoxRecordSize("Extent");
        const Size least = BoxRecordSize("MinSize");
        ASSERT_GT(least.width, 0);
        std::string huge(2000, 'a');
        for (size_t i = 5; i < huge.size(); i += 6)
            huge[i] = ' ';
        FlatPicture tall(i16(screen[0] / 6), i16(least.height), Color(160, 40, 20));

        struct Case
        {
            const char* what;
            const char* text;
            Picture* picture;
            u32 kind;
        };
        const Case cases[] = {
            {"short notice", Short, nullptr, 0},
            {"short question", Short, nullptr, 1},
            {"long notice", Long, nullptr, 0},
            {"long question with a close button", Long, nullptr, 2},
            {"huge notice", huge.c_str(), nullptr, 0},
            {"short notice with a picture", Short, &tall, 0},
            {"long question with a picture", Long, &tall, 1},
        };
        for (const Case& test : cases)
        {
            SCOPED_TRACE(test.what);
            MessageBox box("Title", test.text, test.picture, test.kind);
            ASSERT_FALSE(box.IsIncomplete());
            const auto* message = dynamic_cast<Label*>(box.FindChild("Message"));
            const Component* imageFrame = box.FindChild("ImageFrame");
            const Component* buttons = box.FindChild("ButtonsFrame");
            ASSERT_TRUE(message && imageFrame && buttons);
            EXPECT_EQ(imageFrame->IsVisible(), test.picture != nullptr);
            EXPECT_EQ(buttons->IsVisible(), test.kind != 0);

            // Within the screen, as wide as the longest wrapped line needs.
            EXPECT_LE(box.Width(), screen[0]);
            EXPECT_LE(box.Height(), screen[1]);
            EXPECT_EQ(message->TextWidth(message->Width()), message->Width());
            const i16 lines = message->WrappedHeight(message->Width());
            const i16 content = std::max<i16>(test.picture ? test.picture->Height() : 0, lines);
            const i16 wanted = i16(content + extent.height + (test.kind != 0 ? buttons->Height() : 0));
            if (test.text == huge.c_str())
            {
                EXPECT_EQ(box.Height(), screen[1]);
            }
            else
            {
                EXPECT_EQ(box.Height(), std::max(wanted, least.height));
            }
            if (test.text == Short)
            {
                EXPECT_LT(box.Width(), least.width);
            }
            else
            {
                EXPECT_LE(box.Width(), least.width);
                EXPECT_GT(lines, message->WrappedHeight(i16(message->Width() * 4))) << "wrapped";
            }
            if (test.picture)
            {
                EXPECT_GE(box.Width(), imageFrame->Width() + message->Width() + extent.width);
            }
        }
    }
}

// Every question of the world's message table shows its two buttons side by side within the box,
// on every screen (the box narrows to its text, so a short question must still leave them room).
TEST(MessageBoxTest, EveryQuestionOfTheWorldShowsBothButtons)
{
    const i16 screens[][2] = {{240, 320}, {240, 240}, {480, 640}};
    for (const auto& screen : screens)
    {
        SCOPED_TRACE(std::to_string(screen[0]) + "x" + std::to_string(screen[1]));
        GameHarness game(BoxScreen(screen[0], screen[1]));
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        const Node* messages = Library::Current()->FindNodeOrNull("Messages");
        ASSERT_NE(messages, nullptr);
        const char* const questions[] = {
            "AllianceConfirm", "AmbassadorConfirm", "DemandConfirm", "DigMoatConfirm", "EndTurn",
            "PeaceConfirm",    "QuitConfirm",       "RazeConfirm",   "Retreat",        "Surrender",
            "SwitchConfirm",   "UndoConfirm",       "ParkConfirm"};
        for (const char* key : questions)
        {
            SCOPED_TRACE(key);
            const Node* message = messages->FindChild(key);
            ASSERT_NE(message, nullptr);
            MessageBox box(message->GetText(0), message->GetText(1), nullptr, 1);
            // Places on the box's surface.
            const Component* yes = box.FindChild("YesButton");
            const Component* no = box.FindChild("NoButton");
            EXPECT_GE(yes->Origin().x, 0);
            EXPECT_LE(yes->Origin().x + yes->Width(), no->Origin().x) << "box " << box.Width();
            EXPECT_LE(no->Origin().x + no->Width(), box.Width());
        }
    }
}

// A "MessageBox" record that lacks a child the box binds shows nothing and answers no; the load
// warning names the child. The folder holds only a world and the broken record.
TEST(MessageBoxTest, ARecordLackingAChildShowsNothing)
{
    GameHarness::Setup setup = BoxScreen(240, 320);
    setup.buildData = false;
    setup.files = {
        {"Worlds/Vale/World.dat", "Vale { Name (\"The Vale\"); }\n"},
        {"Data/Forms/MessageBox.dat",
         "MessageBox : Dialog\n"
         "{\n"
         "    .Extent(48, 84);\n"
         "    ImageFrame : Frame (96, 0, alLeft) { Image : Image (12, 12, \"\"); }\n"
         "    Message : Label { .Align(alClient); }\n"
         "    ButtonsFrame : Frame (0, 64, alBottom) { .Hidden; }\n"
         "}\n"},
    };
    GameHarness game(setup);
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    LoadWarnings warnings;
    game.App().SetLoadWarnings(&warnings);
    EXPECT_EQ(MessageBox::Run("Title", "Text", nullptr, 1), 0);
    game.App().SetLoadWarnings(nullptr);
    EXPECT_EQ(game.App().FormCount(), 0u);
    std::string missing;
    for (u16 i = 0; i < warnings.Count(); ++i)
        if (warnings.Problem(i) == LoadProblem::MissingChild)
            missing += std::string(warnings.Text(i)) + " ";
    EXPECT_EQ(missing, "YesButton NoButton CloseButton ");
}

// Golden pictures of each kind over a backdrop, on the small and the large screen: a notice and a
// question of the world's table with their pictures, and a notice with a close button without one.
TEST(MessageBoxTest, EachKindLooksAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {480, 640}};
    for (const auto& screen : screens)
    {
        const std::string size = std::to_string(screen[0]) + "x" + std::to_string(screen[1]);
        SCOPED_TRACE(size);
        GameHarness::Setup setup = BoxScreen(screen[0], screen[1]);
        setup.files = {
            {"Data/Forms/Backdrop.dat",
             "Backdrop : Dialog { .Style(System); .Align(alClient); .Caption(\"Marchfeud\"); }\n"}};
        GameHarness game(setup);
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        Form* backdrop = game.App().CreateForm(*Library::Current()->FindNode("Backdrop"));
        ASSERT_NE(backdrop, nullptr);
        backdrop->Open();
        game.App().Update();
        for (u32 kind = 0; kind < 3; ++kind)
        {
            const std::string name = "message-box-" + std::to_string(kind) + "-" + size;
            SCOPED_TRACE(name);
            std::string script = "0 wait @MessageBox 1000\n+100 shot ";
            script += GoldenPicture::ShotPath(name);
            script += "\n+0 key 27\n";
            std::string error;
            EXPECT_TRUE(game.PlayDuring(
                script,
                [&]
                {
                    if (kind == 0)
                        (void)World::Current()->ShowMessage("NotEnoughMemory", 0);
                    else if (kind == 1)
                        (void)World::Current()->ShowMessage("SwitchConfirm", 1);
                    else
                        (void)MessageBox::Run("Report", "No news arrived this turn.", nullptr, 2);
                },
                error))
                << error;
            EXPECT_EQ(GoldenPicture::Compare(name), "");
        }
        delete backdrop;
    }
}
