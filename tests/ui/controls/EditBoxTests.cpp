/*
 * Tests the edit box on a styled host screen. Each box gets the focus from a tap just inside its
 * top-left corner, and characters and keys then arrive through the harness. The tests cover the
 * length limit, the character filter and read-only mode, which keys the box takes and which it
 * leaves to others, and the Enter release that fires the box's default. They also cover multi-line
 * input, sideways scrolling of a narrow box, caret placement by taps, and a caret that shows only
 * while the box has the focus in the active form.
 */
#include "media/fonts/TypedText.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/EditBox.h"
#include "ui/events/CharEvent.h"
#include "ui/events/KeyDownEvent.h"
#include "ui/events/KeyUpEvent.h"
#include "ui/looks/EditBoxLook.h"

#include <string>

namespace
{
const char* const EditStyle = R"(Edits: Style
{
    Window { .Font(Kit.Blocks); .TextColor(248, 252, 248); }
    EditBox { .Border(2); .Bevel(1); .ForeColor(248, 0, 0); .BackColor(0, 0, 0); }
})";

constexpr u32 LeftKey = 37;
constexpr u32 RightKey = 39;
constexpr u32 DeleteKey = 46;
constexpr u32 ReturnKey = 13;

using namespace control_colors;

class EditBoxTest : public ControlFixture
{
protected:
    void SetUp() override { UseStyle(EditStyle, "Edits"); }

    // A box from the record, given the focus by a tap at its left edge.
    EditBox* MakeFocused(const char* record)
    {
        auto* box = Make<EditBox>(record);
        // One pixel inside the origin, so the tap lands on the box and gives it the focus.
        Tap(i16(box->Origin().x + 1), i16(box->Origin().y + 1));
        EXPECT_TRUE(box->IsSelected());
        return box;
    }

    void Type(const std::string& text)
    {
        for (char c : text)
            ui.system.Char(i8(c));
        ui.Run();
    }

    void Key(u32 key)
    {
        ui.system.KeyDown(key).KeyUp(key);
        ui.Run();
    }
};
} // namespace

TEST_F(EditBoxTest, TypingEditsAtTheCaretWithinTheLimitAndFilter)
{
    EditBox* box = MakeFocused("E: EditBox(0, 0, 100, 12) { .MaxLength(3); }");
    CountingAction& changes = *new CountingAction();
    box->Connect("Change", box->AddAction(&changes));
    // Trace with MaxLength 3: "abcd" stores "abc" and fires Change three times. Left twice puts
    // the caret at 1, and backspace removes "a", leaving "bc" with the caret at 0; Delete then
    // removes the "b" at the caret.
    Type("abcd");
    EXPECT_STREQ(box->Text(), "abc") << "the fourth character is refused";
    EXPECT_EQ(changes.count, 3);
    Key(LeftKey);
    Key(LeftKey);
    Type("\b");
    EXPECT_STREQ(box->Text(), "bc");
    EXPECT_EQ(box->CaretPosition(), 0);
    Key(DeleteKey);
    EXPECT_STREQ(box->Text(), "c");
    // SetText ignores MaxLength, moves the caret to the end and fires Change once. Three typed
    // characters, the backspace, the Delete and this SetText make 6; setting the same text again
    // fires nothing.
    box->SetText("longer");
    EXPECT_STREQ(box->Text(), "longer") << "the program's text ignores the limit";
    EXPECT_EQ(box->CaretPosition(), 6);
    EXPECT_EQ(changes.count, 6);
    box->SetText("longer");
    EXPECT_EQ(changes.count, 6) << "an equal text changes nothing";

    // Focusing a second box on the same form takes the focus from the first; the filter then drops
    // the "a".
    EditBox* digits = MakeFocused("D: EditBox(0, 20, 100, 12) { .Filter(\"0123456789\"); }");
    EXPECT_FALSE(box->IsSelected()) << "one focus per form";
    Type("1a2");
    EXPECT_STREQ(digits->Text(), "12");

    // In read-only mode, typing, backspace and Delete all leave the text alone, but Left still
    // moves the caret.
    EditBox* fixed = MakeFocused("R: EditBox(0, 40, 100, 12) { .ReadOnly; .Text(\"abc\"); }");
    Type("x\b");
    Key(LeftKey);
    Key(DeleteKey);
    EXPECT_STREQ(fixed->Text(), "abc");
    EXPECT_EQ(fixed->CaretPosition(), 1) << "the caret still moves (the tap took it to 2)";
}

TEST_F(EditBoxTest, KeysAtTheEndsAndEnterAreLeftToOthers)
{
    EditBox* box = MakeFocused("E: EditBox(0, 0, 100, 12) { .Text(\"ab\"); }");
    CountingAction& defaults = CountDefault(*box);
    struct Case
    {
        u16 caret;
        u32 key;
        bool taken;
    };
    // With the text "ab", Left is taken only away from the start and Right only before the end.
    // Delete at the end, Return and code 27 are refused, as KeyDown's result shows.
    const Case keys[] = {{0, LeftKey, false}, {1, LeftKey, true},    {2, RightKey, false},
                         {1, RightKey, true}, {2, DeleteKey, false}, {0, ReturnKey, false},
                         {0, 27, false}};
    for (const Case& c : keys)
    {
        SCOPED_TRACE(c.key);
        box->SetCaretPosition(c.caret);
        KeyDownEvent down(c.key);
        EXPECT_EQ(box->KeyDown(down), c.taken);
    }
    box->SetCaretPosition(0);
    CharEvent backspace(8);
    EXPECT_FALSE(box->Char(backspace));
    CharEvent carriageReturn(13);
    EXPECT_FALSE(box->Char(carriageReturn)) << "a single line takes no line end";

    // Releasing Return is not reported as taken, yet once the loop runs it fires the box's default
    // exactly once.
    KeyUpEvent up(ReturnKey);
    EXPECT_FALSE(box->KeyUp(up));
    ui.Run();
    EXPECT_EQ(defaults.count, 1) << "Enter released fires the box's default";

    // A multi-line box takes Return as a key and a carriage return as a character.
    EditBox* lines = MakeFocused("M: EditBox(0, 20, 100, 40) { .MultiLine; .Text(\"ab\"); }");
    lines->SetCaretPosition(2);
    KeyDownEvent enter(ReturnKey);
    EXPECT_TRUE(lines->KeyDown(enter));
    EXPECT_TRUE(lines->Char(carriageReturn));
    EXPECT_STREQ(lines->Text(), "ab\n") << "a carriage return is stored as a line feed";
}

TEST_F(EditBoxTest, ANarrowBoxScrollsToKeepTheCaretInView)
{
    // Room for the text: 24 - 2 x 2.
    EditBox* box = MakeFocused("E: EditBox(0, 0, 24, 12);");
    Font* font = box->TextFont();
    Type("abcdefghijkl");
    // The text from FirstVisible up to the caret fits within the 20 pixels, but starting one
    // character earlier it would not, so the box scrolls no further than it needs.
    EXPECT_GT(box->FirstVisible(), 0);
    const u16 first = box->FirstVisible();
    EXPECT_LT(TypedWidth(font, box->Text() + first, u32(box->CaretPosition() - first)), 20);
    EXPECT_GE(TypedWidth(font, box->Text() + first - 1, u32(box->CaretPosition() - first + 1)), 20);
    for (int i = 0; i < 12; ++i)
        ui.system.KeyDown(LeftKey).KeyUp(LeftKey);
    ui.Run();
    EXPECT_EQ(box->CaretPosition(), 0);
    EXPECT_EQ(box->FirstVisible(), 0) << "back at the start the text scrolls back";

    // A tap places the caret between the characters nearest the stylus.
    Tap(i16(2 + TypedWidth(font, "ab", 2)), 5);
    EXPECT_EQ(box->CaretPosition(), 2);
    // From the caret at 2, a tap left of the border moves it one place left, to 1.
    Tap(0, 5);
    EXPECT_EQ(box->CaretPosition(), 1) << "left of the border the caret steps left";
}

TEST_F(EditBoxTest, TheCaretShowsOnlyWithTheFocusInTheActiveForm)
{
    EditBox* box = MakeFocused("E: EditBox(0, 0, 60, 12) { .Text(\"ab\"); }");
    // Every move of the caret shows it for a whole blink.
    box->SetCaretPosition(0);
    box->SetCaretPosition(2);
    ui.Update();
    EXPECT_TRUE(box->IsCaretShown());
    // The caret's x is the 2-pixel border plus the width of "ab". It is drawn in the red
    // ForeColor, and once hidden that spot shows the black BackColor.
    const i16 caretX = i16(2 + TypedWidth(box->TextFont(), "ab", 2));
    EXPECT_EQ(ui.screen.Pixel(caretX, 5), Red);
    ui.system.Wait(200);
    ui.Run();
    EXPECT_FALSE(box->IsCaretShown()) << "it blinks";
    EXPECT_EQ(ui.screen.Pixel(caretX, 5), Black);

    // Moving the focus to another box hides the first box's caret without waiting for the blink.
    EditBox* other = MakeFocused("F: EditBox(0, 20, 60, 12);");
    EXPECT_FALSE(box->IsCaretShown()) << "losing the focus hides it at once";
    EXPECT_TRUE(other->HasFocusInActiveForm());

    // A dialog on top takes the activation: the caret goes within a blink and stays away.
    ui.ShowForm("Top: FlatDialog(100, 100, 50, 50);");
    EXPECT_FALSE(other->HasFocusInActiveForm());
    // Three blink periods pass with no caret shown while the dialog is the active form.
    for (int blink = 0; blink < 3; ++blink)
    {
        ui.system.Wait(200);
        ui.Run();
        EXPECT_FALSE(other->IsCaretShown());
    }
}
