#include "tests/ui/controls/ControlFixture.h"
#include "tests/ui/support/ArgumentLog.h"
#include "tests/ui/support/CountingSounds.h"
#include "ui/app/LoadWarnings.h"
#include "ui/controls/ListBox.h"
#include "ui/controls/ListItem.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollFrame.h"
#include "ui/looks/ListItemLook.h"

#include <string>
#include <vector>

namespace
{
// Items 10 high with an icon column of 20 and a text indent of 4; selected items red, outlined
// green, on a dark blue box; a bar 10 thick.
const char* const ListStyle = R"(Lists: Style
{
    Window { .Font(Kit.Blocks); .TextColor(248, 252, 248); }
    ScrollBar { .Size(10); }
    ListBox { .BackColor(0, 0, 128); }
    ListItem
    {
        .Height(10); .IconSpace(20); .TextOffset(4); .Sound(Clicks.Click);
        .Selected { .BackColor(248, 0, 0); .ForeColor(0, 252, 0); }
    }
})";

using namespace control_colors;

// Eight items A to H; the box shows five at once.
const char* const EightItems = R"(
    A: ListItem("Alpha", Kit.Icons.Sun); B: ListItem("Beta"); C: ListItem("Gamma", Kit.Icons.Nothing);
    D: ListItem("Delta"); E: ListItem("Epsilon") { .Disabled; } F: ListItem("Zeta");
    G: ListItem("Eta"); H: ListItem("Theta");)";

class ListBoxTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        kit.AddFamily("Icons", {"yy..", "yy.."}, false, {"Sun", "Moon"});
        UseStyle(ListStyle, "Lists", "0, 0, 0");
    }

    // A box 100 x 50 at the screen's corner with the properties and children given, and logs of its
    // "Default" and "Flash" events.
    ListBox* MakeBox(const std::string& body)
    {
        box = Make<ListBox>(("Box: ListBox(0, 0, 100, 50) {" + body + "}").c_str());
        if (box)
        {
            defaults = new ArgumentLog(ui.system);
            box->ConnectDefault(box->AddAction(defaults));
            flashes = new ArgumentLog(ui.system);
            box->Connect("Flash", box->AddAction(flashes));
        }
        return box;
    }

    ListItem* Item(u16 index) const { return box->Items().At(index); }
    // Taps the middle of the item's row (the box is not scrolled).
    void TapItem(u16 index) { Tap(30, i16(index * 10 + 5)); }

    CountingSounds sounds;
    ListBox* box = nullptr;
    ArgumentLog* defaults = nullptr;
    ArgumentLog* flashes = nullptr;
};
} // namespace

TEST_F(ListBoxTest, TheFrameAndBarAreTakenByNameOrMadeAndTheItemsComeFromTheRecord)
{
    LoadWarnings warnings;
    ui.App().SetLoadWarnings(&warnings);
    struct Case
    {
        std::string body;
        bool named;
    };
    const Case cases[] = {
        {EightItems, false},
        {std::string("ScrollBar: ScrollBar(alRight) { .AutoShow(false); } ") + EightItems +
             " ScrollFrame: ScrollFrame { .Step(5); }",
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        ASSERT_NE(MakeBox(c.body), nullptr);
        ScrollFrame* frame = box->GetScrollFrame();
        ScrollBar* bar = box->GetScrollBar();
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(frame->Parent(), box);
        EXPECT_EQ(bar->Parent(), box);
        EXPECT_EQ(frame->GetScrollBar(), bar);
        EXPECT_EQ(box->ChildCount(), 2u);
        EXPECT_EQ(frame->IsNamed("ScrollFrame"), c.named);
        EXPECT_EQ(bar->IsNamed("ScrollBar"), c.named);
        EXPECT_EQ(bar->IsAutoShow(), !c.named);
        EXPECT_EQ(frame->ScrollUnit(), c.named ? 5 : 1);

        ASSERT_EQ(box->ItemCount(), 8u);
        const char* const texts[] = {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta", "Eta", "Theta"};
        for (u16 i = 0; i < 8; ++i)
        {
            EXPECT_STREQ(Item(i)->GetCaption(), texts[i]);
            EXPECT_EQ(Item(i)->Parent(), frame);
            EXPECT_EQ(Item(i)->Align(), alTop);
            EXPECT_EQ(Item(i)->Height(), 10);
            EXPECT_EQ(Item(i)->Data(), 0u);
            EXPECT_EQ(Item(i)->GetListBox(), box);
        }
        EXPECT_TRUE(Item(0)->IsNamed("A"));
        EXPECT_NE(Item(0)->Icon(), nullptr);
        // An icon name that finds nothing leaves the item without one.
        EXPECT_EQ(Item(1)->Icon(), nullptr);
        EXPECT_EQ(Item(2)->Icon(), nullptr);
        EXPECT_FALSE(Item(4)->IsEnabled());
        // Items 10 high in a frame 50 high: the bar steps by one item over 80 pixels.
        EXPECT_EQ(bar->Step(), 10);
        EXPECT_EQ(bar->Maximum(), c.named ? 16 : 80);
        EXPECT_EQ(box->SelectedIndex(), -1);
        delete box;
    }
    // The items' records are the list's, not unknown controls.
    EXPECT_EQ(warnings.Count(), 0u);
    ui.App().SetLoadWarnings(nullptr);
}

TEST_F(ListBoxTest, ATapSelectsOnceAndTheSelectedItemSoundsAndFlashesAgain)
{
    struct Case
    {
        const char* name;
        bool flash;
        std::vector<u16> taps;
        std::vector<int> selected; // after each tap
        size_t defaults;
        size_t flashes;
        int sounds;
    };
    const Case cases[] = {
        {"plain", false, {0, 0, 1, 4, 1}, {0, 0, 1, 1, 1}, 2, 0, 4},
        {"flashing", true, {0, 0, 1, 4, 1}, {0, 0, 1, 1, 1}, 2, 4, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_NE(MakeBox(std::string(c.flash ? ".Flash; " : "") + EightItems), nullptr);
        EXPECT_EQ(box->Flashes(), c.flash);
        const int soundsBefore = sounds.plays;
        for (size_t i = 0; i < c.taps.size(); ++i)
        {
            TapItem(c.taps[i]);
            EXPECT_EQ(box->SelectedIndex(), c.selected[i]) << "tap " << i;
        }
        EXPECT_EQ(defaults->Count(), c.defaults);
        EXPECT_EQ(defaults->arguments[0], Item(0));
        EXPECT_EQ(defaults->Last(), Item(1));
        EXPECT_EQ(flashes->Count(), c.flashes);
        EXPECT_EQ(sounds.plays - soundsBefore, c.sounds);
        // A flash ends where it began: one item selected, the rest not.
        for (u16 i = 0; i < box->ItemCount(); ++i)
            EXPECT_EQ(Item(i)->IsSelected(), i == 1) << i;
        if (c.flash)
        {
            // The blinks hold the program: the flash fires 200 ms after the selection.
            EXPECT_EQ(flashes->arguments[0], Item(0));
            EXPECT_EQ(flashes->times[0] - defaults->times[0], 200u);
            EXPECT_EQ(flashes->Last(), Item(1));
        }
        delete box;
    }
}

TEST_F(ListBoxTest, SelectingAndFindingByIndexNameAndData)
{
    ASSERT_NE(MakeBox(EightItems), nullptr);
    Item(2)->SetData(7);
    Item(5)->SetData(7);
    EXPECT_EQ(box->FindItem(nullptr, 0), Item(0));
    EXPECT_EQ(box->FindItem(nullptr, 7), Item(2));
    EXPECT_EQ(box->FindItem("F", 7), Item(5));
    EXPECT_EQ(box->FindItem("F", 8), nullptr);
    EXPECT_EQ(box->FindItem("Z", 0), nullptr);

    struct Step
    {
        const char* what;
        i32 index;
        size_t defaults;
    };
    const Step steps[] = {
        {"past the end", -1, 0}, {"first", 0, 1},    {"again", 0, 1},    {"by name", 3, 2},
        {"unknown name", 3, 2},  {"negative", 3, 2}, {"by index", 7, 3}, {"none", -1, 4},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        const std::string what = step.what;
        if (what == "past the end")
            box->SelectIndex(box->ItemCount());
        else if (what == "first" || what == "again")
            box->SelectFirst();
        else if (what == "by name")
            box->SelectByName("D");
        else if (what == "unknown name")
            box->SelectByName("Z");
        else if (what == "negative")
            box->SelectIndex(-1);
        else if (what == "by index")
            box->SelectIndex(7);
        else
            box->Select(nullptr);
        EXPECT_EQ(box->SelectedIndex(), step.index);
        EXPECT_EQ(defaults->Count(), step.defaults);
    }
    // Clearing the selection fires "Default" with no item.
    EXPECT_EQ(defaults->Last(), nullptr);
}

TEST_F(ListBoxTest, ItemsDrawTheirIconColumnIndentedTextAndTheSelection)
{
    ASSERT_NE(MakeBox(std::string(".ShowIcons; ") + EightItems), nullptr);
    box->SelectIndex(1);
    ui.Update();
    RecordingScreen& screen = ui.screen;
    // The first item: its icon (2 x 2) centred in the 20 x 10 column, the text from x = 24.
    EXPECT_EQ(screen.Pixel(9, 4), Yellow);
    EXPECT_EQ(screen.Pixel(23, 4), Navy);
    EXPECT_EQ(screen.Pixel(24, 4), White);
    // The selected second item: filled red, outlined green, its text in the same place.
    EXPECT_EQ(screen.Pixel(0, 10), Green);
    EXPECT_EQ(screen.Pixel(5, 15), Red);
    EXPECT_EQ(screen.Pixel(24, 14), White);
    EXPECT_EQ(screen.Pixel(23, 14), Red);

    // Without icons the text starts at the indent.
    box->SetShowIcons(false);
    ui.Update();
    EXPECT_EQ(screen.Pixel(4, 4), White);
    EXPECT_EQ(screen.Pixel(3, 4), Navy);

    // Deselected, the item shows the box again.
    box->Select(nullptr);
    ui.Update();
    EXPECT_EQ(screen.Pixel(60, 15), Navy);
}

TEST_F(ListBoxTest, ClearingDeletesTheItemsEvenFromTheSelectionsOwnHandler)
{
    ASSERT_NE(MakeBox(EightItems), nullptr);
    box->SelectIndex(2);
    box->Clear();
    EXPECT_EQ(box->ItemCount(), 0u);
    EXPECT_EQ(box->SelectedIndex(), -1);
    EXPECT_EQ(box->GetScrollFrame()->ChildCount(), 0u);
    EXPECT_FALSE(box->GetScrollBar()->IsVisible());

    // Items added in code; the box's "Default" clears it while the tapped item is being selected.
    for (u32 i = 1; i <= 3; ++i)
        EXPECT_EQ(box->AddItem("Added", nullptr, i)->Data(), i);
    box->SetFlash(true);
    class ClearAction : public Action
    {
    public:
        explicit ClearAction(ListBox& box) : Action("Clear"), box(box) {}
        void ExecuteNoArg() override { box.Clear(); }
        ListBox& box;
    };
    box->ConnectDefault(box->AddAction(new ClearAction(*box)));
    ui.Update();
    TapItem(1);
    EXPECT_EQ(box->ItemCount(), 0u);
    EXPECT_EQ(flashes->Count(), 0u);
    EXPECT_EQ(defaults->Count(), 2u);
}
