/*
 * Checks how CreateIconFamily, given a parsed text definition and the fixture's picture files,
 * cuts a bitmap into named icon cells. SetUp adds three white PNGs of known sizes, and CellsOf
 * prints each icon's name, offset and size. Later tests set the graphics manager's ratios before
 * building a family, look icons up, draw them on a canvas, and keep names after the parsed text is
 * gone.
 */
#include "media/graphics/Drawables.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/IconFamily.h"
#include "tests/media/support/NodeText.h"
#include "tests/media/support/PictureFiles.h"
#include "tests/media/support/PixelCanvas.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A picture of that size, every pixel white, as a PNG file.
std::vector<u8> WhitePng(int width, int height)
{
    return TextPng(std::vector<std::string>(size_t(height), std::string(size_t(width), '#')), false);
}

// "name x,y wxh" for each icon, in order.
std::string Cells(const IconFamily& family)
{
    std::string text;
    for (const Icon* icon : family.Icons())
        text += std::string(icon->Name()) + " " + std::to_string(icon->Offset().x) + "," +
                std::to_string(icon->Offset().y) + " " + std::to_string(icon->Width()) + "x" +
                std::to_string(icon->Height()) + "; ";
    return text;
}

class IconFamilyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Wide.png is 64 pixels wide, so the four children of the default layout come out 16 wide
        // each.
        files.Add("Wide.png", WhitePng(64, 16));
        files.Add("Square.png", WhitePng(32, 32));
        files.Add("Design.png", WhitePng(96, 32));
    }

    std::string CellsOf(const std::string& definition)
    {
        NodeText node(definition);
        std::unique_ptr<IconFamily> family(CreateIconFamily(node.First(), files.files.Root()));
        // A null family prints "no family", which keeps it apart from a family with no icons,
        // whose cell list is an empty string.
        return family ? Cells(*family) : "no family";
    }

    PictureFiles files;
};
} // namespace

TEST_F(IconFamilyTest, LayoutsCutTheirCellsAsTheDefinitionSays)
{
    struct Case
    {
        const char* definition;
        const char* cells;
    };
    // On Wide.png, three horizontal slots give 64 / 3 = 21, and Null takes a slot without making
    // an icon, so B starts at 42. Four vertical children on Square.png's 32 rows are 8 high each.
    // Matrix cells of 16 fit two to a 32-wide row, so E wraps to y = 32, below the picture.
    const Case cases[] = {
        {"F: IconFamily { .Bitmap: PortableNG(\"Wide.png\"); A; B; C; D; }",
         "A 0,0 16x16; B 16,0 16x16; C 32,0 16x16; D 48,0 16x16; "},
        {"F: IconFamily(ipHorizontal) { .Bitmap: PortableNG(\"Wide.png\"); A; Null; B; }",
         "A 0,0 21x16; B 42,0 21x16; "},
        {"F: IconFamily(ipHorizontal, 16) { .Bitmap: PortableNG(\"Wide.png\"); A; B(32); C; }",
         "A 0,0 16x16; B 16,0 32x16; C 48,0 16x16; "},
        {"F: IconFamily(20) { .Bitmap: PortableNG(\"Wide.png\"); A; B; }", "A 0,0 20x16; B 20,0 20x16; "},
        {"F: IconFamily(ipVertical) { .Bitmap: PortableNG(\"Square.png\"); A; B(8); C; D(4, 6); }",
         "A 0,0 32x8; B 0,8 32x8; C 0,16 32x8; D 0,24 4x6; "},
        {"F: IconFamily(ipMatrix, 16, 16) { .Bitmap: PortableNG(\"Square.png\"); A; B; C; D; E; }",
         "A 0,0 16x16; B 16,0 16x16; C 0,16 16x16; D 16,16 16x16; E 0,32 16x16; "},
        // A matrix child with one value gives its width.
        {"F: IconFamily(ipMatrix, 16, 16) { .Bitmap: PortableNG(\"Square.png\"); A(32); B; }",
         "A 0,0 32x16; B 0,16 16x16; "},
        {"F: IconFamily { .Bitmap: PortableNG(\"Wide.png\"); }", ""},
        {"F: IconFamily { .Bitmap: PortableNG(\"Missing.png\"); A; B; }", ""},
        {"F: IconFamily { Bitmap: PortableNG(\"Wide.png\"); A; }", ""},
        {"F: Family { .Bitmap: PortableNG(\"Wide.png\"); A; }", "no family"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellsOf(c.definition), c.cells) << c.definition;
}

// Cells are in design units of the picture: scaled by the bitmap's own ratio times the picture
// ratio, so they land on the bitmap as it is loaded.
TEST_F(IconFamilyTest, CellsAreScaledByTheBitmapsRatioTimesThePictureRatio)
{
    GraphicsManager manager;
    manager.SetPictureRatio(Ratio(50, 100));
    // NoScale loads the 64 x 16 bitmap at its own size, so a 32-unit cell times the 50/100 picture
    // ratio is 16 pixels wide.
    EXPECT_EQ(
        CellsOf("F: IconFamily(ipHorizontal, 32) { .Bitmap: PortableNG(\"Wide.png\") { .NoScale; } A; B; C; "
                "D; }"),
        "A 0,0 16x16; B 16,0 16x16; C 32,0 16x16; D 48,0 16x16; ")
        << "a 64 x 16 bitmap is 128 x 32 design units";

    // The world's case: pictures halved as they load, the picture ratio 100/100.
    manager.SetPictureRatio(Ratio(100, 100));
    // Here the display ratio halves Design.png from 96 to 48 pixels as it loads, and the 32-unit
    // cells still land 16 pixels wide.
    manager.SetDisplayRatio(Ratio(50, 100));
    NodeText node("Markers: IconFamily(ipHorizontal, 32) { .Bitmap: PortableNG(\"Design.png\"); A; B; C; }");
    std::unique_ptr<IconFamily> family(CreateIconFamily(node.First(), files.files.Root()));
    ASSERT_NE(family, nullptr);
    EXPECT_EQ(family->Source()->Width(), 48);
    EXPECT_EQ(Cells(*family), "A 0,0 16x16; B 16,0 16x16; C 32,0 16x16; ");
    EXPECT_EQ(family->CellSize().width, 16);
    EXPECT_EQ(family->CellSize().height, 16);
    EXPECT_TRUE(family->Source()->IsNamed("Markers"));
}

TEST_F(IconFamilyTest, IconsForwardToTheirBitmapAndMayReachPastIt)
{
    files.Add("Two.png", TextPng({"#.+#", "..##"}, true));
    // On the 4 x 2 picture, A sits at (0, 0), B at (2, 0), and Outside wraps to (0, 2), below the
    // last row. The repeated A is a fourth icon.
    NodeText node("F: IconFamily(ipMatrix, 2, 2) { .Bitmap: PortableNG(\"Two.png\"); A; B; Outside; A; }");
    std::unique_ptr<IconFamily> family(CreateIconFamily(node.First(), files.files.Root()));
    ASSERT_NE(family, nullptr);
    Icon* b = family->FindIcon("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetColor(0, 0).Red(), 128);
    EXPECT_EQ(b->Alpha(0, 0), 128);
    EXPECT_EQ(b->Alpha(1, 1), 255);
    EXPECT_TRUE(b->HasAlpha());
    EXPECT_EQ(family->FindIcon("A"), family->FirstIcon()) << "the first of a repeated name";
    // There are four icons, at indexes 0 to 3.
    EXPECT_EQ(family->IconAt(4), nullptr);
    EXPECT_EQ(family->FindIcon("Nobody"), nullptr);

    Icon* outside = family->FindIcon("Outside");
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->Offset().y, 2);
    EXPECT_EQ(outside->Alpha(0, 0), 0) << "past the bitmap: transparent black";
    EXPECT_EQ(outside->GetColor(1, 1).Red(), 0);
    PixelCanvas canvas(4, 4, 0x1234);
    canvas.MakeCurrent();
    outside->Draw(0, 0);
    b->Draw(1, 1);
    // B drawn at (1, 1) covers canvas (1, 1) to (2, 2), and its pixel (1, 1) comes from picture
    // pixel (3, 1). Outside draws nothing, so (0, 0) keeps the fill.
    EXPECT_EQ(canvas.At(0, 0), 0x1234);
    EXPECT_EQ(canvas.At(2, 2), 0xFFFF);
    EXPECT_EQ(canvas.At(3, 3), 0x1234);
}

TEST_F(IconFamilyTest, CopiedNamesOutliveTheDefinition)
{
    std::unique_ptr<IconFamily> family;
    {
        NodeText node(
            "Plan: IconFamily { .Bitmap: PortableNG(\"Wide.png\"); Foundation; Partial; Complete; }");
        family.reset(CreateIconFamily(node.First(), files.files.Root()));
        ASSERT_NE(family, nullptr);
        // CopyNames is called before the parsed text goes out of scope at the end of the block,
        // and the lookups below depend on it.
        family->CopyNames();
    }
    EXPECT_TRUE(family->IsNamed("Plan"));
    EXPECT_TRUE(family->Source()->IsNamed("Plan"));
    ASSERT_NE(family->FindIcon("Complete"), nullptr);
    // Three children share the 64-pixel width at 21 each, so the third starts at 42.
    EXPECT_EQ(family->FindIcon("Complete")->Offset().x, 42);
}
