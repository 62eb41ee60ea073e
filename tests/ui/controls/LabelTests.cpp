/*
 * Tests Label: how its record header is read by the number of values, auto sizing against docking,
 * caption templates filled again from arguments, owned against borrowed captions, shadows and
 * outlines, the opaque fill and icons, word wrapping, and which presses a label takes. The fixture
 * adds a 4 x 2 picture Mark, sets the Labels style and keeps the Kit.Blocks font, so the expected
 * widths and heights are measured in the font the labels are drawn with.
 */
#include "media/fonts/TextLayout.h"
#include "tests/ui/controls/ControlFixture.h"
#include "ui/controls/Label.h"
#include "ui/forms/Hint.h"
#include "ui/looks/LabelLook.h"

#include <algorithm>
#include <string>

namespace
{
const char* const LabelStyle = R"(Labels: Style
{
    Window { .Font(Kit.Blocks); .TextColor(248, 252, 248); }
    Label { .BackColor(0, 0, 248); .IconSpace(2); }
    Shadowed : Label { .Shadow; .BackColor(0, 0, 248); }
    Outlined : Label { .Shadow(stStroke); .BackColor(0, 0, 248); }
    Boxed : Label { .Opaque; .BackColor(248, 0, 0); }
    Hint { .BackColor(0, 252, 0); }
})";

using namespace control_colors;

class LabelTest : public ControlFixture
{
protected:
    void SetUp() override
    {
        // The picture is found later as Kit.Mark; its four columns are the icon width counted in
        // the icon test.
        kit.AddPicture("Mark", {"yyyy", "yyyy"}, false);
        UseStyle(LabelStyle, "Labels");
        font = kit.graphics.FindFont("Kit.Blocks");
    }

    Font* font = nullptr;
};
} // namespace

TEST_F(LabelTest, TheHeaderIsReadByItsNumberOfValues)
{
    // One expected outcome per header form: position, caption shown, alignment, which sides size
    // to the text, and whether the label keeps its own copy of the caption.
    struct Case
    {
        const char* record;
        Point topLeft;
        const char* caption;
        TextAlignment alignment;
        bool autoWidth;
        bool autoHeight;
        bool owns;
    };
    // The forms are told apart by count: one or two values give caption and alignment, three or
    // four put the position first, five or six add a fixed width and height, where a height of 0
    // still follows the text. An empty or missing caption makes the label own its caption.
    const Case cases[] = {
        {"L: Label(\"Hi\");", Point(0, 0), "Hi", taLeft, true, true, false},
        {"L: Label(\"Hi\", taCenter);", Point(0, 0), "Hi", taCenter, true, true, false},
        {"L: Label(5, 6, \"Hi\");", Point(5, 6), "Hi", taLeft, true, true, false},
        {"L: Label(5, 6, \"Hi\", taRight);", Point(5, 6), "Hi", taRight, true, true, false},
        {"L: Label(5, 6, 40, 0, \"Hi\");", Point(5, 6), "Hi", taLeft, false, true, false},
        {"L: Label(5, 6, 40, 12, \"Hi\", taCenter);", Point(5, 6), "Hi", taCenter, false, false, false},
        {"L: Label(5, 6, 40, 12, \"\");", Point(5, 6), nullptr, taLeft, false, false, true},
        {"L: Label();", Point(0, 0), nullptr, taLeft, true, true, true},
        {"L: Label(\"Hi\") { .OwnsCaption; .WordWrap; }", Point(0, 0), "Hi", taLeft, true, true, true},
        // A caption given as a property is copied (the header gave none) and sized to.
        {"L: Label(5, 6, \"\") { .Caption(\"Later\"); }", Point(5, 6), "Later", taLeft, true, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        Label* label = Make<Label>(c.record);
        EXPECT_TRUE(label->TopLeft().Equals(c.topLeft));
        EXPECT_EQ(label->HasAutoWidth(), c.autoWidth);
        EXPECT_EQ(label->HasAutoHeight(), c.autoHeight);
        EXPECT_EQ(label->OwnsCaption(), c.owns);
        EXPECT_EQ(label->TextAlign(), c.alignment);
        // A null caption in the table means the shown text is not checked.
        if (c.caption)
        {
            EXPECT_STREQ(label->ShownText(), c.caption);
        }
        // A label that sizes to its text is exactly as wide as the caption measured in the font;
        // every fixed-width case gives 40.
        EXPECT_EQ(label->Width(), c.autoWidth ? TextWidth(font, label->ShownText()) : 40);
        delete label;
    }
}

TEST_F(LabelTest, SizingKeepsTheSidesItsDockingFixes)
{
    struct Case
    {
        const char* align;
        bool widthFollows;
        bool heightFollows;
    };
    // Docking to top or bottom gives the width to the layout, left or right the height, and
    // alClient both; any side left free still follows the text.
    const Case cases[] = {{"alNone", true, true},  {"alTop", false, true},   {"alBottom", false, true},
                          {"alLeft", true, false}, {"alRight", true, false}, {"alClient", false, false}};
    const i16 textWidth = TextWidth(font, "Hello");
    const i16 textHeight = TextHeight(font, "Hello");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.align);
        const std::string record = std::string("L: Label(\"Hello\") { .Align(") + c.align + "); }";
        Label* label = Make<Label>(record.c_str());
        // Each check compares a side with the measured text, so true means the label sized that
        // side itself.
        EXPECT_EQ(label->Width() == textWidth, c.widthFollows) << label->Width();
        EXPECT_EQ(label->Height() == textHeight, c.heightFollows) << label->Height();
        // The docked side stays the layout's when the caption changes.
        label->SetCaption("Hello, world");
        EXPECT_EQ(label->Width() == TextWidth(font, "Hello, world"), c.widthFollows);
        delete label;
    }
}

TEST_F(LabelTest, ACaptionTemplateIsFilledAgainAndAnEmptyResultShowsTheTemplate)
{
    // "%d/%d" is kept as a template; a null format fills it with the arguments, so 3 and 5 give
    // "3/5", and the auto width follows the result.
    Label* label = Make<Label>("Score: Label(10, 10, \"%d/%d\");");
    label->SetCaption(nullptr, 3, 5);
    EXPECT_STREQ(label->ShownText(), "3/5");
    EXPECT_EQ(label->Width(), TextWidth(font, "3/5"));
    label->SetCaption(nullptr, 12, 40);
    EXPECT_STREQ(label->ShownText(), "12/40");
    EXPECT_STREQ(label->GetCaption(), "%d/%d");
    // An explicit format leaves the template as it is.
    label->SetCaption("%d left", 7);
    EXPECT_STREQ(label->ShownText(), "7 left");
    // The stored "%d/%d" template is used again, not "%d left".
    label->SetCaption(nullptr, 1, 2);
    EXPECT_STREQ(label->ShownText(), "1/2");

    Label* empty = Make<Label>("Quiet: Label(10, 30, \"%.0d\");");
    // "%.0d" with 0 formats to an empty string, so the label shows its template rather than
    // nothing.
    empty->SetCaption(nullptr, 0);
    EXPECT_STREQ(empty->ShownText(), "%.0d");
}

TEST_F(LabelTest, ALabelOwningItsCaptionCopiesItAndFormatsItsOwnTextSafely)
{
    // The empty header caption makes this label own its caption.
    Label* label = Make<Label>("Own: Label(10, 10, \"\");");
    ASSERT_TRUE(label->OwnsCaption());
    char buffer[] = "Gold %d";
    label->SetCaption(buffer);
    // Changing the caller's buffer afterwards leaves the label's copy as it was.
    buffer[0] = 'X';
    EXPECT_STREQ(label->GetCaption(), "Gold %d");
    // The template is the label's own text: it is formatted into a new string, then taken.
    label->SetCaption(nullptr, 250);
    EXPECT_STREQ(label->ShownText(), "Gold 250");
    // GetCaption now returns the formatted text, so the "%d" template is gone.
    EXPECT_STREQ(label->GetCaption(), "Gold 250");
    EXPECT_EQ(label->Width(), TextWidth(font, "Gold 250"));

    // A label that does not own its caption keeps the caller's pointer.
    Label* borrowed = Make<Label>("Borrowed: Label(10, 30, \"x\");");
    char other[] = "abc";
    borrowed->SetCaption(other);
    other[0] = 'z';
    // The label reads through the pointer it was given, so the change to the array shows.
    EXPECT_STREQ(borrowed->GetCaption(), "zbc");
}

TEST_F(LabelTest, ShadowsWidenTheLabelAndDrawCopiesInTheBackColour)
{
    Label* outlined = Make<Label>("O: Label(10, 10, \"a\") { .Class(Outlined); }");
    Label* shadowed = Make<Label>("S: Label(10, 30, \"a\") { .Class(Shadowed); }");
    Label* plain = Make<Label>("P: Label(10, 50, \"a\");");
    ASSERT_NE(outlined->GetLabelLook(), nullptr);
    EXPECT_EQ(outlined->GetLabelLook()->Shadow(), stStroke);
    const i16 glyph = TextWidth(font, "a");
    const i16 height = TextHeight(font, "a");
    // The stroke adds a pixel on every side, 2 to each dimension; the plain shadow adds one row
    // below.
    EXPECT_EQ(outlined->Height(), height + 2);
    EXPECT_EQ(outlined->Width(), glyph + 2);
    EXPECT_EQ(shadowed->Height(), height + 1);
    EXPECT_EQ(plain->Height(), height);

    // The outline: the text one pixel in, its copies all around in blue.
    EXPECT_EQ(ui.screen.Pixel(11, 11), White);
    EXPECT_EQ(ui.screen.Pixel(10, 10), Blue);
    // (10 + glyph + 1, 10 + height + 1) is the last column and row of the outlined label, covered
    // by the copies.
    EXPECT_EQ(ui.screen.Pixel(i16(10 + glyph + 1), i16(10 + height + 1)), Blue);
    // The plain shadow: the text at the corner, its copy one pixel right and down.
    EXPECT_EQ(ui.screen.Pixel(10, 30), White);
    EXPECT_EQ(ui.screen.Pixel(i16(10 + glyph), i16(30 + height)), Blue);
    // A transparent look without shadow draws only the text.
    EXPECT_EQ(ui.screen.Pixel(10, 50), White);
    // The column right after the text lies outside the plain label and shows the ground colour.
    EXPECT_EQ(ui.screen.Pixel(i16(10 + glyph), 50), Ground);

    // The label's own colour replaces the appearance's text colour.
    plain->SetTextColor(Color(248, 0, 0));
    // The label is invalidated and the screen updated so the new colour is drawn before the pixel
    // is read.
    plain->Invalidate();
    ui.Update();
    EXPECT_EQ(ui.screen.Pixel(10, 50), Color(248, 0, 0).ToRGB565());
}

TEST_F(LabelTest, AnOpaqueLookFillsTheLabelAndAnIconGoesBeforeTheText)
{
    Label* boxed = Make<Label>("B: Label(10, 10, 40, 12, \"a\") { .Class(Boxed); }");
    // (48, 20) lies inside the 40 x 12 box from (10, 10), right of the text, so it shows the
    // opaque look's red back colour.
    EXPECT_EQ(ui.screen.Pixel(48, 20), Color(248, 0, 0).ToRGB565());

    Label* marked = Make<Label>("M: Label(10, 40, \"ab\");");
    marked->SetIcon(kit.graphics.FindPicture("Kit.Mark"));
    // The width adds the icon's 4 columns, the style's icon space of 2 and the text.
    EXPECT_EQ(marked->Width(), 4 + 2 + TextWidth(font, "ab"));
    ui.Update();
    const i16 height = marked->Height();
    // The 2-high icon is centred in the label's height: at y 40 + (height - 2) / 2 its first
    // column at x 10 shows the picture's colour.
    EXPECT_EQ(ui.screen.Pixel(10, i16(40 + (height - 2) / 2)), Color(248, 252, 0).ToRGB565());
    // The text starts after the icon and the space, at x 10 + 4 + 2 = 16.
    EXPECT_EQ(ui.screen.Pixel(16, 40), White);
    delete boxed;
}

TEST_F(LabelTest, AWrappedLabelTakesTheHeightOfItsLinesAtItsWidth)
{
    const char* text = "aa aa aa aa aa";
    Label* label = Make<Label>("W: Label(10, 10, 20, 0, \"aa aa aa aa aa\") { .WordWrap; }");
    EXPECT_EQ(label->Width(), 20);
    // With the width fixed at 20, only the height follows the text, measured for the lines it
    // wraps into at that width.
    EXPECT_EQ(label->Height(), WrappedTextHeight(font, text, 20));
    EXPECT_GT(label->Height(), TextHeight(font, text));
    EXPECT_EQ(label->WrappedHeight(20), label->Height());
    EXPECT_LE(label->TextWidth(20), 20);
    // A narrower label grows taller.
    label->SetWidth(12);
    EXPECT_EQ(label->Height(), WrappedTextHeight(font, text, 12));
}

TEST_F(LabelTest, APressFiresDefaultEveryTimeAndIsTakenWithAHintOrWhenAnActionRan)
{
    // Below lies under each label made in the loop, so a press the label does not take goes on to
    // it and is logged as Below.Down.
    Make<Component>("Below: FlatControl(0, 100, 240, 40);");
    struct Case
    {
        const char* record;
        bool connect;
        bool taken;
    };
    const Case cases[] = {
        {"L: Label(10, 110, \"plain\");", false, false},
        {"L: Label(10, 110, \"counted\");", true, true},
        {"L: Label(10, 110, \"hinted\") { .Hint(\"Help\"); }", false, true},
        // Taken, so that the hold reaches it.
        {"L: Label(10, 110, \"held\") { .Hint(\"Help\"); .HoldHint(true); }", false, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        Label* label = Make<Label>(c.record);
        // Only the counted case connects an action to Default; the others check just whether the
        // press passed through.
        CountingAction* counter = c.connect ? &CountDefault(*label) : nullptr;
        UiLog().clear();
        // Both taps at (12, 111) fall inside each label at (10, 110), and Default fires on each of
        // them.
        Tap(12, 111);
        Tap(12, 111);
        if (counter)
        {
            EXPECT_EQ(counter->count, 2);
        }
        // UiLog was cleared before the taps, so finding Below.Down means a press went past the
        // label.
        const bool reachedBelow = std::find(UiLog().begin(), UiLog().end(), "Below.Down") != UiLog().end();
        EXPECT_EQ(reachedBelow, !c.taken);
        delete label;
    }
}
