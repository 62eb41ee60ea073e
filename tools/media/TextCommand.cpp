/*
 * Runs the text command. TEXT is converted from UTF-8 to the game's text, DOC's sets are read into
 * a graphics manager through SetDocument, and the font is looked up. The text is then measured,
 * and, when an output is asked for, drawn twice with identical settings: once on a black canvas
 * and once on a white one. Unblend compares the two drawings to recover each pixel's colour and
 * coverage for the PNG.
 */
#include "tools/media/TextCommand.h"

#include "media/fonts/Font.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "tools/common/CommandLine.h"
#include "tools/common/TreeTool.h"
#include "tools/media/GameText.h"
#include "tools/media/ImageCanvas.h"
#include "tools/media/MediaFiles.h"
#include "tools/media/SetDocument.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
int Fail(const std::string& message)
{
    return TreeTool::Fail("media", message);
}

int Misuse(const std::string& message)
{
    return CommandLine::Misuse("media", message);
}

// The text drawn on black and on white, as colour and coverage: where both agree the pixel is
// covered whole; the more the white shows through, the less it is covered.
MediaFiles::Image Unblend(const Canvas& onBlack, const Canvas& onWhite)
{
    MediaFiles::Image image;
    image.width = u32(onBlack.Width());
    image.height = u32(onBlack.Height());
    for (i16 y = 0; y < onBlack.Height(); ++y)
        for (i16 x = 0; x < onBlack.Width(); ++x)
        {
            const u16 black = *onBlack.PixelAddress(x, y);
            const u16 white = *onWhite.PixelAddress(x, y);
            // A pixel drawn opaquely looks the same on both backgrounds, so "through" measures how
            // much brighter the green is on white.
            const int through = Color::GreenOf(white) - Color::GreenOf(black);
            // For example, through 126 gives 255 - 126*255/252 = 255 - 127 = 128. A difference of
            // 0 or less means fully covered (255); 252 or more means uncovered (0).
            const int alpha = through <= 0 ? 255 : through >= 252 ? 0 : 255 - through * 255 / 252;
            auto channel = [alpha](u8 value)
            { return u8(alpha == 0 ? 0 : std::min(255, value * 255 / alpha)); };
            image.rgba.insert(image.rgba.end(), {channel(Color::RedOf(black)), channel(Color::GreenOf(black)),
                                                 channel(Color::BlueOf(black)), u8(alpha)});
        }
    return image;
}
} // namespace

// DOC, FONT and TEXT are argv[2] to argv[4], so options start at index 5.
int TextCommand::Run(int argc, char** argv)
{
    if (argc < 5)
        return Misuse("text needs DOC FONT TEXT");
    const std::string document = argv[2];
    const std::string fontName = argv[3];
    std::string text;
    std::string refusal;
    // Text the game cannot represent is refused with the reason left in refusal.
    if (!GameText::FromUtf8(argv[4], text, refusal))
        return Misuse(refusal);
    const char* output = nullptr;
    // A width of 0 means no wrapping; --width must be at least 1.
    long width = 0;
    TextAlignment alignment = taLeft;
    Color color(255, 255, 255);
    Ratio scale;
    bool measure = false;
    for (int i = 5; i < argc; ++i)
    {
        const std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        const std::string word = value ? value : "";
        std::vector<unsigned long> numbers;
        if (option == "--measure")
            measure = true;
        else if (option == "--width" && MediaFiles::ParseNumbers(value, ',', 1, 32767, numbers) &&
                 numbers[0] > 0)
            width = long(numbers[0]), ++i;
        else if (option == "--align" && (word == "left" || word == "right" || word == "center"))
            alignment = word == "left" ? taLeft : word == "right" ? taRight : taCenter, ++i;
        else if (option == "--color" && MediaFiles::ParseNumbers(value, ',', 3, 255, numbers))
            color.Set(u8(numbers[0]), u8(numbers[1]), u8(numbers[2])), ++i;
        else if (option == "--scale" && MediaFiles::ParseNumbers(value, '/', 2, 65535, numbers) &&
                 numbers[0] > 0 && numbers[1] > 0)
            scale = Ratio(u16(numbers[0]), u16(numbers[1])), ++i;
        else if (option.rfind("-", 0) != 0 && !output)
            output = argv[i];
        else if (option.rfind("-", 0) != 0)
            return Misuse("unexpected argument \"" + option + "\"");
        else
            return Misuse("unknown option or bad value: " + option);
    }
    if (!output && !measure)
        return Misuse("text needs OUT.png or --measure");
    if (output && !MediaFiles::EndsWith(output, ".png"))
        return Misuse(std::string(output) + ": the output must be a .png file");

    GraphicsManager manager;
    manager.SetDisplayRatio(scale);
    SetDocument sets;
    std::string error;
    if (!sets.Read(document, manager, error))
        return Fail(error);
    Font* font = manager.FindFont(fontName.c_str());
    if (!font)
        return Fail(fontName + ": no such font in " + document);
    // The glyph check needs the font, so it can only run after the lookup.
    if (!GameText::CheckGlyphs(text, *font, refusal))
        return Misuse(refusal);
    const bool wrap = width > 0;
    const Size size =
        wrap ? MeasureWrappedText(font, text.c_str(), i16(width)) : MeasureText(font, text.c_str());
    if (measure)
        std::printf("%d %d\n", size.width, size.height);
    if (output)
    {
        // When wrapping, the canvas has the given width; otherwise it has the measured width.
        const i16 canvasWidth = wrap ? i16(width) : size.width;
        if (canvasWidth < 1 || size.height < 1)
            return Fail("the text draws nothing");
        // The canvases start as all-zero and all-one 16-bit pixels, black and white, so the only
        // difference between the two drawings is the background.
        ImageCanvas onBlack(canvasWidth, size.height, 0x0000);
        ImageCanvas onWhite(canvasWidth, size.height, 0xFFFF);
        for (Canvas* canvas : {static_cast<Canvas*>(&onBlack), static_cast<Canvas*>(&onWhite)})
        {
            canvas->MakeCurrent();
            canvas->SetTextColor(color);
            // The rectangle has height 0 and the text starts at its top; wrap and alignment work
            // within canvasWidth.
            DrawTextInRect(font, Rect(0, 0, canvasWidth, 0), text.c_str(), alignment, wrap);
        }
        std::vector<u8> encoded;
        if (!MediaFiles::EncodePng(Unblend(onBlack, onWhite), encoded))
            return Fail(std::string("cannot encode ") + output);
        if (!MediaFiles::WriteOutput(output, encoded))
            return Fail(std::string("cannot write ") + output);
    }
    // Flushing confirms that the --measure line reached stdout.
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the size");
}
