/*
 * Checks how Appearance and Look objects are read from record entries, copied, derived and drawn.
 * An Appearance holds colours, opacity, transparency, a bitmap, a font, a filter and an icon, and
 * Apply hands these to the current canvas. A Style made by the StyleKit makes looks through the
 * current StyleManager's look classes, so a look's kind follows the class its entry names. The
 * fixture registers three pictures in SetUp before any style refers to them by the "Kit." prefix,
 * and tests that draw show forms through the UiHarness and read its screen.
 */
#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/filters/Filter.h"
#include "media/fonts/Font.h"
#include "media/pictures/Bitmap.h"
#include "tests/media/support/NodeText.h"
#include "tests/media/support/PixelCanvas.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/components/Frame.h"
#include "ui/forms/Form.h"
#include "ui/looks/Appearance.h"
#include "ui/looks/ButtonLook.h"
#include "ui/looks/DialogLook.h"
#include "ui/looks/LookClass.h"
#include "ui/looks/Style.h"
#include "ui/looks/StyleManager.h"
#include "ui/looks/TitleBarLook.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Converts a colour to the 16-bit value that the harness screen stores, so drawn pixels can be
// compared with it.
u16 Pixel565(u8 red, u8 green, u8 blue)
{
    return Color(red, green, blue).ToRGB565();
}

// Compares a colour with the given components through Color::Equals.
bool Same(const Color& color, u8 red, u8 green, u8 blue)
{
    return color.Equals(Color(red, green, blue));
}

class LookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Solid is added without the flag and Glass with it; an appearance that takes Glass
        // becomes transparent, as the cases below show.
        kit.AddPicture("Solid", {"##", "##"}, false);
        kit.AddPicture("Glass", {"#.", ".#"}, true);
        // A 3 x 3 frame picture: red corners, green edges, a blue centre.
        kit.AddPicture("Nine", {"rgr", "gbg", "rgr"}, false);
        kit.ReadSet();
    }

    // The StyleManager that styles, look classes and the CreateLook, CopyLook and DeriveLook calls
    // go through.
    StyleManager& Styles() { return *StyleManager::Current(); }

    UiHarness ui;
    StyleKit kit;
};

// Button is listed twice, so the first look of a name can be told from the second, and Picture
// names Image, which has no look class. The Window entry makes no look of its own.
const char* const TestStyle = R"(Test: Style
{
    Window { .BackColor(10, 20, 30); .Font(Kit.Blocks); }
    Button { .Height(30); }
    Wide: Button { .Side(4); }
    Plain: Window;
    Picture: Image;
    Dialog;
    Blue: Dialog { .BackColor(0, 0, 255); }
    Button { .Height(99); }
})";
} // namespace

TEST_F(LookTest, TransparencyFollowsTheEntriesInRecordOrder)
{
    struct Case
    {
        const char* entries;
        u8 opacity;
        bool transparent;
        bool bitmap;
    };
    // Entries are applied in order: a later entry can undo an earlier one, as Opaque after
    // Translucent clears transparency but leaves opacity at 128.
    const Case cases[] = {
        {"", 255, false, false},
        {".Opacity(128);", 128, true, false},
        {".Opacity(255);", 255, false, false},
        {".Transparent; .Opacity(255);", 255, true, false},
        {".Opacity(300);", 44, true, false},
        {".Opacity;", 0, true, false},
        {".Translucent;", 128, true, false},
        {".Translucent; .Opaque;", 128, false, false},
        {".Opaque; .Bitmap(Kit.Glass);", 255, true, true},
        {".Transparent; .Bitmap(Kit.Solid);", 255, true, true},
        {".Bitmap(Kit.Solid);", 255, false, true},
        {".Bitmap(Kit.Solid); .Bitmap(Kit.Missing);", 255, false, false},
        {".Bitmap(Missing);", 255, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entries);
        NodeText node(std::string("Entry { ") + c.entries + " }");
        Appearance appearance(node.First());
        EXPECT_EQ(appearance.Opacity(), c.opacity);
        EXPECT_EQ(appearance.IsTransparent(), c.transparent);
        EXPECT_EQ(appearance.Bitmap() != nullptr, c.bitmap);
    }
}

TEST_F(LookTest, ColoursAlignmentFontAndTheirApplication)
{
    // A default-built appearance: white fore and text colours, black back colour, left alignment
    // and no font.
    Appearance plain;
    EXPECT_TRUE(Same(plain.ForeColor(), 255, 255, 255));
    EXPECT_TRUE(Same(plain.GetBackColor(), 0, 0, 0));
    EXPECT_TRUE(Same(plain.GetTextColor(), 255, 255, 255));
    EXPECT_EQ(plain.TextAlign(), taLeft);
    EXPECT_EQ(plain.GetFont(), nullptr);

    NodeText node("Entry { .ForeColor(1, 2, 3); .BackColor(1, 2); .TextColor(clPurple); .TextAlign(taCenter);"
                  " .TextAlign; .Font(Kit.Blocks); .Filter: ShadeFilter; .Icon(Kit.No.Icon); }");
    Appearance appearance(node.First());
    EXPECT_TRUE(Same(appearance.ForeColor(), 1, 2, 3));
    // Two values make black; a colour name other than the three leaves the colour as it was.
    EXPECT_TRUE(Same(appearance.GetBackColor(), 0, 0, 0));
    EXPECT_TRUE(Same(appearance.GetTextColor(), 255, 255, 255));
    // A bare TextAlign keeps the alignment.
    EXPECT_EQ(appearance.TextAlign(), taCenter);
    ASSERT_NE(appearance.GetFont(), nullptr);
    EXPECT_EQ(appearance.GetFont()->Height(), 5);
    // Kit.No.Icon names no icon, so the appearance has none.
    EXPECT_EQ(appearance.Icon(), nullptr);
    ASSERT_NE(appearance.Filter(), nullptr);

    PixelCanvas canvas(4, 4);
    canvas.MakeCurrent();
    // Apply copies the colours, the filter pointer and the opacity into the current canvas.
    appearance.SetOpacity(77);
    appearance.Apply();
    EXPECT_TRUE(canvas.PenColor().Equals(appearance.ForeColor()));
    EXPECT_TRUE(canvas.FillColor().Equals(appearance.GetBackColor()));
    EXPECT_TRUE(canvas.TextColor().Equals(appearance.GetTextColor()));
    EXPECT_EQ(canvas.Filter(), appearance.Filter());
    EXPECT_EQ(canvas.Opacity(), 77);

    // A copy owns a clone of the filter: either may go first.
    auto original = std::make_unique<Appearance>(appearance);
    Appearance copy(*original);
    ASSERT_NE(copy.Filter(), nullptr);
    EXPECT_NE(copy.Filter(), original->Filter());
    original.reset();
    PixelCanvas other(2, 2);
    other.MakeCurrent();
    copy.Apply();
    other.FillRect(Rect(2, 2));
    // The canvas held a pointer to the copy's filter, so the current canvas is reset to no filter
    // before the copy is destroyed.
    Canvas::Current()->SetFilter(nullptr);
}

TEST_F(LookTest, AStyleMakesOneLookPerEntryOfTheClassItsTypeNames)
{
    Style* style = kit.AddStyle(ui, TestStyle);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(Styles().FindStyle("Test"), style);
    // The Window entry sets the style's own appearance rather than making a look.
    EXPECT_TRUE(Same(style->GetAppearance().GetBackColor(), 10, 20, 30));

    std::vector<std::string> names;
    for (Look* look : style->Looks())
        names.push_back(std::string(look->GetName()) + ":" + look->Kind());
    EXPECT_EQ(names,
              (std::vector<std::string>{"Button:Button", "Wide:Button", "Plain:Window", "Picture:Window",
                                        "Dialog:Dialog", "Blue:Dialog", "Button:Button"}));

    // Every look starts from "Window", takes its class's defaults, then its own entries; the first
    // look of a name is found.
    auto* button = static_cast<ButtonLook*>(style->FindLook("Button"));
    // The first Button look takes the entry's height 30 and the class's default side of 10, and
    // inherits Window's back colour and font.
    EXPECT_EQ(button->Height(), 30);
    EXPECT_EQ(button->Side(), 10);
    EXPECT_TRUE(Same(button->GetBackColor(), 10, 20, 30));
    EXPECT_NE(button->GetFont(), nullptr);
    auto* wide = static_cast<ButtonLook*>(style->FindLook("Wide"));
    EXPECT_EQ(wide->Side(), 4);
    // Wide names Button as its class but gets the class's default height of 20, not the Button
    // look's 30: looks inherit from Window and their class, not from a look of the same name.
    EXPECT_EQ(wide->Height(), 20);
    EXPECT_STREQ(wide->GetClassName(), "Button");
    // Picture names Image, which no look class has, so it is a plain Window look that keeps Image
    // as its class name.
    EXPECT_STREQ(style->FindLook("Picture")->GetClassName(), "Image");
    // 79,136,214 is the Dialog class's default back colour, which takes the place of Window's
    // 10,20,30.
    EXPECT_TRUE(Same(style->FindLook("Dialog")->GetBackColor(), 79, 136, 214));
    EXPECT_STREQ(static_cast<DialogLook*>(style->FindLook("Dialog"))->TitleClass(), "TitleBar");
    EXPECT_TRUE(Same(style->FindLook("Blue")->GetBackColor(), 0, 0, 255));
    // Window is the base of every look but not a look in the style, and an unknown name also finds
    // nothing.
    EXPECT_EQ(style->FindLook("Window"), nullptr);
    EXPECT_EQ(style->FindLook("Missing"), nullptr);
}

TEST_F(LookTest, TheStandardLookClassesInTheirOrder)
{
    std::vector<std::string> names;
    for (LookClass* lookClass : Styles().LookClasses())
        names.push_back(lookClass->Name().Get());
    EXPECT_EQ(names, (std::vector<std::string>{
                         "Window",       "Frame",        "Button",    "ComboBox", "CheckBox", "Dialog",
                         "DropDownItem", "DropDownList", "EditBox",   "Hint",     "Label",    "ListItem",
                         "ListBox",      "MenuBarItem",  "MenuBar",   "PageTab",  "Panel",    "PopupMenuItem",
                         "PopupMenu",    "ProgressBar",  "ScrollBar", "Console",  "TitleBar"}));
    // Each makes looks of its own kind, which its copies keep.
    NodeText node("Entry { .ForeColor(1, 2, 3); }");
    Style style("Empty");
    for (LookClass* lookClass : Styles().LookClasses())
    {
        SCOPED_TRACE(lookClass->Name().Get());
        // Every class is given the same one-entry record, so each created look and its copy should
        // keep fore colour 1,2,3.
        std::unique_ptr<Look> look(lookClass->Create(style, node.First()));
        const std::string kind = lookClass->Name().Equals("Window") ? "Window" : lookClass->Name().Get();
        EXPECT_EQ(look->Kind(), kind);
        std::unique_ptr<Look> copy(lookClass->Copy(*look));
        EXPECT_EQ(copy->Kind(), kind);
        EXPECT_TRUE(Same(copy->ForeColor(), 1, 2, 3));
    }
}

TEST_F(LookTest, StateAppearancesStartFromTheLookAsReadSoFar)
{
    NodeText node("Entry { .Disabled { .BackColor(1, 1, 1); } .ForeColor(9, 9, 9);"
                  " .Selected { .BackColor(2, 2, 2); } .Bevel(1, 2); .Border(1, 2, 3, 4); }");
    Style style("Empty");
    // Disabled is read before ForeColor(9,9,9), so it keeps the default white, while Selected,
    // read after, starts from 9,9,9.
    std::unique_ptr<Look> look(Styles().CreateLook(node.First(), style));
    ASSERT_NE(look->Disabled(), nullptr);
    ASSERT_NE(look->Selected(), nullptr);
    EXPECT_TRUE(Same(look->Disabled()->ForeColor(), 255, 255, 255));
    EXPECT_TRUE(Same(look->Selected()->ForeColor(), 9, 9, 9));
    // Bevel(1, 2) gives the left-top corner width 1 and height 2; Border(1, 2, 3, 4) puts 3 at the
    // right-bottom width.
    EXPECT_EQ(look->Bevel().LeftTop().width, 1);
    EXPECT_EQ(look->Bevel().LeftTop().height, 2);
    EXPECT_EQ(look->GetBorder().RightBottom().width, 3);

    Component component(nullptr, i16(0), i16(0), i16(10), i16(10));
    // A plain component gets the look itself; a selected one the Selected appearance.
    EXPECT_EQ(look->ChooseAppearance(component), look.get());
    component.SetSelected(true);
    EXPECT_EQ(look->ChooseAppearance(component), look->Selected());
    component.Disable();
    // When a component is both selected and disabled, the Disabled appearance is chosen.
    EXPECT_EQ(look->ChooseAppearance(component), look->Disabled());

    // A copy has state appearances of its own.
    std::unique_ptr<Look> copy(Styles().CopyLook(*look));
    ASSERT_NE(copy->Disabled(), nullptr);
    // The copy holds its own Disabled appearance with the same back colour as the original's.
    EXPECT_NE(copy->Disabled(), look->Disabled());
    EXPECT_TRUE(Same(copy->Disabled()->GetBackColor(), 1, 1, 1));
    EXPECT_EQ(copy->Bevel().LeftTop().height, 2);
}

TEST_F(LookTest, LooksAreCopiedByKindWhateverTheirClassNameLaterBecame)
{
    // "Late" is read while "Huge" names no look class: a plain look. The alias registered afterwards
    // makes "Huge" a button class, which must copy it as the plain look it is.
    Style* early =
        kit.AddStyle(ui, "Early: Style { Late: Huge { .Bevel(2); .Disabled { .ForeColor(1, 1, 1); } } }");
    const Node* classes = ui.Load("Classes { Huge: Button; }");
    ui.App().RegisterAliases(*classes);
    Style* later = kit.AddStyle(ui, "Later: Style { Large: Huge { .Side(7); } }");

    Look* late = early->FindLook("Late");
    EXPECT_STREQ(late->Kind(), "Window");
    std::unique_ptr<Look> copy(Styles().CopyLook(*late));
    EXPECT_STREQ(copy->Kind(), "Window");
    EXPECT_EQ(copy->Bevel().LeftTop().width, 2);
    ASSERT_NE(copy->Disabled(), nullptr);
    NodeText refine("Look { .Side(3); .ForeColor(5, 5, 5); }");
    std::unique_ptr<Look> derived(Styles().DeriveLook(*late, refine.First()));
    EXPECT_STREQ(derived->Kind(), "Window");
    EXPECT_EQ(derived->Bevel().LeftTop().width, 2);
    EXPECT_TRUE(Same(derived->ForeColor(), 5, 5, 5));

    // After the alias, the alias's entries make button looks, and copies stay button looks.
    Look* large = later->FindLook("Large");
    ASSERT_STREQ(large->Kind(), "Button");
    std::unique_ptr<Look> largeCopy(Styles().DeriveLook(*large, refine.First()));
    ASSERT_STREQ(largeCopy->Kind(), "Button");
    // Side(3) from the refining entry reaches the button look, which a plain look would not have.
    EXPECT_EQ(static_cast<ButtonLook*>(largeCopy.get())->Side(), 3);

    // A look of a class no look class has is derived as a plain look of the appearance only.
    Style* odd = kit.AddStyle(ui, "Odd: Style { Thing: Gadget { .Bevel(4); .ForeColor(7, 7, 7); } }");
    std::unique_ptr<Look> thing(Styles().DeriveLook(*odd->FindLook("Thing"), refine.First()));
    // Gadget has no look class, so the derived look drops the source's bevel of 4 and takes the
    // refining record's name, "Look".
    EXPECT_EQ(thing->Bevel().LeftTop().width, 0);
    EXPECT_STREQ(thing->GetName(), "Look");
}

TEST_F(LookTest, DerivingATitleBarLookKeepsItsFieldsThenAppliesTheEntry)
{
    Style* style = kit.AddStyle(ui, R"(Bars: Style
{
    TitleBar { .Height(14); .Offset(2, 3); .Shadow; .Align(taRight); .ShadowColor(1, 2, 3);
               .Active { .TextColor(200, 0, 0); } .Inactive { .TextColor(0, 0, 200); } }
})");
    NodeText node("Look { .Height(18); }");
    std::unique_ptr<Look> derived(Styles().DeriveLook(*style->FindLook("TitleBar"), node.First()));
    ASSERT_STREQ(derived->Kind(), "TitleBar");
    auto* bar = static_cast<TitleBarLook*>(derived.get());
    // The entry's height 18 replaces 14, while offset, shadow, alignment and shadow colour come
    // from the source look.
    EXPECT_EQ(bar->Height(), 18);
    EXPECT_EQ(bar->Offset().x, 2);
    EXPECT_EQ(bar->Offset().y, 3);
    EXPECT_TRUE(bar->HasShadow());
    EXPECT_EQ(bar->Align(), taRight);
    EXPECT_TRUE(Same(bar->ShadowColor(), 1, 2, 3));
    ASSERT_NE(bar->Active(), nullptr);
    EXPECT_TRUE(Same(bar->Active()->GetTextColor(), 200, 0, 0));
    ASSERT_NE(bar->Inactive(), nullptr);
    // The derived look's Active appearance is a separate object from the source's.
    EXPECT_NE(bar->Active(), static_cast<TitleBarLook*>(style->FindLook("TitleBar"))->Active());
}

TEST_F(LookTest, ComponentsDrawTheirLooksBackground)
{
    // Frame gives a coloured border of 1, 2, 3 and 4 pixels; Gone has opacity 0; Nine draws the 3
    // × 3 picture as a nine-part frame.
    kit.AddStyle(ui, R"(Boxes: Style
{
    Frame { .BackColor(0, 0, 248); .ForeColor(248, 0, 0); .Border(1, 2, 3, 4); }
    Gone { .Opacity(0); .Border(2); .BackColor(0, 252, 0); }
    Nine { .Bitmap(Kit.Nine); .Bevel(1); }
})");
    ui.ShowForm(R"(Host: FlatScreen(0, 0, 100, 100)
{
    .Style(Boxes);
    .Color(0, 0, 0);
    Box: Frame(10, 10, 20, 20);
    Hidden: Frame(40, 10, 20, 20) { .Class(Gone); }
    Framed: Frame(70, 10, 6, 5) { .Class(Nine); }
})");
    const u16 red = Pixel565(248, 0, 0);
    const u16 blue = Pixel565(0, 0, 248);
    // Left 1, top 2, right 3, bottom 4 pixels of outline around the fill.
    EXPECT_TRUE(ui.screen.IsFilled(Rect(10, 10, 1, 20), red));
    EXPECT_TRUE(ui.screen.IsFilled(Rect(10, 10, 20, 2), red));
    EXPECT_TRUE(ui.screen.IsFilled(Rect(27, 10, 3, 20), red));
    EXPECT_TRUE(ui.screen.IsFilled(Rect(10, 26, 20, 4), red));
    EXPECT_TRUE(ui.screen.IsFilled(Rect(11, 12, 16, 14), blue));
    // Opacity 0 draws nothing, border or not.
    EXPECT_TRUE(ui.screen.IsFilled(Rect(40, 10, 20, 20), 0));
    // The nine-part frame: corners as they are, edges and centre tiled.
    EXPECT_EQ(ui.screen.Pixel(70, 10), red);
    EXPECT_EQ(ui.screen.Pixel(75, 14), red);
    EXPECT_TRUE(ui.screen.IsFilled(Rect(71, 10, 4, 1), Pixel565(0, 252, 0)));
    EXPECT_TRUE(ui.screen.IsFilled(Rect(71, 11, 4, 3), blue));
}

TEST_F(LookTest, ALookPropertyMakesOrRefinesTheComponentsOwnLook)
{
    kit.AddStyle(ui, R"(Own: Style
{
    Frame { .BackColor(0, 0, 248); .Border(2); .Disabled { .BackColor(1, 1, 1); } }
})");
    Form* form = ui.MakeForm(R"(Host: FlatScreen(0, 0, 100, 100)
{
    .Style(Own);
    Refined: Frame(0, 0, 20, 20) { .Look { .BackColor(0, 252, 0); } }
    Fresh: FlatFrame(30, 0, 20, 20) { .Look: Button { .Side(6); } }
})");
    ASSERT_NE(form, nullptr);
    Component* refined = form->FindChild("Refined");
    // Refined's own look starts from the style's Frame look, so it keeps the border of 2 and a
    // Disabled appearance, and its .Look entry then sets the back colour.
    Look* own = refined->GetLook();
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, form->GetStyle()->FindLook("Frame"));
    EXPECT_STREQ(own->Kind(), "Frame");
    EXPECT_TRUE(Same(own->GetBackColor(), 0, 252, 0));
    EXPECT_EQ(own->GetBorder().LeftTop().width, 2);
    EXPECT_NE(own->Disabled(), nullptr);
    // A component without a look from its style takes a look of the property's type.
    Look* fresh = form->FindChild("Fresh")->GetLook();
    ASSERT_NE(fresh, nullptr);
    ASSERT_STREQ(fresh->Kind(), "Button");
    EXPECT_EQ(static_cast<ButtonLook*>(fresh)->Side(), 6);
    // A new style gives components without own looks the new style's looks; own looks stay.
    Style* other = kit.AddStyle(ui, "Other: Style { Frame { .BackColor(9, 9, 9); } }");
    form->SetStyle(other);
    // Refined keeps the look it owns after the style changes.
    EXPECT_EQ(refined->GetLook(), own);
}
