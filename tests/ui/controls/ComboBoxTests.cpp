#include "media/fonts/TextLayout.h"
#include "tests/ui/controls/ControlFixture.h"
#include "tests/ui/support/ArgumentLog.h"
#include "ui/app/LoadWarnings.h"
#include "ui/controls/BitmapButton.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownItem.h"
#include "ui/controls/DropDownList.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollFrame.h"

#include <string>
#include <vector>

namespace
{
// Items 10 high with a text indent of 2, an icon column of 10 and 6 pixels of extra width; a list
// with a border of 1 and a bar 10 thick; a field with a border of 2, its text 3 in, and a drop
// button 6 x 6 (a strip of red, green and blue frames).
const char* const ComboStyle = R"(Combos: Style
{
    Window { .Font(Kit.Blocks); .TextColor(248, 252, 248); }
    ScrollBar { .Size(10); }
    ComboBox
    {
        .BackColor(0, 0, 128); .Border(2); .IconSpace(10); .TextOffset(3); .ButtonBitmap(Kit.Arrow);
        .Disabled { .TextColor(0, 252, 0); }
    }
    DropDownList { .BackColor(0, 0, 248); .Border(1); }
    DropDownItem
    {
        .Transparent; .Height(10); .IconSpace(10); .TextOffset(2); .ExtraSpace(6);
        .Selected { .BackColor(248, 0, 0); }
    }
})";

// A second style, which a combo box's record gives its list.
const char* const OtherStyle = "Other: Style { DropDownList { .Border(3); } DropDownItem { .Height(20); } }";

using namespace control_colors;

std::string Items(int count, const std::string& prefix = "Item")
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += "I" + std::to_string(i) + ": ListItem(\"" + prefix + std::to_string(i) + "\");";
    return text;
}

class ComboBoxTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        kit.AddPicture("Arrow",
                       {"rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr", "rrrrrr", "gggggg", "gggggg",
                        "gggggg", "gggggg", "gggggg", "gggggg", "bbbbbb", "bbbbbb", "bbbbbb", "bbbbbb",
                        "bbbbbb", "bbbbbb"},
                       false);
        kit.AddFamily("Icons", {"yy..", "yy.."}, false, {"Sun", "Moon"});
        kit.AddStyle(ui, OtherStyle);
        UseStyle(ComboStyle, "Combos", "0, 0, 0");
        font = kit.graphics.FindFont("Kit.Blocks");
    }

    // A combo box at the place and size with the body, and a log of its "Default".
    ComboBox* MakeCombo(i16 x, i16 y, i16 width, const std::string& body)
    {
        const std::string record = "Combo: ComboBox(" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                                   std::to_string(width) + ", 10) {" + body + "}";
        combo = Make<ComboBox>(record.c_str());
        list = combo ? combo->List() : nullptr;
        if (combo)
        {
            defaults = new ArgumentLog(ui.system);
            combo->ConnectDefault(combo->AddAction(defaults));
        }
        return combo;
    }

    DropDownItem* Item(u16 index) const { return list->Items().At(index); }
    Rect ListRect() const { return Rect(list->TopLeft(), list->Extent()); }
    void Press(const Point& point)
    {
        ui.system.Press(point.x, point.y);
        ui.Run();
    }
    void Lift(const Point& point)
    {
        ui.system.Lift(point.x, point.y).Wait(300);
        ui.Run();
    }
    // The middle of the item on the screen.
    Point At(u16 index) const
    {
        const Rect shown = Item(index)->ScreenRect();
        return Point(i16(shown.Left() + shown.Width() / 2), i16(shown.Top() + shown.Height() / 2));
    }

    Font* font = nullptr;
    ComboBox* combo = nullptr;
    DropDownList* list = nullptr;
    ArgumentLog* defaults = nullptr;
};
} // namespace

TEST_F(ComboBoxTest, TheListFitsItsItemsAndOpensBelowAboveOrWithinTheScreen)
{
    const std::string longText(90, 'W');
    const i16 itemWidth = i16(TextWidth(font, "Item0") + 6);
    const i16 widestOf40 = i16(TextWidth(font, "Item39") + 6);
    const i16 longWidth = i16(TextWidth(font, longText.c_str()) + 6);
    ASSERT_GT(longWidth + 2, 240);
    struct Case
    {
        const char* what;
        i16 x, y, width;
        std::string items;
        Rect expected;
    };
    const Case cases[] = {
        // Never narrower than the box: 3 items of 10 and a border of 1 around them.
        {"below", 10, 10, 60, Items(3), Rect(10, 20, 60, 32)},
        {"wider than the box", 10, 10, 20, Items(3), Rect(10, 20, i16(itemWidth + 2), 32)},
        {"near the bottom opens above", 10, 300, 60, Items(3), Rect(10, 268, 60, 32)},
        {"near the right edge moves left", 200, 10, 60, Items(3), Rect(180, 20, 60, 32)},
        // Taller than the screen: cut to it, widened by the bar, and it starts at the top.
        {"taller than the screen", 10, 10, 60, Items(40), Rect(10, 0, 60, 320)},
        {"taller and wider than the box", 10, 10, 10, Items(40), Rect(10, 0, i16(widestOf40 + 2 + 10), 320)},
        {"wider than the screen", 100, 100, 60, "L: ListItem(\"" + longText + "\");", Rect(0, 110, 240, 12)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_NE(MakeCombo(c.x, c.y, c.width, c.items), nullptr);
        combo->DropDown();
        ui.Update();
        EXPECT_TRUE(list->IsOpen());
        EXPECT_TRUE(ListRect().Equals(c.expected)) << ListRect().Left() << "," << ListRect().Top() << " "
                                                   << ListRect().Width() << "x" << ListRect().Height();
        delete combo;
    }
    // A form for each deleted combo box's list is gone with it.
    EXPECT_EQ(ui.App().FormCount(), 1u);
}

TEST_F(ComboBoxTest, APressOnAnItemSelectsItAReleaseOnItClosesTheListAndAPressOutsideIsSwallowed)
{
    ASSERT_NE(MakeCombo(10, 10, 60, Items(5)), nullptr);
    Make<FlatControl>("Below: FlatControl(0, 100, 240, 100);");
    ArgumentLog* picked = new ArgumentLog(ui.system);
    Item(2)->ConnectDefault(Item(2)->AddAction(picked));

    // A tap on the field drops the list; nothing is selected yet.
    Tap(20, 15);
    ASSERT_TRUE(list->IsOpen());
    EXPECT_EQ(list->SelectedIndex(), -1);

    // A press on an item selects it at once; released off it, the list stays open.
    Press(At(1));
    EXPECT_EQ(list->SelectedIndex(), 1);
    ASSERT_EQ(defaults->Count(), 1u);
    EXPECT_EQ(defaults->Last(), Item(1));
    Lift(Point(230, 5));
    EXPECT_TRUE(list->IsOpen());

    // Released on it: the list closes and the item fires "Default"; the selection fired once.
    Press(At(2));
    Lift(At(2));
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(list->SelectedIndex(), 2);
    EXPECT_EQ(defaults->Count(), 2u);
    EXPECT_EQ(picked->Count(), 1u);
    EXPECT_EQ(picked->Last(), Item(2));

    // The drop button opens it too; a press outside closes it and reaches nothing below.
    ASSERT_NE(combo->DropButton(), nullptr);
    EXPECT_TRUE(combo->DropButton()->IsEnabled());
    const Rect button = combo->DropButton()->ScreenRect();
    Tap(i16(button.Left() + 1), i16(button.Top() + 1));
    ASSERT_TRUE(list->IsOpen());
    UiLog().clear();
    Tap(120, 150);
    EXPECT_FALSE(list->IsOpen());
    EXPECT_TRUE(UiLog().empty()) << UiLog().front();
    EXPECT_EQ(defaults->Count(), 2u);

    // Disabled, the box opens nothing, and its button shows it.
    combo->Disable();
    EXPECT_FALSE(combo->DropButton()->IsEnabled());
    Tap(20, 15);
    EXPECT_FALSE(list->IsOpen());
}

TEST_F(ComboBoxTest, ItemsComeFromTheRecordTheFirstDefaultWinsAndTheRecordAlsoStylesTheList)
{
    LoadWarnings warnings;
    ui.App().SetLoadWarnings(&warnings);
    const std::string body =
        ".ShowIcons; .Style(Other); .Align(alTop); .Connect(Form.Close); "
        "A: ListItem(\"Alpha\", Kit.Icons.Sun) { .Tag; } B: ListItem(\"Beta\") { .Default; } "
        "C: ListItem(\"Gamma\", Kit.Icons.Nothing) { .Default(true); }";
    ASSERT_NE(MakeCombo(10, 10, 60, body), nullptr);
    EXPECT_EQ(warnings.Count(), 0u);
    ui.App().SetLoadWarnings(nullptr);
    ASSERT_EQ(list->ItemCount(), 3u);
    EXPECT_TRUE(list->ShowsIcons());
    EXPECT_NE(Item(0)->GetIcon(), nullptr);
    EXPECT_EQ(Item(2)->GetIcon(), nullptr);
    EXPECT_STREQ(Item(1)->GetCaption(), "Beta");
    EXPECT_TRUE(Item(1)->IsNamed("B"));
    EXPECT_EQ(Item(1)->Tag(), 0u);
    EXPECT_TRUE(Item(1)->IsDefault());
    EXPECT_TRUE(Item(2)->IsDefault());
    EXPECT_EQ(list->SelectedIndex(), 1);
    EXPECT_EQ(combo->SelectedItem(), Item(1));
    // The list takes the record's style, not its docking or its connections.
    EXPECT_EQ(Item(0)->Height(), 20);
    EXPECT_EQ(list->Border().leftTop.width, 3);
    EXPECT_EQ(list->Align(), alNone);
    EXPECT_EQ(combo->Align(), alTop);
    combo->DropDown();
    ui.Update();
    EXPECT_EQ(list->TopLeft().y, combo->Height());
    EXPECT_EQ(list->Height(), 3 * 20 + 6);
}

TEST_F(ComboBoxTest, FindingSelectingAndClearingWhileOpen)
{
    ASSERT_NE(MakeCombo(10, 10, 60, ""), nullptr);
    ASSERT_NE(combo->DropButton(), nullptr);
    EXPECT_FALSE(combo->DropButton()->IsEnabled());
    // An empty list never opens.
    combo->DropDown();
    EXPECT_FALSE(list->IsOpen());

    for (u32 tag = 1; tag <= 4; ++tag)
        list->AddItem("Added", nullptr, tag % 3);
    EXPECT_TRUE(combo->DropButton()->IsEnabled());
    EXPECT_EQ(list->FindItem(nullptr, 0), Item(0));
    EXPECT_EQ(list->FindItem(nullptr, 2), Item(1));
    EXPECT_EQ(list->FindItem(nullptr, 3), nullptr);
    list->SelectIndex(4);
    EXPECT_EQ(list->SelectedIndex(), -1);
    EXPECT_EQ(defaults->Count(), 0u);
    list->SelectFirst();
    list->SelectFirst();
    EXPECT_EQ(defaults->Count(), 1u);

    // Added while open: the list grows and stays in place; cleared, it closes.
    combo->DropDown();
    ui.Update();
    const i16 before = list->Height();
    list->AddItem("More", nullptr, 9);
    EXPECT_EQ(list->Height(), before + 10);
    EXPECT_TRUE(list->IsOpen());
    list->Clear();
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(list->ItemCount(), 0u);
    EXPECT_EQ(combo->SelectedItem(), nullptr);
    EXPECT_FALSE(combo->DropButton()->IsEnabled());
}

TEST_F(ComboBoxTest, TheComboBoxHandlerMayClearTheListWhileAnItemIsPressed)
{
    ASSERT_NE(MakeCombo(10, 10, 60, Items(5)), nullptr);
    class ClearList : public Action
    {
    public:
        explicit ClearList(DropDownList& list) : Action("ClearList"), list(list) {}
        void ExecuteNoArg() override { list.Clear(); }
        DropDownList& list;
    };
    combo->ConnectDefault(combo->AddAction(new ClearList(*list)));
    Tap(20, 15);
    ASSERT_TRUE(list->IsOpen());
    const Point item = At(3);
    Press(item);
    Lift(item);
    EXPECT_EQ(list->ItemCount(), 0u);
    EXPECT_FALSE(list->IsOpen());
    EXPECT_EQ(defaults->Count(), 1u);
}

TEST_F(ComboBoxTest, TheFieldShowsTheSelectedCaptionAndIconInTheLooksColours)
{
    ASSERT_NE(MakeCombo(0, 0, 80, ".ShowIcons; A: ListItem(\"Alpha\", Kit.Icons.Sun) { .Default; }"),
              nullptr);
    ui.Update();
    RecordingScreen& screen = ui.screen;
    // Inside the border of 2 the icon column (10 wide) holds the 2 x 2 icon centred; the text
    // starts 3 + 10 in from the client rectangle, over the whole height of 10.
    EXPECT_EQ(screen.Pixel(6, 4), Color(248, 252, 0).ToRGB565());
    EXPECT_EQ(screen.Pixel(14, 4), Navy);
    EXPECT_EQ(screen.Pixel(15, 4), White);
    // The drop button at the right, inside the border.
    EXPECT_EQ(screen.Pixel(73, 4), Color(248, 0, 0).ToRGB565());
    combo->Disable();
    ui.Update();
    EXPECT_EQ(screen.Pixel(15, 4), Green);
}

// A dialog whose Return and Escape buttons close it, with a combo box: while its list is open,
// Escape and Return close the list alone (offered to the dialog they would close it under the open
// list); closed in code under its open list, the dialog takes the list with it, so that the next
// tap reaches what lies beneath.
TEST_F(ComboBoxTest, KeysCloseTheOpenListFirstAndTheListClosesWithItsDialog)
{
    Make<FlatControl>("Below: FlatControl(0, 200, 240, 120);");
    const std::string record = "Asking: Dialog(10, 10, 200, 100, \"Asking\")\n"
                               "{\n"
                               "    .Style(Combos);\n"
                               "    Choice: ComboBox(0, 0, 100, 10) { " +
                               Items(3) +
                               " }\n"
                               "    Yes: Button(0, 40, 40, 20, \"Yes\") { .Default; .Connect(Form.Close); }\n"
                               "    No: Button(50, 40, 40, 20, \"No\") { .Cancel; .Connect(Form.Close); }\n"
                               "}";
    Form* dialog = ui.ShowForm(record.c_str());
    ASSERT_NE(dialog, nullptr);
    auto* choice = dynamic_cast<ComboBox*>(dialog->FindChild("Choice"));
    ASSERT_NE(choice, nullptr);
    DropDownList* dropped = choice->List();
    const Point field = choice->ScreenRect().Center();

    for (const u32 key : {27u, 13u})
    {
        SCOPED_TRACE(key);
        Tap(field.x, field.y);
        ASSERT_TRUE(dropped->IsOpen());
        ui.system.KeyDown(key).KeyUp(key);
        ui.Run();
        EXPECT_FALSE(dropped->IsOpen());
        EXPECT_TRUE(dialog->IsOpen()) << "the key went to the dialog beneath";
    }
    // With the list closed the keys are the dialog's again.
    ui.system.KeyDown(27).KeyUp(27);
    ui.Run();
    EXPECT_FALSE(dialog->IsOpen());

    dialog->Open();
    Tap(field.x, field.y);
    ASSERT_TRUE(dropped->IsOpen());
    dialog->Close();
    EXPECT_FALSE(dropped->IsOpen()) << "the list floats over the screen without its dialog";
    UiLog().clear();
    Tap(120, 260);
    EXPECT_FALSE(UiLog().empty()) << "the tap only closed the list";
}
