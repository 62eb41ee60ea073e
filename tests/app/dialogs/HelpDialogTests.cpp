// The help dialog over the whole game: topics shown, leafed and switched, a topic without pages
// refused before the dialog is touched, the screens' and dialogs' help buttons reaching it, and the
// shipped help: every topic a record names has pages.

#include "app/GameApplication.h"
#include "app/controls/PageButtons.h"
#include "app/dialogs/HelpDialog.h"
#include "app/dialogs/HelpPage.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "tests/app/support/GameHarness.h"
#include "tests/media/support/GoldenPicture.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
const char* const Topics = R"(
Tour : HelpTopic ("Tour")
{
    First : Page ("The first page") { Text : Label (0, 0, "One"); }
    Second : Page { Text : Label (0, 0, "Two"); }
    Third : Page ("The third page") { Text : Label (0, 0, "Three"); }
    Note : Label (0, 0, "Outside the pages");
}
Single : HelpTopic ("Single")
{
    Only : Page { Text : Label (0, 0, "Alone"); }
}
Empty : HelpTopic ("Empty")
{
    Text : Label (0, 0, "No page at all");
}
)";

GameHarness::Setup Fixture(i16 width = 240, i16 height = 320)
{
    GameHarness::Setup setup;
    setup.width = width;
    setup.height = height;
    setup.options.startGame = false;
    setup.files = {{"Data/Forms/HelpTest.dat", Topics}};
    return setup;
}

HelpDialog* Prepare(GameHarness& game)
{
    return dynamic_cast<HelpDialog*>(game.Game().Forms().ShowForm("HelpDialog"));
}

const Node& Topic(const char* name)
{
    return *Library::Current()->FindNode(name);
}

// Whether the record of the topic's name has pages; false for a name no record has.
bool NamesTopicWithPages(const char* name)
{
    const Node* topic = name ? Library::Current()->FindNodeOrNull(name) : nullptr;
    return topic && HelpDialog::HasPages(*topic);
}

// Every "Help" property below the node, with the record it stands in.
void CollectHelp(const Node& node, std::vector<std::pair<std::string, std::string>>& found)
{
    if (const Node* help = node.FindProperty("Help"))
        found.emplace_back(node.GetName() ? node.GetName() : "?", help->GetText(0) ? help->GetText(0) : "");
    for (u16 i = 0; i < node.ChildCount(); ++i)
        CollectHelp(*node.Child(i), found);
}
} // namespace

// A topic of three pages shows the page buttons at 1 of 3 and the first page's caption; a page
// without caption shows the title; reopening the same topic keeps the page the user was on, and
// another topic starts at its first page with the buttons hidden for its one page. The controls
// outside a topic's pages stay with the dialog.
TEST(HelpDialogTest, TopicsAreShownLeafedAndSwitched)
{
    GameHarness game(Fixture());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    HelpDialog* help = Prepare(game);
    ASSERT_NE(help, nullptr);
    ASSERT_FALSE(help->IsIncomplete());
    const struct
    {
        const char* topic;
        const char* input;
        u16 pages;
        u16 page;
        bool buttons;
        const char* caption;
    } steps[] = {
        {"Tour", "", 3, 1, true, "The first page"},
        {"Tour", "+0 tap @HelpDialog.PageButtons.RightButton\n+300 wait @HelpDialog 10\n", 3, 2, true,
         "Tour"},
        {"Tour", "+0 tap @HelpDialog.PageButtons.RightButton\n+300 wait @HelpDialog 10\n", 3, 3, true,
         "The third page"},
        {"Single", "", 1, 1, false, "Single"},
        {"Tour", "", 3, 1, true, "The first page"},
    };
    for (const auto& step : steps)
    {
        SCOPED_TRACE(std::string(step.topic) + " " + step.input);
        std::string script = "0 wait @HelpDialog 1000\n";
        script += step.input;
        script += "+0 key 27\n";
        std::string error;
        EXPECT_TRUE(game.PlayDuring(
            script, [&] { help->ShowTopic(Topic(step.topic)); }, error))
            << error;
        EXPECT_FALSE(help->IsOpen());
        EXPECT_EQ(help->CurrentTopic(), &Topic(step.topic));
        ASSERT_EQ(help->PageCount(), step.pages);
        EXPECT_EQ(help->GetPageButtons()->Page(), step.page);
        EXPECT_EQ(help->GetPageButtons()->PageCount(), step.pages);
        EXPECT_EQ(help->GetPageButtons()->IsVisible(), step.buttons);
        EXPECT_STREQ(help->GetCaption(), step.caption);
        for (u16 i = 0; i < help->PageCount(); ++i)
            EXPECT_EQ(help->PageAt(i)->IsVisible(), i + 1 == step.page) << i;
    }
    // "Tour" was shown twice: its outside label twice, beside the dialog's own children.
    int notes = 0;
    for (Component* child : help->Children())
        notes += child->IsNamed("Note") ? 1 : 0;
    EXPECT_EQ(notes, 2);

    // The same topic again: the page it was left on.
    std::string error;
    EXPECT_TRUE(game.PlayDuring(
        "0 wait @HelpDialog 1000\n+0 tap @HelpDialog.PageButtons.RightButton\n"
        "+300 wait @HelpDialog 10\n+0 key 27\n",
        [&] { help->ShowTopic(Topic("Tour")); }, error))
        << error;
    EXPECT_TRUE(game.PlayDuring(
        "0 wait @HelpDialog 1000\n+0 key 27\n", [&] { help->ShowTopic(Topic("Tour")); }, error))
        << error;
    EXPECT_EQ(help->GetPageButtons()->Page(), 2);
    EXPECT_TRUE(help->PageAt(1)->IsVisible());
}

// A topic without pages shows the notice "NoHelp" and leaves the dialog as it was: the topic
// shown before keeps its pages and reopens on its page.
TEST(HelpDialogTest, ATopicWithoutPagesLeavesTheDialogAlone)
{
    GameHarness game(Fixture());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    HelpDialog* help = Prepare(game);
    ASSERT_NE(help, nullptr);
    std::string error;
    EXPECT_TRUE(game.PlayDuring(
        "0 wait @HelpDialog 1000\n+0 tap @HelpDialog.PageButtons.RightButton\n"
        "+300 wait @HelpDialog 10\n+0 key 27\n",
        [&] { help->ShowTopic(Topic("Tour")); }, error))
        << error;
    const u16 children = help->ChildCount();
    EXPECT_TRUE(game.PlayDuring(
        "0 wait @MessageBox 1000\n+0 key 13\n", [&] { help->ShowTopic(Topic("Empty")); }, error))
        << error;
    EXPECT_FALSE(help->IsOpen());
    EXPECT_EQ(help->CurrentTopic(), &Topic("Tour"));
    EXPECT_EQ(help->PageCount(), 3);
    EXPECT_EQ(help->ChildCount(), children) << "nothing of the empty topic was loaded";
    EXPECT_TRUE(game.PlayDuring(
        "0 wait @HelpDialog 1000\n+0 key 27\n", [&] { help->ShowTopic(Topic("Tour")); }, error))
        << error;
    EXPECT_EQ(help->GetPageButtons()->Page(), 2);
    EXPECT_STREQ(help->GetCaption(), "Tour");
}

// The shipped help: the topics of the map screen, the fortress dialog, the battle screen and the
// turn report, and every topic a record names by its "Help" property, have pages.
TEST(HelpDialogTest, EveryNamedTopicHasPages)
{
    GameHarness game(Fixture());
    ASSERT_TRUE(game.IsRunning()) << game.Failure();
    for (const char* name : {"Help", "FortressHelp", "BattleHelp", "ReportHelp"})
        EXPECT_TRUE(NamesTopicWithPages(name)) << name;
    std::vector<std::pair<std::string, std::string>> named;
    const Library& library = *Library::Current();
    for (u16 i = 0; i < library.DocumentCount(); ++i)
        CollectHelp(*library.GetDocument(i), named);
    EXPECT_FALSE(named.empty());
    for (const auto& [record, topic] : named)
    {
        // The test's own fixture and the common dialog tests name topics of their own.
        if (topic == "Tour" || topic == "Single" || topic == "Empty")
            continue;
        EXPECT_TRUE(NamesTopicWithPages(topic.c_str())) << record << " names " << topic;
    }
}

// Golden pictures of the map screen's help, its first and its last page, on the small, the large
// and the square screen.
TEST(HelpDialogTest, TheHelpPagesLookAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {480, 640}, {240, 240}};
    for (const auto& screen : screens)
    {
        GameHarness game(Fixture(screen[0], screen[1]));
        ASSERT_TRUE(game.IsRunning()) << game.Failure();
        HelpDialog* help = Prepare(game);
        ASSERT_NE(help, nullptr);
        const std::string size = std::to_string(screen[0]) + "x" + std::to_string(screen[1]);
        const std::string first = "help-first-" + size;
        const std::string last = "help-last-" + size;
        std::string script = "0 wait @HelpDialog 1000\n+100 shot " + GoldenPicture::ShotPath(first) + "\n";
        for (int i = 0; i < 4; ++i)
            script += "+0 tap @HelpDialog.PageButtons.RightButton\n+300 wait @HelpDialog 10\n";
        script += "+100 shot " + GoldenPicture::ShotPath(last) + "\n+0 key 27\n";
        std::string error;
        EXPECT_TRUE(game.PlayDuring(
            script, [&] { help->ShowTopic(Topic("Help")); }, error))
            << error;
        EXPECT_EQ(GoldenPicture::Compare(first), "");
        EXPECT_EQ(GoldenPicture::Compare(last), "");
    }
}
