#include "tests/ui/menus/MenuFixture.h"
#include "ui/controls/ScrollBar.h"
#include "ui/menus/MenuSeparator.h"
#include "ui/menus/PopupMenuItem.h"

#include <algorithm>
#include <vector>

namespace
{
using PopupMenuTest = MenuFixture;

// The names of the visible items, in order, joined by spaces.
std::string VisibleItems(const PopupMenu& menu)
{
    std::string names;
    for (MenuItem* item : menu.List().Items())
        if (item->IsVisible())
            names.append(names.empty() ? "" : " ").append(item->Name());
    return names;
}

// Records the menus' open flags when it runs.
class OpenFlags : public Action
{
public:
    explicit OpenFlags(std::vector<Form*> forms) : Action("Flags"), forms(std::move(forms)) {}
    void ExecuteNoArg() override
    {
        ++runs;
        for (Form* form : forms)
            anyOpen = anyOpen || form->IsOpen();
    }
    std::vector<Form*> forms;
    int runs = 0;
    bool anyOpen = false;
};

// Deletes the menu it is given, as a screen that is released while its menu's action runs does.
class DeleteMenu : public Action
{
public:
    explicit DeleteMenu(PopupMenu*& menu) : Action("Delete"), menu(menu) {}
    void ExecuteNoArg() override
    {
        // The menu's item owns this action: nothing of it is used after the delete.
        PopupMenu* doomed = menu;
        menu = nullptr;
        delete doomed;
    }
    PopupMenu*& menu;
};

const char* const Nested = R"(
    Open: MenuItem("Open");
    More: MenuItem("More") { Deep: MenuItem("Deep") { Deeper: MenuItem("Deeper"); } Leaf: MenuItem("Leaf"); }
    Line: Separator;
    Off: MenuItem("Off") { .Disabled; Inside: MenuItem("Inside"); }
    Quit: MenuItem("Quit");)";
} // namespace

TEST_F(PopupMenuTest, SeparatorsAreThinnedAndTheSizeFollowsTheVisibleItems)
{
    struct Case
    {
        const char* body;
        const char* visible;
        const char* widest;
        i16 height;
    };
    // Width: the widest caption + icon column 10 + extra 6 + border 4; height: items 20, separators
    // 4, border 4. Leading, trailing, doubled separators and those after a hidden item go.
    const Case cases[] = {
        {"", "", nullptr, 0},
        {"A: MenuItem(\"Alpha\") { .Hidden; }", "", nullptr, 0},
        {"S: Separator; T: Separator;", "", nullptr, 0},
        {"S0: Separator; A: MenuItem(\"Alpha\"); S1: Separator; S2: Separator; B: MenuItem(\"Be\"); S3: "
         "Separator;",
         "A S1 B", "Alpha", 48},
        {"A: MenuItem(\"A\"); S1: Separator; H: MenuItem(\"Hidden\") { .Hidden; } S2: Separator; B: "
         "MenuItem(\"Bee\");",
         "A S1 B", "Bee", 48},
        {"A: MenuItem(\"Alpha\"); S1: Separator; H: MenuItem(\"Hidden\") { .Hidden; }", "A", "Alpha", 24},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        PopupMenu* menu = MakeMenu(c.body);
        ASSERT_NE(menu, nullptr);
        menu->FitItems();
        EXPECT_EQ(VisibleItems(*menu), c.visible);
        const i16 width = c.widest ? i16(Text(c.widest) + 10 + 6 + 4) : i16(0);
        EXPECT_EQ(menu->Width(), width);
        EXPECT_EQ(menu->Height(), c.height);
        // A popup of no size is not shown.
        menu->ShowAt(Point(10, 10));
        EXPECT_EQ(menu->IsOpen(), c.height > 0);
        delete menu;
    }
}

TEST_F(PopupMenuTest, APopupLargerThanTheScreenIsCutAndScrolls)
{
    std::string rows;
    for (int i = 0; i < 20; ++i)
        rows += "I" + std::to_string(i) + ": MenuItem(\"Item " + std::to_string(i) + "\");";
    PopupMenu* tall = MakeMenu(rows);
    tall->ShowAt(Point(0, 0));
    ui.Update();
    // 400 + 4 high: cut to the screen and widened by the bar.
    EXPECT_EQ(tall->Height(), 320);
    EXPECT_EQ(tall->Width(), Text("Item 10") + 10 + 6 + 4 + 10);
    ASSERT_NE(tall->GetScrollBar(), nullptr);
    EXPECT_TRUE(tall->GetScrollBar()->IsVisible());
    EXPECT_GT(tall->GetScrollBar()->Maximum(), tall->GetScrollBar()->PageSize());
    delete tall;

    PopupMenu* wide = MakeMenu("W: MenuItem(\"" + std::string(80, 'w') + "\");");
    wide->ShowAt(Point(0, 0));
    EXPECT_EQ(wide->Width(), 240);
    EXPECT_EQ(wide->Height(), 24);
    EXPECT_FALSE(wide->GetScrollBar()->IsVisible());
}

TEST_F(PopupMenuTest, ShowAtOpensLeftOrAboveThePointNearTheEdgesAndNeverOffTheScreen)
{
    struct Case
    {
        bool wide;
        Point at;
        i16 x, y; // Negative: that far from the screen's width or height less the popup's size.
    };
    // The narrow popup is 40 + 4 + ... wide and 44 high; the wide one 200 + ... wide.
    const Case cases[] = {
        {false, Point(10, 10), 10, 10},     {false, Point(235, 10), -1000, 10},
        {false, Point(10, 300), 10, -1000}, {false, Point(239, 319), -1000, -1000},
        {true, Point(100, 10), 0, 10},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.at.x) + "," + std::to_string(c.at.y));
        PopupMenu* menu = MakeMenu(c.wide ? "W: MenuItem(\"" + std::string(50, 'w') + "\");"
                                          : "A: MenuItem(\"Alpha\"); B: MenuItem(\"Beta\");");
        menu->ShowAt(c.at);
        ASSERT_TRUE(menu->IsOpen());
        const i16 x = c.x == -1000 ? i16(c.at.x - menu->Width()) : c.x;
        const i16 y = c.y == -1000 ? i16(c.at.y - menu->Height()) : c.y;
        EXPECT_EQ(menu->TopLeft().x, x);
        EXPECT_EQ(menu->TopLeft().y, y);
        delete menu;
    }
}

TEST_F(PopupMenuTest, ShowBesideFlipsToTheOtherSideThenKeepsThePopupOnTheScreen)
{
    struct Case
    {
        Rect anchor;
        bool toRight;
        const char* expected; // "x y" with w and h the popup's size
    };
    const Case cases[] = {
        {Rect(50, 50, 40, 20), true, "90 50"},      {Rect(200, 50, 30, 20), true, "200-w 50"},
        {Rect(20, 50, 200, 20), true, "0 50"},      {Rect(50, 310, 40, 10), true, "90 320-h"},
        {Rect(50, 50, 40, 20), false, "50 70"},     {Rect(50, 300, 40, 20), false, "50 300-h"},
        {Rect(220, 50, 20, 20), false, "240-w 70"}, {Rect(50, 0, 40, 10), false, "50 10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        PopupMenu* menu = MakeMenu("A: MenuItem(\"Alpha\"); B: MenuItem(\"Beta\"); C: MenuItem(\"Gamma\");");
        menu->ShowBeside(c.anchor, c.toRight);
        ASSERT_TRUE(menu->IsOpen());
        const std::string w = std::to_string(menu->Width());
        const std::string h = std::to_string(menu->Height());
        std::string expected = c.expected;
        for (const auto& [key, value] : {std::pair<std::string, i32>{"200-w", 200 - menu->Width()},
                                         {"240-w", 240 - menu->Width()},
                                         {"320-h", 320 - menu->Height()},
                                         {"300-h", 300 - menu->Height()}})
            if (const size_t at = expected.find(key); at != std::string::npos)
                expected.replace(at, key.size(), std::to_string(value));
        EXPECT_EQ(std::to_string(menu->TopLeft().x) + " " + std::to_string(menu->TopLeft().y), expected);
        delete menu;
    }
}

TEST_F(PopupMenuTest, FindSearchesDepthFirstAndAnItemWinsOverItsSubmenu)
{
    PopupMenu* menu = MakeMenu(R"(A: MenuItem("A") { X: MenuItem("inner X"); }
                                  X: MenuItem("outer X");
                                  B: MenuItem("B") { B: MenuItem("inner B") { Z: MenuItem("Z"); } })");
    const MenuItemList& list = menu->List();
    ASSERT_NE(list.Find("X"), nullptr);
    EXPECT_STREQ(list.Find("X")->GetCaption(), "inner X");
    EXPECT_STREQ(list.Find("B")->GetCaption(), "B");
    ASSERT_NE(list.Find("Z"), nullptr);
    EXPECT_STREQ(list.Find("Z")->GetCaption(), "Z");
    EXPECT_EQ(list.Find("None"), nullptr);
    EXPECT_EQ(list.Find(nullptr), nullptr);
    // Submenus take their owner's style and know their owner.
    PopupMenu* sub = list.Find("A")->Submenu();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->OwnerItem(), list.Find("A"));
    EXPECT_EQ(sub->GetStyle(), menu->GetStyle());
}

TEST_F(PopupMenuTest, APressTogglesASubmenuAndOnlyAReleaseOnACaptionedLeafChooses)
{
    PopupMenu* menu = MakeMenu(Nested);
    MenuItemList& list = menu->List();
    MenuItem* more = list.Find("More");
    MenuItem* line = list.Find("Line");
    MenuItem* off = list.Find("Off");
    MenuItem* quit = list.Find("Quit");
    CountingAction& opened = CountDefault(*more);
    CountingAction& quits = CountDefault(*quit);
    menu->ShowAt(Point(10, 10));
    ui.Update();

    // The submenu opens to the right of the item's rectangle inside the popup's border.
    Tap(Middle(*more));
    PopupMenu* sub = more->Submenu();
    ASSERT_TRUE(sub->IsOpen());
    EXPECT_TRUE(more->IsSelected());
    EXPECT_EQ(list.Current(), more);
    EXPECT_EQ(opened.count, 1);
    const Rect anchor = more->ScreenRect();
    EXPECT_EQ(sub->TopLeft().x, anchor.Left() + anchor.Width() - 2);
    EXPECT_EQ(sub->TopLeft().y, anchor.Top() + 2);
    // A second press closes it and clears the selection; the root stays.
    Tap(Middle(*more));
    EXPECT_FALSE(sub->IsOpen());
    EXPECT_FALSE(more->IsSelected());
    EXPECT_EQ(list.Current(), nullptr);
    EXPECT_TRUE(menu->IsOpen());

    // Separators and disabled items choose nothing; a disabled item neither highlights nor opens.
    Tap(Middle(*line));
    Tap(Middle(*off));
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_FALSE(off->IsSelected());
    EXPECT_FALSE(off->Submenu()->IsOpen());
    // A release away from the pressed item chooses nothing.
    const Point from = Middle(*quit);
    ui.system.Press(from.x, from.y).Move(from.x, i16(from.y - 25)).Lift(from.x, i16(from.y - 25)).Wait(300);
    ui.Run();
    EXPECT_EQ(quits.count, 0);
    EXPECT_TRUE(menu->IsOpen());
    Tap(Middle(*quit));
    EXPECT_EQ(quits.count, 1);
    EXPECT_FALSE(menu->IsOpen());
}

TEST_F(PopupMenuTest, ChoosingDeepInTheChainClosesEveryMenuBeforeTheActionRuns)
{
    PopupMenu* menu = MakeMenu(Nested);
    MenuItem* more = menu->List().Find("More");
    MenuItem* deep = menu->List().Find("Deep");
    MenuItem* deeper = menu->List().Find("Deeper");
    auto* flags = new OpenFlags({menu, more->Submenu(), deep->Submenu()});
    deeper->ConnectDefault(deeper->AddAction(flags));
    menu->ShowAt(Point(0, 0));
    ui.Update();
    Tap(Middle(*more));
    Tap(Middle(*deep));
    ASSERT_TRUE(deep->Submenu()->IsOpen());
    // One open submenu per menu: the deep one's owner is its menu's selected item.
    EXPECT_EQ(more->Submenu()->List().Current(), deep);
    Tap(Middle(*deeper));
    EXPECT_EQ(flags->runs, 1);
    EXPECT_FALSE(flags->anyOpen);
    EXPECT_EQ(menu->List().Current(), nullptr);
    EXPECT_EQ(more->Submenu()->List().Current(), nullptr);
}

TEST_F(PopupMenuTest, APressOutsideClosesThePopupAndPassesOnButOnTheOwnerItemTheItemToggles)
{
    PopupMenu* menu = MakeMenu(Nested);
    MenuItem* more = menu->List().Find("More");
    MenuItem* deep = menu->List().Find("Deep");
    menu->ShowAt(Point(0, 0));
    ui.Update();
    Tap(Middle(*more));
    Tap(Middle(*deep));
    // A press on the root's other item closes the two submenus; the item takes it.
    Tap(Middle(*menu->List().Find("Open")));
    EXPECT_FALSE(more->Submenu()->IsOpen());
    EXPECT_FALSE(deep->Submenu()->IsOpen());
    EXPECT_FALSE(menu->IsOpen());

    UiLog().clear();
    menu->ShowAt(Point(0, 0));
    ui.Update();
    Tap(Point(220, 300));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_NE(std::find(UiLog().begin(), UiLog().end(), "Corner.Down"), UiLog().end());

    // With outsideResult set the press is swallowed.
    UiLog().clear();
    menu->SetOutsideResult(1);
    menu->ShowAt(Point(0, 0));
    ui.Update();
    Tap(Point(220, 300));
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(std::find(UiLog().begin(), UiLog().end(), "Corner.Down"), UiLog().end());
}

TEST_F(PopupMenuTest, AnActionThatDeletesItsMenuIsTheLastThingTheItemDoes)
{
    // Under the address sanitizer a use of the deleted item or menus fails here.
    PopupMenu* menu = MakeMenu(Nested);
    MenuItem* quit = menu->List().Find("Quit");
    quit->ConnectDefault(quit->AddAction(new DeleteMenu(menu)));
    menu->ShowAt(Point(0, 0));
    ui.Update();
    Tap(Middle(*quit));
    EXPECT_EQ(menu, nullptr);

    menu = MakeMenu(Nested);
    MenuItem* more = menu->List().Find("More");
    MenuItem* leaf = menu->List().Find("Leaf");
    leaf->ConnectDefault(leaf->AddAction(new DeleteMenu(menu)));
    menu->ShowAt(Point(0, 0));
    ui.Update();
    Tap(Middle(*more));
    Tap(Middle(*leaf));
    EXPECT_EQ(menu, nullptr);
    // The submenus went with their items.
    EXPECT_EQ(ui.App().FindForm("Menu"), nullptr);
    Tap(Point(100, 100));
}

TEST_F(PopupMenuTest, ItemsAddedInCodeAndRecordValuesGiveIconsTagsAndChecks)
{
    PopupMenu* menu = MakeMenu("On: MenuItem(\"On\", true); No: MenuItem(\"No\", Kit.None.Icon);");
    auto* on = dynamic_cast<PopupMenuItem*>(menu->List().Find("On"));
    auto* no = dynamic_cast<PopupMenuItem*>(menu->List().Find("No"));
    ASSERT_NE(on, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_TRUE(on->IsChecked());
    EXPECT_FALSE(no->IsChecked());
    EXPECT_EQ(no->GetIcon(), nullptr);
    menu->ShowAt(Point(0, 0));
    const i16 before = menu->Height();
    PopupMenuItem* added = menu->AddItem("Added", nullptr, 7);
    EXPECT_EQ(added->Tag(), 7u);
    EXPECT_EQ(menu->Height(), before + 20);
    (new MenuSeparator(*menu))->Realize();
    menu->AddItem("Last");
    EXPECT_EQ(menu->Height(), before + 44);
    // A caption taken away makes a separator of the item, which a visible popup lays out anew.
    added->SetCaption(nullptr);
    EXPECT_EQ(added->Height(), 4);
    EXPECT_EQ(menu->Height(), before + 4 + 20);
    // A new submenu replaces the old one.
    PopupMenu* first = added->CreateSubmenu();
    EXPECT_EQ(added->Submenu(), first);
    PopupMenu* second = added->CreateSubmenu();
    EXPECT_EQ(added->Submenu(), second);
    EXPECT_EQ(second->OwnerItem(), added);
}

TEST_F(PopupMenuTest, TheItemLookDrawsTheIconColumnTheSelectionAndTheSeparatorLine)
{
    PopupMenu* menu =
        MakeMenu("A: MenuItem(\"A\"); S: Separator; B: MenuItem(\"B\") { C: MenuItem(\"C\"); }");
    menu->ShowAt(Point(0, 0));
    ui.Update();
    const u16 blue = Color(0, 0, 248).ToRGB565();
    const u16 yellow = Color(248, 252, 0).ToRGB565();
    const u16 green = Color(0, 128, 0).ToRGB565();
    const u16 red = Color(248, 0, 0).ToRGB565();
    // Border 2: item A from (2, 2), 20 high; the icon column 10 wide; past the caption, in the
    // item's extra space, the popup's fill shows. B's submenu opens over the popup's right edge.
    const i16 x = i16(menu->Width() - 5);
    EXPECT_EQ(ui.screen.Pixel(4, 10), blue);
    EXPECT_EQ(ui.screen.Pixel(x, 20), green);
    // The line down the icon column's edge in the pen colour, and the separator at y 22.
    EXPECT_EQ(ui.screen.Pixel(12, 10), red);
    EXPECT_EQ(ui.screen.Pixel(4, 22), blue);
    EXPECT_EQ(ui.screen.Pixel(x, 22), red);
    EXPECT_EQ(ui.screen.Pixel(x, 24), green);
    // The selected item B (y 26 to 46) is filled in the look's back colour.
    Tap(Point(x, 36));
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(x, 40), yellow);
    EXPECT_EQ(ui.screen.Pixel(x, 20), green);
}

// Escape closes the menu it reaches and every menu it was opened from; the key goes no further.
// A menu opened again after a choice shows no item chosen: the choice's highlight is gone.
TEST_F(PopupMenuTest, EscapeClosesTheChainAndAReopenedMenuShowsNoChoice)
{
    PopupMenu* menu = MakeMenu(Nested);
    MenuItem* more = menu->List().Find("More");
    MenuItem* open = menu->List().Find("Open");
    menu->ShowAt(Point(0, 0));
    ui.Update();
    Tap(Middle(*more));
    ASSERT_TRUE(more->Submenu()->IsOpen());
    UiLog().clear();
    ui.system.KeyDown(27).KeyUp(27);
    ui.Run();
    EXPECT_FALSE(more->Submenu()->IsOpen());
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_EQ(menu->List().Current(), nullptr);

    // The item's fill in the look's back colour shows a chosen item; the popup's own fill an idle one.
    const u16 yellow = Color(248, 252, 0).ToRGB565();
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round);
        menu->ShowAt(Point(0, 0));
        ui.Update();
        const Rect rect = open->ScreenRect();
        const i16 x = i16(rect.Left() + rect.Width() - 3);
        const i16 y = i16(rect.Top() + rect.Height() / 2);
        EXPECT_NE(ui.screen.Pixel(x, y), yellow);
        Tap(Middle(*open));
        EXPECT_FALSE(menu->IsOpen());
    }
}
