/*
 * Exercises rollouts on a front-end page: tapping the caption bar to expand and shrink, the
 * caption's colon and state texts, and values given in the record's header. It also covers the
 * always-open mode, how expanding scrolls the page, a list rollout's summary and a rollout built
 * in code. Each test builds a page from record text through MakeMenu, which shows it and runs one
 * update so layout is done. Tests then reach rollouts by their position among the scroll frame's
 * children.
 */
#include "app/controls/ListRollout.h"
#include "app/controls/MenuFrame.h"
#include "app/controls/Rollout.h"
#include "tests/app/controls/FrontFixture.h"
#include "tests/ui/support/ArgumentLog.h"
#include "ui/controls/Label.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ScrollFrame.h"

#include <string>

namespace
{
class RolloutTest : public FrontFixture
{
protected:
    // A page filling the screen with the content given, shown.
    MenuFrame* MakeMenu(const std::string& content)
    {
        // Make yields null when the record fails, so the page is shown only if it exists; the
        // caller's assertion on the returned pointer reports the failure.
        menu = Make<MenuFrame>(("Menu : MenuFrame (alClient) { Content { " + content + " } }").c_str());
        if (menu)
            menu->Show();
        ui.Update();
        return menu;
    }

    Rollout* RolloutAt(u16 index) const
    {
        // Null when the child at that index is not a rollout.
        return dynamic_cast<Rollout*>(menu->GetScrollFrame()->ChildAt(index));
    }

    static std::string Caption(const Rollout& rollout)
    {
        const char* text = rollout.GetCaption();
        return text ? text : "";
    }

    static std::string Summary(const Rollout& rollout)
    {
        const char* text = rollout.SummaryLabel()->GetCaption();
        return text ? text : "";
    }

    // Collapsed rollouts, each with a content of the height given.
    static std::string Rollouts(int count, int contentHeight)
    {
        std::string text;
        // Each body is a top-aligned frame of the given height, so an expanded rollout is 20 plus
        // that height.
        for (int i = 0; i < count; ++i)
            text += "R" + std::to_string(i) + " : Rollout (\"Part\") { Body : Frame (0, " +
                    std::to_string(contentHeight) + ", alTop); } ";
        return text;
    }

    MenuFrame* menu = nullptr;
};
} // namespace

TEST_F(RolloutTest, ACaptionTapExpandsAndShrinksAndTheButtonsFollow)
{
    ASSERT_TRUE(MakeMenu("A : Rollout (\"Army\", \"Ten knights\") { .ExpandSound(Clicks.Click); "
                         ".ShrinkSound(Clicks.Click); Body : Frame (0, 60, alTop); }"));
    Rollout* rollout = RolloutAt(0);
    ASSERT_NE(rollout, nullptr);
    auto* expansions = new ArgumentLog(ui.system);
    // The log is connected to the rollout's default event; the counts below show that it fires
    // when the rollout expands and not when it shrinks.
    rollout->ConnectDefault(rollout->AddAction(expansions));
    Component* expand = rollout->FindChild("ExpandButton");
    Component* shrink = rollout->FindChild("ShrinkButton");

    // Collapsed: the caption with its colon beside the summary.
    EXPECT_FALSE(rollout->IsExpanded());
    EXPECT_EQ(Caption(*rollout), "Army:");
    EXPECT_EQ(Summary(*rollout), "Ten knights");
    EXPECT_TRUE(rollout->SummaryLabel()->IsVisible());
    EXPECT_FALSE(rollout->ContentFrame()->IsVisible());
    EXPECT_TRUE(expand->IsVisible());
    EXPECT_FALSE(shrink->IsVisible());
    EXPECT_EQ(rollout->Height(), 20);

    // The page's header is 10 high, so y 20 lands on the 20-high caption bar spanning y 10 to 29;
    // expanded, the height becomes 20 plus the 60 of the body.
    Tap(100, 20);
    EXPECT_TRUE(rollout->IsExpanded());
    EXPECT_EQ(Caption(*rollout), "Army");
    EXPECT_FALSE(rollout->SummaryLabel()->IsVisible());
    EXPECT_TRUE(rollout->ContentFrame()->IsVisible());
    EXPECT_FALSE(expand->IsVisible());
    EXPECT_TRUE(shrink->IsVisible());
    EXPECT_EQ(rollout->Height(), 80);
    EXPECT_EQ(expansions->Count(), 1u);

    // A tap in the content does not toggle it.
    Tap(100, 60);
    EXPECT_TRUE(rollout->IsExpanded());

    Tap(100, 20);
    EXPECT_FALSE(rollout->IsExpanded());
    EXPECT_EQ(Caption(*rollout), "Army:");
    EXPECT_TRUE(rollout->SummaryLabel()->IsVisible());
    EXPECT_TRUE(expand->IsVisible());
    EXPECT_FALSE(shrink->IsVisible());
    EXPECT_EQ(rollout->Height(), 20);
    EXPECT_EQ(expansions->Count(), 1u);
}

TEST_F(RolloutTest, TheColonShowsWhereTheSummaryStandsBesideTheCaption)
{
    struct Case
    {
        const char* properties;
        const char* collapsed;
        const char* expanded;
    };
    const Case cases[] = {
        {"", "Map:", "Map"},
        {".HideSummary(false);", "Map:", "Map:"},
        {".AddColon(false);", "Map", "Map"},
        {".Expanded(\"Choose a map\"); .Shrinked(\"Map\");", "Map:", "Choose a map"},
        {".Expanded(\"\");", "Map:", "Map"},
    };
    for (const Case& c : cases)
    {
        // A fresh page is built for each case; the previous one is deleted at the end of the loop.
        ASSERT_TRUE(MakeMenu(std::string("A : Rollout (\"Map\", \"Fenreach\") { ") + c.properties + " }"));
        Rollout* rollout = RolloutAt(0);
        EXPECT_EQ(Caption(*rollout), c.collapsed) << c.properties;
        rollout->Expand();
        EXPECT_EQ(Caption(*rollout), c.expanded) << c.properties;
        // The caption label shows exactly the text GetCaption returns.
        EXPECT_EQ(static_cast<Label*>(rollout->FindChild("CaptionLabel"))->GetCaption(), Caption(*rollout));
        rollout->SetAddColon(false);
        EXPECT_EQ(Caption(*rollout).find(':'), std::string::npos) << c.properties;
        delete menu;
    }
}

TEST_F(RolloutTest, HeaderValuesGiveTextsAndTheOpenStateButNoGeometry)
{
    // The first header sets the caption, the summary and the open state, so that rollout is 50
    // high from the start. The second header's four numbers leave it at the collapsed height of
    // 20, aligned to the top at x 0.
    ASSERT_TRUE(MakeMenu("A : Rollout (\"Army\", \"Ten\", true) { Body : Frame (0, 30, alTop); } "
                         "B : Rollout (4, 5, 0, 7) { Body : Frame (0, 30, alTop); }"));
    Rollout* open = RolloutAt(0);
    EXPECT_TRUE(open->IsExpanded());
    EXPECT_EQ(Summary(*open), "Ten");
    EXPECT_EQ(open->Height(), 50);
    EXPECT_EQ(open->Align(), alTop);
    Rollout* numbers = RolloutAt(1);
    EXPECT_EQ(numbers->Align(), alTop);
    EXPECT_EQ(numbers->Height(), 20);
    EXPECT_EQ(numbers->TopLeft().x, 0);
}

TEST_F(RolloutTest, AnAlwaysOpenRolloutCannotBeShrunk)
{
    ASSERT_TRUE(MakeMenu("A : Rollout (\"Maps\") { .AlwaysOpen; Body : Frame (0, 30, alTop); }"));
    Rollout* rollout = RolloutAt(0);
    EXPECT_TRUE(rollout->IsExpanded());
    // In this mode Shrink, a caption tap and the shrink button have no effect until the open mode
    // is set back to 0.
    EXPECT_EQ(rollout->OpenMode(), 1u);
    EXPECT_FALSE(rollout->FindChild("ShrinkButton")->IsVisible());
    rollout->Shrink();
    EXPECT_TRUE(rollout->IsExpanded());
    Tap(100, 20);
    EXPECT_TRUE(rollout->IsExpanded());
    rollout->SetOpenMode(0);
    EXPECT_TRUE(rollout->FindChild("ShrinkButton")->IsVisible());
    rollout->Shrink();
    EXPECT_FALSE(rollout->IsExpanded());
}

TEST_F(RolloutTest, ExpandingScrollsThePageToTheRolloutsEndButNeverPastItsCaption)
{
    // Twenty collapsed rollouts of 20 in a scroll frame 300 high; each opens to 80, or to 420.
    struct Case
    {
        int content;
        u16 index;
        i16 startOffset;
        i16 offset;
    };
    // Rollout i starts at y 20 i. Index 19 ends at 380 + 80 = 460, so the offset becomes 460 - 300
    // = 160. Index 2 ends at 120 and index 10 spans 200 to 280, so both are already on screen.
    // Index 5 with a 400 body would end at 520, needing 220, but its caption at y 100 is the
    // limit.
    const Case cases[] = {
        {60, 19, 0, 160},   // the last one: its end at the bottom
        {60, 2, 0, 0},      // shows whole already
        {60, 10, 100, 100}, // scrolled further already
        {400, 0, 0, 0},     // taller than the page: its caption stays at the top
        {400, 5, 0, 100},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(MakeMenu(Rollouts(20, c.content)));
        ScrollFrame* frame = menu->GetScrollFrame();
        ASSERT_EQ(frame->Height(), 300);
        frame->ScrollTo(Point(0, c.startOffset));
        RolloutAt(c.index)->Expand();
        EXPECT_EQ(frame->ScrollOffset().y, c.offset) << c.content << " " << c.index;
        delete menu;
    }
}

TEST_F(RolloutTest, AListRolloutSummarisesItsSelectedItem)
{
    ASSERT_TRUE(MakeMenu("T : ListRollout (\"Game\") { ListBox : ListBox (0, 0, 100, 40) { .Align(alTop); "
                         "Single : ListItem (\"One player\"); Hotseat : ListItem (\"Two players\"); } }"));
    auto* rollout = dynamic_cast<ListRollout*>(RolloutAt(0));
    ASSERT_NE(rollout, nullptr);
    ASSERT_NE(rollout->GetListBox(), nullptr);
    // The first item is selected at first and its text is the summary; an unknown name leaves the
    // selection as it was. The list box is 40 high, so the expanded rollout is 60.
    EXPECT_STREQ(rollout->SelectedName(), "Single");
    EXPECT_EQ(Summary(*rollout), "One player");
    rollout->SelectByName("Hotseat");
    EXPECT_STREQ(rollout->SelectedName(), "Hotseat");
    EXPECT_EQ(Summary(*rollout), "Two players");
    rollout->SelectByName("Nobody");
    EXPECT_STREQ(rollout->SelectedName(), "Hotseat");
    EXPECT_EQ(rollout->Height(), 20);
    rollout->Expand();
    EXPECT_EQ(rollout->Height(), 60);
}

TEST_F(RolloutTest, ARolloutMadeInCodeUsesItsCaptionForBothStates)
{
    ASSERT_TRUE(MakeMenu(""));
    // Made collapsed under the page's scroll frame; its one caption serves both states, with the
    // colon when collapsed and without it when expanded.
    auto* rollout = new Rollout(menu->GetScrollFrame(), "The North", "2 lords", false);
    EXPECT_EQ(Caption(*rollout), "The North:");
    EXPECT_EQ(Summary(*rollout), "2 lords");
    rollout->Expand();
    EXPECT_EQ(Caption(*rollout), "The North");
    rollout->SetSummary("2 lords");
    EXPECT_EQ(Summary(*rollout), "2 lords");
}
