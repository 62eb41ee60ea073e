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
#include "platform/host/files/HostFile.h"
#include "tools/common/TreeTool.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const char* Usage =
    "usage: media picture IN [OUT.png|OUT.ppm] [--info] [--scale N/D] [--alpha-entries N] [--over R,G,B "
    "[--opacity N]]";

int Fail(const std::string& message)
{
    return TreeTool::Fail("media", message);
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whole decimal numbers from 0 to the limit, separated by the separator; nothing else.
bool ParseNumbers(const char* text, char separator, size_t count, unsigned long limit,
                  std::vector<unsigned long>& out)
{
    out.clear();
    std::string rest = text ? text : "";
    while (out.size() < count)
    {
        const size_t end = out.size() + 1 < count ? rest.find(separator) : rest.size();
        if (end == std::string::npos)
            return false;
        unsigned long value = 0;
        if (!TreeTool::ParseU32(rest.substr(0, end).c_str(), value) || value > limit)
            return false;
        out.push_back(value);
        rest = end < rest.size() ? rest.substr(end + 1) : "";
    }
    return rest.empty();
}

// A canvas over pixels of its own.
class ImageCanvas : public Canvas
{
public:
    ImageCanvas(i16 width, i16 height, u16 fill) : pixels(size_t(width) * size_t(height), fill)
    {
        SetSurface(pixels.data(), width, Size(width, height));
    }

private:
    std::vector<u16> pixels;
};

struct Image
{
    u32 width = 0;
    u32 height = 0;
    std::vector<u8> rgba;
};

void AppendBytes(png_structp png, png_bytep data, size_t length)
{
    auto* out = static_cast<std::vector<u8>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void Flush(png_structp) {}

bool EncodePng(const Image& image, std::vector<u8>& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info)
    {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    std::vector<png_bytep> rows(image.height);
    for (u32 y = 0; y < image.height; ++y)
        rows[y] = const_cast<png_bytep>(image.rgba.data() + size_t(y) * image.width * 4);
    if (setjmp(png_jmpbuf(png)))
    {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &out, AppendBytes, Flush);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

std::vector<u8> EncodePpm(const Image& image)
{
    const std::string header =
        "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
    std::vector<u8> out(header.begin(), header.end());
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        out.insert(out.end(), {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
    return out;
}

bool WriteOutput(const char* path, const std::vector<u8>& bytes)
{
    std::string temporary;
    const int descriptor = TreeTool::CreateTemporary(path, temporary);
    if (descriptor < 0)
        return false;
    size_t done = 0;
    while (done < bytes.size())
    {
        const ssize_t wrote = write(descriptor, bytes.data() + done, bytes.size() - done);
        if (wrote <= 0)
        {
            TreeTool::Discard(descriptor, temporary);
            return false;
        }
        done += size_t(wrote);
    }
    return TreeTool::Commit(descriptor, temporary, path);
}

bool ReadHostFile(const char* path, std::vector<u8>& bytes)
{
    HostFile* in = HostFile::Open(path, HostFile::Mode::Read, false);
    if (!in)
        return false;
    bytes.resize(in->Size());
    const bool read = bytes.empty() || in->Read(bytes.data(), u32(bytes.size())) == bytes.size();
    delete in;
    return read;
}
} // namespace

int PictureCommand::Run(int argc, char** argv)
{
    if (argc < 3)
        return Fail(Usage);
    const std::string input = argv[2];
    const char* output = nullptr;
    bool info = false;
    Ratio scale;
    long alphaEntries = -1;
    bool over = false;
    Color background;
    long opacity = -1;
    for (int i = 3; i < argc; ++i)
    {
        const std::string option = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        std::vector<unsigned long> numbers;
        if (option == "--info")
            info = true;
        else if (option == "--scale" && ParseNumbers(value, '/', 2, 65535, numbers) && numbers[0] > 0 &&
                 numbers[1] > 0)
            scale = Ratio(u16(numbers[0]), u16(numbers[1])), ++i;
        else if (option == "--alpha-entries" && ParseNumbers(value, ',', 1, 256, numbers))
            alphaEntries = long(numbers[0]), ++i;
        else if (option == "--over" && ParseNumbers(value, ',', 3, 255, numbers))
            over = true, background.Set(u8(numbers[0]), u8(numbers[1]), u8(numbers[2])), ++i;
        else if (option == "--opacity" && ParseNumbers(value, ',', 1, 255, numbers))
            opacity = long(numbers[0]), ++i;
        else if (option.rfind("--", 0) != 0 && !output && i == 3)
            output = argv[i];
        else
            return Fail("bad option " + option + " (" + Usage + ")");
    }
    if (!output && !info)
        return Fail(Usage);
    if (opacity >= 0 && !over)
        return Fail("--opacity needs --over");
    const std::string outputName = output ? output : "";
    if (output && !EndsWith(outputName, ".png") && !EndsWith(outputName, ".ppm"))
        return Fail(outputName + ": the output must be a .png or a .ppm file");
    const bool bmp = EndsWith(input, ".bmp");
    if (!bmp && !EndsWith(input, ".png") && !EndsWith(input, ".tga"))
        return Fail(input + ": the game reads .bmp, .png and .tga pictures");
    if (alphaEntries >= 0 && !bmp)
        return Fail("--alpha-entries applies to .bmp pictures only");

    std::vector<u8> bytes;
    if (!ReadHostFile(input.c_str(), bytes))
        return Fail("cannot read " + input);
    if (bytes.size() > 0xFFFFFFFFu)
        return Fail(input + ": too large");

    HeapDataBlockRegistry registry;
    ResourceCache cache;
    GraphicsManager manager;
    manager.SetDisplayRatio(scale);
    MemoryFileSystem files;
    FileEntry* file = files.AddFile("/Picture", bytes.data(), u32(bytes.size()));
    if (!file)
        return Fail("out of memory");
    std::unique_ptr<Bitmap> picture;
    if (bmp)
        picture = std::make_unique<DIBitmap>("Picture", file, u16(alphaEntries > 0 ? alphaEntries : 0));
    else if (EndsWith(input, ".png"))
        picture = std::make_unique<PortableNG>("Picture", file);
    else
        picture = std::make_unique<Targa>("Picture", file);
    if (!picture->Load())
        return Fail(input + ": not a picture the game reads (its header is refused)");
    picture->CacheableResource::Load();
    if (!picture->HasPixels())
        return Fail(input + ": its pixels cannot be read");

    if (info)
        std::printf("%d %d %u %u %u\n", picture->Width(), picture->Height(), unsigned(picture->PixelFormat()),
                    unsigned(picture->PaletteCount()), unsigned(picture->AlphaEntryCount()));
    if (output)
    {
        Image image;
        image.width = u32(picture->Width());
        image.height = u32(picture->Height());
        image.rgba.reserve(size_t(image.width) * image.height * 4);
        std::unique_ptr<ImageCanvas> canvas;
        if (over)
        {
            canvas =
                std::make_unique<ImageCanvas>(picture->Width(), picture->Height(), background.ToRGB565());
            canvas->MakeCurrent();
            canvas->SetOpacity(u8(opacity >= 0 ? opacity : 255));
            picture->Draw(0, 0);
        }
        for (i16 y = 0; y < picture->Height(); ++y)
            for (i16 x = 0; x < picture->Width(); ++x)
            {
                const Color color = canvas ? canvas->GetPixel(x, y) : picture->GetColor(x, y);
                const u8 alpha = canvas ? 255 : picture->Alpha(x, y);
                image.rgba.insert(image.rgba.end(), {color.Red(), color.Green(), color.Blue(), alpha});
            }
        std::vector<u8> encoded;
        if (EndsWith(outputName, ".ppm"))
            encoded = EncodePpm(image);
        else if (!EncodePng(image, encoded))
            return Fail("cannot encode " + outputName);
        if (!WriteOutput(output, encoded))
            return Fail("cannot write " + outputName);
    }
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the information");
}
