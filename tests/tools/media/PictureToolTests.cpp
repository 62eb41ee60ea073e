/*
 * Runs the media tool's picture command on PNG, BMP and TGA fixtures. It checks what --info
 * prints, the pixels of written PNG and PPM files, drawing over a solid colour, and the refusals.
 * RunPicture prepends the command word. Packed turns an expected colour into what survives the
 * packed u16 colour form, so expectations carry the same rounding as the output. Every refusal
 * must be one line starting with "media: " and must leave no new file in the scratch folder.
 */
#include "foundation/Types.h"
#include "media/color/Color.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"
#include "tests/media/support/PictureFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Pictures are read from the same fixture folder the sound tests use.
const std::string Fixtures = std::string(MARCHFEUD_SOUND_FIXTURES);

ToolOutcome RunPicture(const TempFolder& scratch, const std::vector<std::string>& arguments)
{
    std::vector<std::string> all = {"picture"};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunTool(MARCHFEUD_MEDIA_TOOL, scratch, all);
}

std::vector<int> Packed(int red, int green, int blue, int alpha)
{
    // Packs the three channels into the u16 form and reads them back, so a channel may return
    // changed by the packing. Alpha is passed through untouched.
    const Color color(Color::Pack(u8(red), u8(green), u8(blue)));
    return {color.Red(), color.Green(), color.Blue(), alpha};
}
} // namespace

TEST(PictureToolTest, InfoDescribesThePictureAsLoaded)
{
    TempFolder temp;
    struct Case
    {
        std::vector<std::string> arguments;
        const char* expected;
    };
    // Width and height lead each line. The last field follows --alpha-entries: asking for 9 on
    // Transparent.bmp prints 4, the value of the fourth field. Scaled sizes are as the tool
    // reports them: Rgba.png's 4 x 3 at 50/100 prints 2 x 2, and Rgba.tga's 3 x 2 at 3/1 prints 9
    // x 6.
    const Case cases[] = {
        {{Fixtures + "/Palette4.png", "--info"}, "5 3 0 6 2\n"},
        {{Fixtures + "/Transparent.bmp", "--info"}, "5 3 0 4 0\n"},
        {{Fixtures + "/Transparent.bmp", "--info", "--alpha-entries", "1"}, "5 3 0 4 1\n"},
        {{Fixtures + "/Transparent.bmp", "--alpha-entries", "9", "--info"}, "5 3 0 4 4\n"},
        {{Fixtures + "/Rgb.png", "--info"}, "4 3 4 0 0\n"},
        {{Fixtures + "/Rgba.png", "--info", "--scale", "50/100"}, "2 2 5 0 0\n"},
        {{Fixtures + "/Rgba.tga", "--info", "--scale", "3/1"}, "9 6 5 0 0\n"},
    };
    for (const Case& c : cases)
    {
        ToolOutcome outcome = RunPicture(temp, c.arguments);
        EXPECT_EQ(outcome.exitCode, 0) << outcome.error;
        EXPECT_EQ(outcome.out, c.expected) << c.arguments[0];
    }
}

TEST(PictureToolTest, WritesEveryPixelAsTheGameReadsIt)
{
    TempFolder temp;
    // The output may follow the options.
    ToolOutcome scaled = RunPicture(temp, {Fixtures + "/Rgba.png", "--scale", "1/2", temp / "half.png"});
    EXPECT_EQ(scaled.exitCode, 0) << scaled.error;
    EXPECT_TRUE(std::filesystem::exists(temp / "half.png"));
    ToolOutcome outcome =
        RunPicture(temp, {Fixtures + "/Transparent.bmp", temp / "bmp.png", "--alpha-entries", "1"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.error;
    EXPECT_EQ(outcome.out, "");
    DecodedPng bmp = ReadPngFile(temp / "bmp.png");
    ASSERT_EQ(bmp.width, 5u);
    // With one alpha entry, palette entry 0 is written with alpha 0 while the others are opaque.
    // The BMP's colours are compared through Packed, while Rgba.png's below must come back
    // exactly.
    EXPECT_EQ(bmp.At(0, 0), Packed(255, 0, 255, 0)) << "entry 0 transparent";
    EXPECT_EQ(bmp.At(1, 0), Packed(255, 0, 0, 255));
    EXPECT_EQ(bmp.At(4, 1), Packed(0, 0, 255, 255));

    ASSERT_EQ(RunPicture(temp, {Fixtures + "/Rgba.png", temp / "rgba.png"}).exitCode, 0);
    DecodedPng rgba = ReadPngFile(temp / "rgba.png");
    ASSERT_EQ(rgba.height, 3u);
    for (u32 y = 0; y < 3; ++y)
        for (u32 x = 0; x < 4; ++x)
            EXPECT_EQ(rgba.At(x, y), (std::vector<int>{int(x) * 80, int(y) * 120, 40, int(x + 4 * y) * 20}));

    // PPM: the colours without alpha.
    ASSERT_EQ(RunPicture(temp, {Fixtures + "/Rgba.tga", temp / "tga.ppm"}).exitCode, 0);
    const std::string ppm = TempFolder::Read(temp / "tga.ppm");
    const std::string header = "P6\n3 2\n255\n";
    // P6 stores three bytes per pixel and no alpha, so 3 x 2 pixels give 18 bytes after the
    // header.
    ASSERT_EQ(ppm.size(), header.size() + 3 * 2 * 3);
    EXPECT_EQ(ppm.substr(0, header.size()), header);
    // Byte 3 after the header is the second pixel's red, and byte 5 is its blue.
    EXPECT_EQ(u8(ppm[header.size() + 3]), 11) << "the second pixel's red";
    EXPECT_EQ(u8(ppm[header.size() + 5]), 31);
}

TEST(PictureToolTest, DrawsOverAColourAtAnOpacity)
{
    TempFolder temp;
    ToolOutcome outcome = RunPicture(
        temp, {Fixtures + "/Rgba.png", temp / "over.png", "--over", "0,0,255", "--opacity", "128"});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.error;
    DecodedPng over = ReadPngFile(temp / "over.png");
    ASSERT_EQ(over.width, 4u);
    for (u32 y = 0; y < 3; ++y)
        for (u32 x = 0; x < 4; ++x)
        {
            // The canvas's blend: alpha x opacity >> 8 (255 becomes the opacity), over blue.
            u8 alpha = u8((x + 4 * y) * 20);
            alpha = alpha == 255 ? 128 : u8(alpha * 128 >> 8);
            // The expected pixel starts as the packed blue background, and the source colour is
            // blended into it at that alpha. The written pixel must then be fully opaque.
            u16 pixel = Color::Pack(0, 0, 255);
            Color::BlendRGB565(pixel, Color::Pack(u8(x * 80), u8(y * 120), 40), alpha);
            const Color color(pixel);
            EXPECT_EQ(over.At(x, y), (std::vector<int>{color.Red(), color.Green(), color.Blue(), 255}))
                << x << "," << y;
        }
}

TEST(PictureToolTest, RefusesWithOneLineAndWritesNothing)
{
    TempFolder temp;
    temp.Write("garbage.png", "not a picture at all");
    const std::string rgba = TempFolder::Read(Fixtures + "/Rgba.png");
    temp.Write("cut.png", rgba.substr(0, 50));
    temp.Write("Picture.gif", "GIF89a");
    const std::string out = temp / "out.png";
    // The cases, in order: no arguments; no output; a missing input; a GIF; bytes of no format; a
    // PNG cut to 50 bytes; a JPEG output; an output in a missing folder; scales with a zero,
    // without a slash, too large or without a value; --alpha-entries on Rgba.png, and a negative
    // count; colours of two values or past 255; an opacity of 5; an unknown option; a second
    // output; and a 1/100 scale of the 4 x 3 picture.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {Fixtures + "/Rgba.png"},
        {temp / "missing.png", out},
        {temp / "Picture.gif", out},
        {temp / "garbage.png", out},
        {temp / "cut.png", out},
        {Fixtures + "/Rgba.png", temp / "out.jpg"},
        {Fixtures + "/Rgba.png", temp / "no/such/folder/out.png"},
        {Fixtures + "/Rgba.png", out, "--scale", "0/100"},
        {Fixtures + "/Rgba.png", out, "--scale", "100/0"},
        {Fixtures + "/Rgba.png", out, "--scale", "3"},
        {Fixtures + "/Rgba.png", out, "--scale", "70000/100"},
        {Fixtures + "/Rgba.png", out, "--scale"},
        {Fixtures + "/Rgba.png", out, "--alpha-entries", "1"},
        {Fixtures + "/Transparent.bmp", out, "--alpha-entries", "-1"},
        {Fixtures + "/Rgba.png", out, "--over", "1,2"},
        {Fixtures + "/Rgba.png", out, "--over", "1,2,256"},
        {Fixtures + "/Rgba.png", out, "--opacity", "5"},
        {Fixtures + "/Rgba.png", out, "--shiny"},
        {Fixtures + "/Rgba.png", out, temp / "second.png"},
        {Fixtures + "/Rgba.png", temp / "shrunk.png", "--scale", "1/100"},
    };
    for (const std::vector<std::string>& arguments : cases)
    {
        ToolOutcome outcome = RunPicture(temp, arguments);
        // Each failure is labelled by its last argument, or by "(none)" for the empty command
        // line.
        const std::string described = arguments.empty() ? "(none)" : arguments.back();
        EXPECT_NE(outcome.exitCode, 0) << described;
        EXPECT_TRUE(IsOneLine(outcome.error)) << described << ": " << outcome.error;
        // rfind from position 0 can only match at the start, so this checks the message's prefix.
        EXPECT_EQ(outcome.error.rfind("media: ", 0), 0u) << outcome.error;
    }
    // Nothing was left behind: no output, no temporary file.
    for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
    {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "garbage.png" || name == "cut.png" || name == "Picture.gif") << name;
    }
}
