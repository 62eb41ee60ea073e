#include "foundation/Types.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"
#include "tests/media/support/PictureFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
ToolOutcome RunMedia(const TempFolder& scratch, const std::vector<std::string>& arguments)
{
    return RunTool(MARCHFEUD_MEDIA_TOOL, scratch, arguments);
}

// A folder with a document of one set: a crown font whose glyph c is (c % 3) + 1 columns of full
// ink, 4 rows high, with tracking 1; and a family of two 4-unit cells on an 8 x 4 bitmap.
class TextToolTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<std::string> strip(4, "|");
        for (int code = 0; code < 128; ++code)
            for (std::string& row : strip)
                row += std::string(size_t(code % 3 + 1), '#') + "|";
        Write("Fonts/Strip.png", TextPng(strip, false));
        Write("Fonts/Marks.png", TextPng(std::vector<std::string>(4, "########"), false));
        temp.Write("Graphics.dat", R"(Set("Fonts")
{
    Letters: CrownFont { Bitmap: PortableNG("Strip.png"); Tracking(1); }
    Marks: IconFamily(ipHorizontal, 4) { .Bitmap: PortableNG("Marks.png"); A; Null; B(2, 3); }
})");
    }

    void Write(const std::string& name, const std::vector<u8>& bytes)
    {
        temp.Write(name, std::string(bytes.begin(), bytes.end()));
    }

    ToolOutcome Text(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> all = {"text", temp / "Graphics.dat"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return RunMedia(temp, all);
    }

    TempFolder temp;
};

} // namespace

TEST_F(TextToolTest, MeasuresAsTheGameLaysOut)
{
    // "a" (97) is 2 wide, "b" 3, the space (32) 3: "ab" is 2 + 1 + 3; "a b" is 2 + 3 + 1 + 3.
    struct Case
    {
        std::vector<std::string> arguments;
        const char* size;
    };
    const Case cases[] = {
        {{"Letters", "ab", "--measure"}, "6 4\n"},
        {{"Set.Letters", "a b", "--measure"}, "9 4\n"},
        {{"Letters", "ab\nab", "--measure"}, "6 8\n"},
        {{"Letters", "ab ab ab", "--measure", "--width", "16"}, "16 8\n"},
        {{"Letters", "#FF0000ab", "--measure", "--scale", "50/100"}, "4 2\n"},
    };
    for (const Case& c : cases)
    {
        ToolOutcome outcome = Text(c.arguments);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.error;
        EXPECT_EQ(outcome.out, c.size);
    }
}

TEST_F(TextToolTest, DrawsColourWhereTheGlyphsInkAndNothingElsewhere)
{
    ToolOutcome drawn = Text({"Letters", "a b", temp / "Text.png", "--color", "255,0,0"});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.error;
    EXPECT_EQ(drawn.out, "");
    DecodedPng image = ReadPngFile(temp / "Text.png");
    ASSERT_EQ(image.width, 9u);
    ASSERT_EQ(image.height, 4u);
    EXPECT_EQ(image.At(0, 0), (std::vector<int>{248, 0, 0, 255}));
    EXPECT_EQ(image.At(1, 3), (std::vector<int>{248, 0, 0, 255}));
    EXPECT_EQ(image.At(2, 0)[3], 0) << "the space";
    EXPECT_EQ(image.At(5, 0)[3], 0) << "the tracking";
    EXPECT_EQ(image.At(7, 2), (std::vector<int>{248, 0, 0, 255}));

    // Aligned within the width: "ab" (6) at the right of 20.
    ASSERT_EQ(Text({"Letters", "ab", temp / "Right.png", "--width", "20", "--align", "right"}).exitCode, 0);
    DecodedPng right = ReadPngFile(temp / "Right.png");
    ASSERT_EQ(right.width, 20u);
    EXPECT_EQ(right.At(13, 0)[3], 0);
    EXPECT_EQ(right.At(14, 0), (std::vector<int>{248, 252, 248, 255}));
    EXPECT_EQ(right.At(19, 3)[3], 255);
}

TEST_F(TextToolTest, IconsPrintTheCellsAsCut)
{
    ToolOutcome icons = RunMedia(temp, {"icons", temp / "Graphics.dat", "Set.Marks"});
    ASSERT_EQ(icons.exitCode, 0) << icons.error;
    EXPECT_EQ(icons.out, "A 0 0 4 4\nB 8 0 2 3\n");
    ToolOutcome halved = RunMedia(
        temp, {"icons", temp / "Graphics.dat", "Marks", "--scale", "50/100", "--icon-scale", "100/100"});
    ASSERT_EQ(halved.exitCode, 0) << halved.error;
    EXPECT_EQ(halved.out, "A 0 0 2 2\nB 4 0 1 2\n");
    ToolOutcome design = RunMedia(temp, {"icons", temp / "Graphics.dat", "Marks", "--icon-scale", "50/100"});
    ASSERT_EQ(design.exitCode, 0) << design.error;
    EXPECT_EQ(design.out, "A 0 0 2 4\nB 4 0 1 2\n") << "the bitmap is 16 x 8 design units, a row as high";
}

TEST_F(TextToolTest, RefusesWhatItCannotDo)
{
    const std::string document = temp / "Graphics.dat";
    ExpectRefusals(
        MARCHFEUD_MEDIA_TOOL, temp,
        {
            {"no such font", {"text", document, "Nope", "ab", "--measure"}},
            {"a family is no font", {"text", document, "Marks", "ab", "--measure"}},
            {"no such document", {"text", temp / "None.dat", "Letters", "ab", "--measure"}},
            {"neither output nor --measure", {"text", document, "Letters", "ab"}},
            {"not a PNG output", {"text", document, "Letters", "ab", temp / "Text.bmp"}},
            {"nothing to draw", {"text", document, "Letters", "  ", temp / "Text.png"}},
            {"a width of 0", {"text", document, "Letters", "ab", "--measure", "--width", "0"}},
            {"an unknown alignment", {"text", document, "Letters", "ab", "--measure", "--align", "up"}},
            {"a colour of two values", {"text", document, "Letters", "ab", "--measure", "--color", "1,2"}},
            {"a scale with a zero", {"text", document, "Letters", "ab", "--measure", "--scale", "0/4"}},
            {"no such family", {"icons", document, "Set.Nope"}},
            {"a font is no family", {"icons", document, "Letters"}},
            {"an unknown option", {"icons", document, "Marks", "--size", "4"}},
            {"too few arguments", {"icons", document}},
        });
}
