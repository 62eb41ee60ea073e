/*
 * Runs the picture command: it reads the options, loads the input bytes into an in-memory file
 * system, and builds the picture reader chosen by the input's extension. The header is loaded
 * first, then the pixels; then the picture's properties are printed, its pixels are written, or
 * both. Without --over each pixel's colour and alpha come from the picture itself. With --over the
 * picture is first drawn onto an ImageCanvas filled with the background colour, and the canvas
 * supplies opaque colours instead. The registry, cache and manager are declared before the
 * picture, so they are destroyed after it.
 */
#include "tools/media/PictureCommand.h"

#include "foundation/cache/ResourceCache.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "media/canvas/Canvas.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/DIBitmap.h"
#include "media/pictures/PortableNG.h"
#include "media/pictures/Targa.h"
#include "tools/common/CommandLine.h"
#include "tools/common/TreeTool.h"
#include "tools/media/ImageCanvas.h"
#include "tools/media/MediaFiles.h"

#include <cstdio>
#include <memory>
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
} // namespace

// argv[1] is the command word and argv[2] is IN, so options start at index 3. An option that takes
// a value consumes the next argument (++i) only when that value parses. A bad value falls through
// to the error branches.
int PictureCommand::Run(int argc, char** argv)
{
    if (argc < 3)
        return Misuse("picture needs IN");
    const std::string input = argv[2];
    const char* output = nullptr;
    bool info = false;
    Ratio scale;
    // -1 means "not given", so an explicit --alpha-entries 0 still counts as given and is refused
    // for non-.bmp inputs below.
    long alphaEntries = -1;
    bool over = false;
    Color background;
    // -1 means "not given"; it is checked against --over below, and 255 is used in its place when
    // drawing.
    long opacity = -1;
    for (int i = 3; i < argc; ++i)
    {
        const std::string option = argv[i];
        // This is the argument after the option, or null when the option is the last argument.
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        std::vector<unsigned long> numbers;
        if (option == "--info")
            info = true;
        else if (option == "--scale" && MediaFiles::ParseNumbers(value, '/', 2, 65535, numbers) &&
                 numbers[0] > 0 && numbers[1] > 0)
            scale = Ratio(u16(numbers[0]), u16(numbers[1])), ++i;
        else if (option == "--alpha-entries" && MediaFiles::ParseNumbers(value, ',', 1, 256, numbers))
            alphaEntries = long(numbers[0]), ++i;
        else if (option == "--over" && MediaFiles::ParseNumbers(value, ',', 3, 255, numbers))
            over = true, background.Set(u8(numbers[0]), u8(numbers[1]), u8(numbers[2])), ++i;
        else if (option == "--opacity" && MediaFiles::ParseNumbers(value, ',', 1, 255, numbers))
            opacity = long(numbers[0]), ++i;
        else if (option.rfind("-", 0) != 0 && !output)
            output = argv[i];
        else if (option.rfind("-", 0) != 0)
            return Misuse("unexpected argument \"" + option + "\"");
        else
            return Misuse("unknown option or bad value: " + option);
    }
    if (!output && !info)
        return Misuse("picture needs OUT.png, OUT.ppm or --info");
    if (opacity >= 0 && !over)
        return Misuse("--opacity needs --over");
    const std::string outputName = output ? output : "";
    if (output && !MediaFiles::EndsWith(outputName, ".png") && !MediaFiles::EndsWith(outputName, ".ppm"))
        return Misuse(outputName + ": the output must be a .png or a .ppm file");
    const bool bmp = MediaFiles::EndsWith(input, ".bmp");
    if (!bmp && !MediaFiles::EndsWith(input, ".png") && !MediaFiles::EndsWith(input, ".tga"))
        return Misuse(input + ": the game reads .bmp, .png and .tga pictures");
    if (alphaEntries >= 0 && !bmp)
        return Misuse("--alpha-entries applies to .bmp pictures only");

    std::vector<u8> bytes;
    if (!MediaFiles::ReadHostFile(input.c_str(), bytes))
        return Fail("cannot read " + input);
    // AddFile takes a u32 length, so larger inputs are stopped here rather than truncated by the
    // cast.
    if (bytes.size() > 0xFFFFFFFFu)
        return Fail(input + ": too large");

    HeapDataBlockRegistry registry;
    ResourceCache cache;
    GraphicsManager manager;
    manager.SetDisplayRatio(scale);
    MemoryFileSystem files;
    // The reader opens the picture through this entry of the memory file system, not through the
    // host path.
    FileEntry* file = files.AddFile("/Picture", bytes.data(), u32(bytes.size()));
    if (!file)
        return Fail("out of memory");
    std::unique_ptr<Bitmap> picture;
    if (bmp)
        picture = std::make_unique<DIBitmap>("Picture", file, u16(alphaEntries > 0 ? alphaEntries : 0));
    else if (MediaFiles::EndsWith(input, ".png"))
        picture = std::make_unique<PortableNG>("Picture", file);
    else
        picture = std::make_unique<Targa>("Picture", file);
    if (!picture->Load())
        return Fail(input + ": not a picture the game reads (its header is refused)");
    // The picture's own Load read only the header. This qualified call runs the CacheableResource
    // version instead of the override, and HasPixels then tells whether the pixels were read.
    picture->CacheableResource::Load();
    if (!picture->HasPixels())
        return Fail(input + ": its pixels cannot be read");

    if (info)
        std::printf("%d %d %u %u %u\n", picture->Width(), picture->Height(), unsigned(picture->PixelFormat()),
                    unsigned(picture->PaletteCount()), unsigned(picture->AlphaEntryCount()));
    if (output)
    {
        MediaFiles::Image image;
        image.width = u32(picture->Width());
        image.height = u32(picture->Height());
        // The buffer holds four bytes per pixel; for example, a 10x20 picture reserves 800 bytes.
        image.rgba.reserve(size_t(image.width) * image.height * 4);
        std::unique_ptr<ImageCanvas> canvas;
        if (over)
        {
            canvas =
                std::make_unique<ImageCanvas>(picture->Width(), picture->Height(), background.ToRGB565());
            canvas->MakeCurrent();
            // A missing --opacity (-1) draws at full opacity, 255.
            canvas->SetOpacity(u8(opacity >= 0 ? opacity : 255));
            picture->Draw(0, 0);
        }
        for (i16 y = 0; y < picture->Height(); ++y)
            for (i16 x = 0; x < picture->Width(); ++x)
            {
                // Canvas pixels carry no alpha, so they are written as fully opaque; otherwise the
                // picture's own colour and alpha are used.
                const Color color = canvas ? canvas->GetPixel(x, y) : picture->GetColor(x, y);
                const u8 alpha = canvas ? 255 : picture->Alpha(x, y);
                image.rgba.insert(image.rgba.end(), {color.Red(), color.Green(), color.Blue(), alpha});
            }
        std::vector<u8> encoded;
        if (MediaFiles::EndsWith(outputName, ".ppm"))
            encoded = MediaFiles::EncodePpm(image);
        else if (!MediaFiles::EncodePng(image, encoded))
            return Fail("cannot encode " + outputName);
        if (!MediaFiles::WriteOutput(output, encoded))
            return Fail("cannot write " + outputName);
    }
    // Flushing confirms that the --info line reached stdout; a failed flush turns an otherwise
    // successful run into a failure.
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the information");
}
