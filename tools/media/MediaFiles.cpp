/*
 * Helpers the media commands share. They split option text into bounded numbers and encode an RGBA
 * Image either as PNG through libpng or as binary PPM. They also move whole files between the host
 * and byte vectors. EncodePng builds the file in memory through AppendBytes, so nothing reaches
 * the disk until WriteOutput is given the bytes.
 */
#include "tools/media/MediaFiles.h"

#include "platform/host/files/HostFile.h"
#include "platform/host/files/HostFileSystem.h"
#include "tools/common/TreeTool.h"

#include <png.h>

#include <unistd.h>

namespace
{
void AppendBytes(png_structp png, png_bytep data, size_t length)
{
    // libpng hands back the vector passed to png_set_write_fn, and each piece of encoded output is
    // appended to it.
    auto* out = static_cast<std::vector<u8>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Output goes to memory, so there is nothing to flush.
void Flush(png_structp) {}
} // namespace

bool MediaFiles::EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool MediaFiles::ParseNumbers(const char* text, char separator, size_t count, unsigned long limit,
                              std::vector<unsigned long>& out)
{
    out.clear();
    std::string rest = text ? text : "";
    while (out.size() < count)
    {
        // Every number but the last ends at the next separator, and the last takes all the text
        // that is left. With count 2 and '/', "3/4" gives 3 then 4, while "3" fails because the
        // first number finds no separator.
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

bool MediaFiles::EncodePng(const Image& image, std::vector<u8>& out)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info)
    {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Each row pointer aims into the packed buffer at 4 bytes per pixel, so a 3-pixel-wide image
    // has rows 12 bytes apart. libpng only reads through these pointers while writing, which is
    // why the const_cast is needed.
    std::vector<png_bytep> rows(image.height);
    for (u32 y = 0; y < image.height; ++y)
        rows[y] = const_cast<png_bytep>(image.rgba.data() + size_t(y) * image.width * 4);
    // libpng reports errors by jumping back here. The structures are freed, and out may already
    // hold part of the stream.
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

std::vector<u8> MediaFiles::EncodePpm(const Image& image)
{
    const std::string header =
        "P6\n" + std::to_string(image.width) + " " + std::to_string(image.height) + "\n255\n";
    std::vector<u8> out(header.begin(), header.end());
    // PPM has no alpha, so the fourth byte of every pixel is dropped.
    for (size_t i = 0; i < image.rgba.size(); i += 4)
        out.insert(out.end(), {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]});
    return out;
}

bool MediaFiles::WriteOutput(const char* path, const std::vector<u8>& bytes)
{
    // WriteWhole takes a 32-bit size, so larger output is refused before the cast could wrap.
    return bytes.size() <= 0xFFFFFFFFu && HostFileSystem::WriteWhole(path, bytes.data(), u32(bytes.size()));
}

bool MediaFiles::ReadHostFile(const char* path, std::vector<u8>& bytes)
{
    HostFile* in = HostFile::Open(path, HostFile::Mode::Read, false);
    if (!in)
        return false;
    bytes.resize(in->Size());
    // An empty file counts as read without calling Read; otherwise every byte must arrive.
    const bool read = bytes.empty() || in->Read(bytes.data(), u32(bytes.size())) == bytes.size();
    delete in;
    return read;
}
