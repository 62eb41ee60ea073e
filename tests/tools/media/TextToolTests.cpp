/*
 * Runs the media tool's text and icons commands against a graphics document that the fixture
 * writes into a scratch folder. It checks measured sizes, drawn PNG pixels, printed icon cells and
 * refusals. TextToolTest's SetUp builds the font and icon bitmaps and the document that names
 * them. Text prefixes every call with the text command and that document, while icons calls go
 * through RunText directly. The last tests cover UTF-8 input taken as the game's Latin-1 codes,
 * and pictures found from an archive built with the WAD tool.
 */
#include "foundation/Types.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"
#include "tests/media/support/PictureFiles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
ToolOutcome RunText(const TempFolder& scratch, const std::vector<std::string>& arguments)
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
        // There are four rows, each opened by a separator. For every code the loop appends that
        // glyph's ink columns and a closing separator, so all rows stay the same length.
        std::vector<std::string> strip(4, "|");
        for (int code = 0; code < 128; ++code)
            for (std::string& row : strip)
                row += std::string(size_t(code % 3 + 1), '#') + "|";
        Write("Fonts/Strip.png", TextPng(strip, false));
        // "Latin" has a glyph for every code of the game's 8-bit text, "Letters" only below 128.
        for (int code = 128; code < 256; ++code)
            for (std::string& row : strip)
                row += std::string(size_t(code % 3 + 1), '#') + "|";
        Write("Fonts/Latin.png", TextPng(strip, false));
        // This is an 8 x 4 bitmap of full ink for the Marks family's cells.
        Write("Fonts/Marks.png", TextPng(std::vector<std::string>(4, "########"), false));
        // Null takes the second 4-unit cell without a name, and B(2, 3) gives its cell a size of 2
        // by 3.
        temp.Write("Graphics.dat", R"(Set("Fonts")
{
    Letters: CrownFont { Bitmap: PortableNG("Strip.png"); Tracking(1); }
    Latin: CrownFont { Bitmap: PortableNG("Latin.png"); Tracking(1); }
    Marks: IconFamily(ipHorizontal, 4) { .Bitmap: PortableNG("Marks.png"); A; Null; B(2, 3); }
})");
    }

    void Write(const std::string& name, const std::vector<u8>& bytes)
    {
        // The bytes are copied unchanged into a string for TempFolder::Write.
        temp.Write(name, std::string(bytes.begin(), bytes.end()));
    }

    ToolOutcome Text(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> all = {"text", temp / "Graphics.dat"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        return RunText(temp, all);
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
    // A newline adds another row of 4. With --width 16, "ab ab" fills 6 + 3 + 1 + 6 = 16, so the
    // third word wraps to a second row. The leading "#FF0000" adds no width, and at half scale the
    // result prints as 4 x 2.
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
    // Red 255 comes back as 248 after the colour's packing. Columns 0-1 are a, 2-4 the space, 5
    // the tracking and 6-8 b.
    EXPECT_EQ(image.At(0, 0), (std::vector<int>{248, 0, 0, 255}));
    EXPECT_EQ(image.At(1, 3), (std::vector<int>{248, 0, 0, 255}));
    EXPECT_EQ(image.At(2, 0)[3], 0) << "the space";
    EXPECT_EQ(image.At(5, 0)[3], 0) << "the tracking";
    EXPECT_EQ(image.At(7, 2), (std::vector<int>{248, 0, 0, 255}));

    // Aligned within the width: "ab" (6) at the right of 20.
    ASSERT_EQ(Text({"Letters", "ab", temp / "Right.png", "--width", "20", "--align", "right"}).exitCode, 0);
    DecodedPng right = ReadPngFile(temp / "Right.png");
    ASSERT_EQ(right.width, 20u);
    // "ab" is 6 wide, so right-aligned in 20 it covers columns 14 to 19. The default colour is
    // drawn as 248, 252, 248.
    EXPECT_EQ(right.At(13, 0)[3], 0);
    EXPECT_EQ(right.At(14, 0), (std::vector<int>{248, 252, 248, 255}));
    EXPECT_EQ(right.At(19, 3)[3], 255);
}

TEST_F(TextToolTest, IconsPrintTheCellsAsCut)
{
    ToolOutcome icons = RunText(temp, {"icons", temp / "Graphics.dat", "Set.Marks"});
    ASSERT_EQ(icons.exitCode, 0) << icons.error;
    // Each line gives name, x, y, width and height. A is cell 0, Null takes the cell at 4, and B
    // sits at 8 with its own 2 x 3 size.
    EXPECT_EQ(icons.out, "A 0 0 4 4\nB 8 0 2 3\n");
    ToolOutcome halved = RunText(
        temp, {"icons", temp / "Graphics.dat", "Marks", "--scale", "50/100", "--icon-scale", "100/100"});
    ASSERT_EQ(halved.exitCode, 0) << halved.error;
    EXPECT_EQ(halved.out, "A 0 0 2 2\nB 4 0 1 2\n");
    ToolOutcome design = RunText(temp, {"icons", temp / "Graphics.dat", "Marks", "--icon-scale", "50/100"});
    ASSERT_EQ(design.exitCode, 0) << design.error;
    EXPECT_EQ(design.out, "A 0 0 2 4\nB 4 0 1 2\n") << "the bitmap is 16 x 8 design units, a row as high";
}

TEST_F(TextToolTest, RefusesWhatItCannotDo)
{
    // Each label states why its command line must be refused.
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

// The text argument is UTF-8, drawn as the game's Latin-1 text: "\u00e9" is the one code 233 (3 wide),
// not its two UTF-8 bytes (195 and 169: 1 + 1 + 2 wide). What the game's text cannot hold, or the
// font cannot draw, is refused as a wrong command line in one line naming the character, and
// bytes that are no UTF-8 are never echoed.
TEST_F(TextToolTest, TheTextIsUtf8AsTheGamesLatin1Text)
{
    struct Case
    {
        const char* font;
        const char* text;
        int exitCode;
        const char* expected; // the size printed, or a part of the refusal
    };
    // é is code 233, which is 3 wide. "aéÿ" measures 2 + 1 + 3 + 1 + 1 = 8, since ÿ is 255 and 1
    // wide. A tab measures 9, the same as "a b". The refusals are: € and the emoji lie beyond
    // U+00FF; Letters has glyphs only below 128; U+0001 is a control character. The last four are
    // a truncated two-byte sequence, an overlong encoding, an encoded surrogate, and raw Latin-1
    // bytes between plain letters.
    const Case cases[] = {
        {"Latin", "\u00e9", 0, "3 4\n"},
        {"Latin", "a\u00e9\u00ff", 0, "8 4\n"},
        {"Latin", "a\tb", 0, "9 4\n"},
        {"Latin", "\u20ac", 2, "U+20AC (\u20ac), beyond the game's Latin-1 characters"},
        {"Latin", "\xf0\x9f\x98\x80", 2, "U+1F600"},
        {"Letters", "\u00e9", 2, "the font Letters has no glyph for U+00E9 (\u00e9)"},
        {"Latin", "a\x01", 2, "the control character U+0001"},
        {"Latin", "a\xc3", 2, "the text is not UTF-8"},
        {"Latin", "\xc0\x80", 2, "the text is not UTF-8"},
        {"Latin", "\xed\xa0\x80", 2, "the text is not UTF-8"},
        {"Latin", "\xe9t\xe9", 2, "the text is not UTF-8"},
    };
    for (const Case& c : cases)
    {
        // SCOPED_TRACE labels every failure inside the loop with the case's text.
        SCOPED_TRACE(c.text);
        const ToolOutcome outcome = Text({c.font, c.text, "--measure"});
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.error;
        // A success prints only the size. A refusal prints nothing to standard output and one line
        // containing the expected fragment.
        if (c.exitCode == 0)
        {
            EXPECT_EQ(outcome.out, c.expected);
            continue;
        }
        EXPECT_EQ(outcome.out, "");
        EXPECT_TRUE(IsOneLine(outcome.error)) << outcome.error;
        EXPECT_NE(outcome.error.find(c.expected), std::string::npos) << outcome.error;
        // For input that is not UTF-8, every byte of the message must be below 0x80, so no raw
        // input byte is copied into it.
        if (std::string(c.expected) == "the text is not UTF-8")
        {
            for (const char byte : outcome.error)
                EXPECT_LT(u8(byte), 0x80u) << "no raw byte echoed: " << outcome.error;
        }
    }
}

// The sets' files are found as the game finds them: from the folder above a "Data" folder (the
// archive's root, or a world's folder), and a built archive is read in place.
TEST_F(TextToolTest, FindsThePicturesFromTheArchivesRoot)
{
    // packed lays out an archive's root: Data/Graphics.dat with Fonts beside Data, and a world
    // Moor with its own Data and Pictures folders.
    TempFolder packed;
    packed.Write("Data/Graphics.dat", TempFolder::Read(temp / "Graphics.dat"));
    packed.Write("Fonts/Strip.png", TempFolder::Read(temp / "Fonts/Strip.png"));
    packed.Write("Fonts/Marks.png", TempFolder::Read(temp / "Fonts/Marks.png"));
    packed.Write("Worlds/Moor/Data/Graphics.dat", "Moor(\"Pictures\") { Signs: IconFamily(ipHorizontal, 2) "
                                                  "{ .Bitmap: PortableNG(\"Marks.png\"); Post; } }\n");
    packed.Write("Worlds/Moor/Pictures/Marks.png", TempFolder::Read(temp / "Fonts/Marks.png"));
    const std::string archive = temp / "Packed.wad";
    // The WAD tool packs that root into Packed.wad, and the later loops read the archive directly.
    ASSERT_EQ(RunTool(MARCHFEUD_WAD_TOOL, temp, {"pack", archive, packed.Path()}).exitCode, 0);

    // Both the loose document and the archive must give the same measurement and cells as the
    // scratch document did.
    for (const std::string& document : {packed / "Data/Graphics.dat", archive})
    {
        SCOPED_TRACE(document);
        const ToolOutcome measured = RunText(temp, {"text", document, "Letters", "ab", "--measure"});
        EXPECT_EQ(measured.exitCode, 0) << measured.error;
        EXPECT_EQ(measured.out, "6 4\n");
        const ToolOutcome icons = RunText(temp, {"icons", document, "Set.Marks"});
        EXPECT_EQ(icons.exitCode, 0) << icons.error;
        EXPECT_EQ(icons.out, "A 0 0 4 4\nB 8 0 2 3\n");
    }
    // A world's sets, from the world's folder, in the archive and where the document lies.
    for (const std::string& document : {packed / "Worlds/Moor/Data/Graphics.dat", archive})
    {
        SCOPED_TRACE(document);
        // Moor's Signs family, 2-unit cells cut from the 8 x 4 Marks.png, has the single cell
        // Post.
        const ToolOutcome icons = RunText(temp, {"icons", document, "Moor.Signs"});
        EXPECT_EQ(icons.exitCode, 0) << icons.error;
        EXPECT_EQ(icons.out, "Post 0 0 2 4\n");
    }

    // Empty.wad holds only an unrelated document and no picture sets. Broken.wad is a short text
    // rather than an archive, and None.wad does not exist.
    temp.Write("Empty/Data/Other.dat", "A { B; }\n");
    const std::string empty = temp / "Empty.wad";
    ASSERT_EQ(RunTool(MARCHFEUD_WAD_TOOL, temp, {"pack", empty, temp / "Empty"}).exitCode, 0);
    temp.Write("Broken.wad", "LumWAD but no archive");
    ExpectRefusals(MARCHFEUD_MEDIA_TOOL, temp,
                   {
                       {"an archive without picture sets", {"text", empty, "Letters", "ab", "--measure"}},
                       {"no archive", {"icons", temp / "Broken.wad", "Set.Marks"}},
                       {"no such archive", {"icons", temp / "None.wad", "Set.Marks"}},
                   });
}
