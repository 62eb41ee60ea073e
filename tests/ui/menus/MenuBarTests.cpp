/*
 * Checks menu bars built inside the MenuFixture host form, whose Menus style gives bars a size of
 * 24 and bar items an extra space of 10. MakeBar loads a bar record with three entries under a
 * given alignment, creates it as a control of the host screen and lets it lay out. Tests then tap
 * items by their screen middles and read the bar's item list and the submenus the items open.
 */
#include "tests/ui/menus/MenuFixture.h"
#include "ui/menus/MenuBar.h"
#include "ui/menus/MenuBarItem.h"

namespace
{
class MenuBarTest : public MenuFixture
{
protected:
    // The align text goes into the bar's record parameters; an empty string leaves the bar's
    // default alignment, which the first test shows to be alTop. Tools is a Space, not a menu
    // item, so the bar's list holds only File and Help.
    MenuBar* MakeBar(const char* align)
    {
        const std::string text =
            std::string("Bar: MenuBar(") + align +
            R"() { File: MenuItem("File") { New: MenuItem("New"); Exit: MenuItem("Exit"); }
                                        Help: MenuItem("Help"); Tools: Space(6, alLeft); })";
        const Node* node = ui.Load(text.c_str());
        // A bar that fails to load or to be created gives a null, which the callers assert
        // against.
        auto* bar = dynamic_cast<MenuBar*>(node ? ui.App().CreateControl(screen, *node) : nullptr);
        EXPECT_NE(bar, nullptr);
        ui.Update();
        return bar;
    }
};
} // namespace

TEST_F(MenuBarTest, TheBarTakesItsLookSizeAndItsItemsTheirCaptionsWidths)
{
    MenuBar* bar = MakeBar("");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Align(), alTop);
    // Height 24 and width 240, the full screen width, come from the MenuBar look's size, and the
    // border of 2 sets the items' height to 24 − 4 = 20 and their first left edge at 2.
    EXPECT_EQ(bar->Height(), 24);
    EXPECT_EQ(bar->Width(), 240);
    EXPECT_EQ(bar->Border().LeftTop().width, 2);
    ASSERT_EQ(bar->List().Count(), 2);
    MenuItem* file = bar->List().Find("File");
    MenuItem* help = bar->List().Find("Help");
    // Each item is its caption's width plus the MenuBarItem look's extra space of 10, and items
    // follow one another left to right.
    EXPECT_EQ(file->Width(), Text("File") + 10);
    EXPECT_EQ(file->Height(), 20);
    EXPECT_EQ(file->ScreenRect().Left(), 2);
    EXPECT_EQ(help->ScreenRect().Left(), 2 + file->Width());
    // Items found through the bar include those of the submenus.
    EXPECT_NE(bar->List().Find("Exit"), nullptr);
    // A caption change resizes the item.
    help->SetCaption("Helpful");
    EXPECT_EQ(help->Width(), Text("Helpful") + 10);
}

TEST_F(MenuBarTest, ABarItemOpensItsSubmenuBelowItselfOrAboveNearTheBottom)
{
    struct Case
    {
        const char* align;
        bool below;
    };
    for (const Case c : {Case{"alTop", true}, Case{"alBottom", false}})
    {
        SCOPED_TRACE(c.align);
        MenuBar* bar = MakeBar(c.align);
        ASSERT_NE(bar, nullptr);
        MenuItem* file = bar->List().Find("File");
        CountingAction& opens = CountDefault(*file);
        Tap(Middle(*file));
        PopupMenu* sub = file->Submenu();
        ASSERT_TRUE(sub->IsOpen());
        EXPECT_EQ(opens.count, 1);
        EXPECT_TRUE(file->IsSelected());
        const Rect anchor = file->ScreenRect();
        // The submenu overlaps its anchor by 2 pixels: below a top bar it starts 2 above the
        // item's bottom, and above a bottom bar it ends 2 below the item's top.
        EXPECT_EQ(sub->TopLeft().x, anchor.Left() + 2);
        if (c.below)
            EXPECT_EQ(sub->TopLeft().y, anchor.Top() + anchor.Height() - 2);
        else
            EXPECT_EQ(sub->TopLeft().y + sub->Height(), anchor.Top() + 2);
        // Choosing in the submenu closes it and clears the bar's selection before "Default".
        MenuItem* exit = bar->List().Find("Exit");
        CountingAction& exits = CountDefault(*exit);
        Tap(Middle(*exit));
        EXPECT_EQ(exits.count, 1);
        EXPECT_FALSE(sub->IsOpen());
        EXPECT_FALSE(file->IsSelected());
        // After the choice the bar has no current item, so nothing stays highlighted.
        EXPECT_EQ(bar->List().Current(), nullptr);
        // A bar item without submenu is chosen by a tap.
        MenuItem* help = bar->List().Find("Help");
        CountingAction& helps = CountDefault(*help);
        Tap(Middle(*help));
        EXPECT_EQ(helps.count, 1);
        EXPECT_EQ(bar->List().Current(), nullptr);
        // Each round deletes its bar so the next alignment starts with one bar on the screen.
        delete bar;
    }
}

TEST_F(MenuBarTest, PressingAnotherBarItemSwitchesTheOpenSubmenu)
{
    const Node* node = ui.Load(R"(Bar: MenuBar { A: MenuItem("Aaa") { A1: MenuItem("A1"); }
                                                   B: MenuItem("Bbb") { B1: MenuItem("B1"); } })");
    auto* bar = dynamic_cast<MenuBar*>(ui.App().CreateControl(screen, *node));
    ASSERT_NE(bar, nullptr);
    ui.Update();
    MenuItem* a = bar->List().Find("A");
    MenuItem* b = bar->List().Find("B");
    Tap(Middle(*a));
    ASSERT_TRUE(a->Submenu()->IsOpen());
    Tap(Middle(*b));
    EXPECT_FALSE(a->Submenu()->IsOpen());
    EXPECT_TRUE(b->Submenu()->IsOpen());
    // The tap on B closes A's submenu and makes B the current item, with A no longer selected.
    EXPECT_EQ(bar->List().Current(), b);
    EXPECT_FALSE(a->IsSelected());
    // Deleting the bar deletes the submenus with their items.
    delete bar;
    // A tap after the delete sends input to the screen with the bar and its submenus gone.
    Tap(Point(100, 100));
}
