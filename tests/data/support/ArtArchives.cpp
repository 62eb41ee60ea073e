/*
 * Finds the packed archives, mounts them into one union file system, parses the "*.dat" documents
 * below a folder and resolves the picture sets their records describe into decoded pictures. The
 * constructor reads each archive whole into memory and adds it to the union. Documents keeps every
 * parsed document alive in the object, and Records picks the top-level records of a type from
 * them. ReadSets and ReadSet walk a record's entries, find each picture's file in its set's folder
 * and decode it through DecodePicture, which sends PNG and BMP bytes to their own decoders.
 * Failures are kept as problem texts, and the walk goes on.
 */
#include "tests/data/support/ArtArchives.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/MemoryStream.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

std::filesystem::path ArchiveFolder()
{
    return MARCHFEUD_ARCHIVE_FOLDER;
}

std::vector<std::filesystem::path> ArchivesIn(const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> archives;
    // The error_code overloads keep a missing or unreadable folder from throwing; such a folder
    // yields an empty list.
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        return archives;
    for (const auto& item : std::filesystem::directory_iterator(folder, error))
        if (item.is_regular_file() && item.path().extension() == ".wad")
            archives.push_back(item.path());
    // Sorting gives name order, so the archives mount in that order when the list is passed to
    // ArtArchives.
    std::sort(archives.begin(), archives.end());
    return archives;
}

std::vector<uint8_t> ReadEntry(const FileEntry* file)
{
    std::vector<uint8_t> bytes;
    // A null entry or a failed open gives an empty vector.
    InStream* stream = file ? file->OpenRead() : nullptr;
    if (!stream)
        return bytes;
    // The buffer takes the stream's reported size and is then trimmed to what Read returned, so a
    // short read leaves no trailing zeros; a zero size skips the read.
    bytes.resize(stream->Size());
    u32 got = bytes.empty() ? 0 : stream->Read(bytes.data(), static_cast<u32>(bytes.size()));
    bytes.resize(got);
    // The opened stream belongs to this function and is deleted here.
    delete stream;
    return bytes;
}

namespace
{

// Reads width bytes at offset at as a little-endian number, starting from the highest byte: bytes
// 0x34, 0x12 with width 2 give 0x1234. The caller keeps at + width within the vector.
u32 Little(const std::vector<uint8_t>& b, size_t at, int width)
{
    u32 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = value << 8 | b[at + static_cast<size_t>(i)];
    return value;
}

DecodedPicture DecodePng(const std::vector<uint8_t>& bytes)
{
    DecodedPicture out;
    static const uint8_t signature[8] = {137, 'P', 'N', 'G', 13, 10, 26, 10};
    // The 33 bytes cover the signature, the first chunk's length and type, its 13 data bytes and
    // its CRC (8 + 4 + 4 + 13 + 4); that first chunk must be IHDR.
    if (bytes.size() < 33 || std::memcmp(bytes.data(), signature, 8) != 0 ||
        std::memcmp(&bytes[12], "IHDR", 4) != 0)
    {
        out.problem = "not a PNG file";
        return out;
    }
    // Byte 24 is IHDR's bit depth and byte 25 its colour type.
    int depth = bytes[24];
    out.colourType = bytes[25];
    // The game's reader takes palette (depth 1 to 8), RGB and RGBA pictures of 8 bits.
    bool palette = out.colourType == 3 && depth <= 8;
    bool direct = (out.colourType == 2 || out.colourType == 6) && depth == 8;
    // Any other type or depth, such as 16-bit RGB, is reported as a problem.
    if (!palette && !direct)
    {
        out.problem = "PNG colour type " + std::to_string(out.colourType) + " of depth " +
                      std::to_string(depth) + " is no form the game reads";
        return out;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
    {
        out.problem = "libpng refuses it";
        return out;
    }
    // The format libpng reports here is the file's own, so hasAlpha is taken before the format is
    // replaced.
    out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // Asking for RGBA makes libpng convert palette and RGB pictures to four 8-bit channels, and
    // PNG_IMAGE_SIZE then gives width * height * 4 bytes.
    image.format = PNG_FORMAT_RGBA;
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 packs the rows one after another, top row first.
    if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr))
    {
        out.problem = "libpng cannot decode it";
        return out;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.read = true;
    return out;
}

// An uncompressed 8-bit bottom-up BMP whose rows follow the palette, as the game's reader takes it.
DecodedPicture DecodeBmp(const std::vector<uint8_t>& bytes)
{
    DecodedPicture out;
    out.colourType = 3;
    if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M')
    {
        out.problem = "not a BMP file";
        return out;
    }
    // Offsets follow the 14-byte file header and the 40-byte info header: 10 pixel offset, 14
    // header size, 18 width, 22 height, 28 bits per pixel, 30 compression, 46 colours used.
    u32 header = Little(bytes, 14, 4);
    i32 width = static_cast<i32>(Little(bytes, 18, 4)), height = static_cast<i32>(Little(bytes, 22, 4));
    u32 bits = Little(bytes, 28, 2), compression = Little(bytes, 30, 4), colours = Little(bytes, 46, 2);
    u32 pixelOffset = Little(bytes, 10, 4);
    // A colour count of 0 or above 256 is read as a full 256-entry palette.
    if (colours == 0 || colours > 256)
        colours = 256;
    // rows is where the pixel rows must start, right after the palette: with 256 colours, 14 + 40
    // + 256 * 4 = 1078.
    size_t rows = 14 + header + colours * 4;
    // Each row is padded to a multiple of 4 bytes: a width of 10 takes 12.
    size_t rowBytes = (static_cast<size_t>(width) + 3) & ~size_t(3);
    // A negative height fails the height > 0 check, and the size check keeps every pixel read
    // below inside the bytes.
    if (header != 40 || bits != 8 || compression != 0 || width <= 0 || height <= 0 || pixelOffset != rows ||
        bytes.size() < rows + rowBytes * static_cast<size_t>(height))
    {
        out.problem = "not an uncompressed 8-bit bottom-up BMP with its rows after the palette";
        return out;
    }
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (i32 y = 0; y < height; ++y)
        for (i32 x = 0; x < width; ++x)
        {
            // File rows run bottom-up, so output row y comes from file row height - 1 - y.
            u32 index = bytes[rows + rowBytes * static_cast<size_t>(height - 1 - y) + static_cast<size_t>(x)];
            if (index >= colours)
            {
                out.problem = "a pixel beyond the palette";
                return out;
            }
            uint8_t* p = &out.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Palette entries are stored blue, green, red, reserved, so they are reversed into
            // RGBA with full opacity.
            p[0] = bytes[14 + header + index * 4 + 2];
            p[1] = bytes[14 + header + index * 4 + 1];
            p[2] = bytes[14 + header + index * 4];
            p[3] = 255;
        }
    out.read = true;
    return out;
}

} // namespace

DecodedPicture DecodePicture(const std::vector<uint8_t>& bytes, const std::string& reader)
{
    // The reader names come from the picture entries' types; "Targa", which IsReader also accepts,
    // has no decoder here and gets the problem below.
    if (reader == "PortableNG")
        return DecodePng(bytes);
    if (reader == "DIBitmap")
        return DecodeBmp(bytes);
    DecodedPicture out;
    out.problem = "no picture reader " + reader + " is used by our data";
    return out;
}

ArtArchives::ArtArchives(const std::vector<std::filesystem::path>& archives)
    : registry(DataBlockRegistry::Current() ? nullptr : std::make_unique<HeapDataBlockRegistry>())
{
    files.BeginUpdate();
    for (const auto& archive : archives)
    {
        std::ifstream in(archive, std::ios::binary);
        // The whole archive is read into memory; a file that cannot be opened reads as empty.
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        auto* stream = new MemoryStream;
        stream->Write(bytes.data(), static_cast<u32>(bytes.size()));
        stream->Rewind();
        // members is declared before files, so each WadFileSystem outlives the union, which is
        // given only a raw pointer.
        auto member = std::make_unique<WadFileSystem>(stream);
        // An empty, rootless or incomplete archive is recorded by file name in unreadable but is
        // still mounted.
        if (bytes.empty() || !member->Root() || !member->IsComplete())
            unreadable.push_back(archive.filename().string());
        files.AddMember(member.get());
        members.push_back(std::move(member));
    }
    files.EndUpdate();
}

ArtArchives::~ArtArchives()
{
    // Clearing parsed first releases every document before the union and the archives are
    // destroyed.
    parsed.clear();
}

Directory* ArtArchives::Root() const
{
    return files.Root();
}

std::vector<Document*> ArtArchives::Documents(Directory* folder)
{
    std::vector<Document*> out;
    if (!folder)
        return out;
    FileList found;
    // The true argument takes in all subfolders.
    folder->FindFiles("*.dat", found, true);
    for (FileEntry* file : found)
    {
        // Each document is owned by parsed, so the returned pointers stay valid until this object
        // is destroyed; a second call parses the files again and appends new copies.
        parsed.push_back(std::unique_ptr<Document>(Document::FromFile(*file)));
        out.push_back(parsed.back().get());
    }
    return out;
}

std::vector<const Node*> ArtArchives::Records(const std::vector<Document*>& documents, const char* type)
{
    std::vector<const Node*> out;
    for (const Document* document : documents)
        for (u16 i = 0; i < document->ChildCount(); i++)
            if (document->Child(i)->IsType(type))
                out.push_back(document->Child(i));
    return out;
}

std::vector<ResolvedSet> ArtArchives::ReadSets(const Node& record, Directory* folder)
{
    // A record's value 0 names its folder below the given one; with no value 0 the given folder is
    // used as is.
    if (folder && record.GetText(0))
        folder = folder->FindFolder(record.GetText(0), false);
    std::vector<ResolvedSet> out;
    for (u16 i = 0; i < record.ChildCount(); i++)
        out.push_back(ReadSet(*record.Child(i), folder));
    return out;
}

namespace
{

const char* const Readers[] = {"DIBitmap", "PortableNG", "Targa"};

const char* Extension(const std::string& reader)
{
    return reader == "DIBitmap" ? ".bmp" : reader == "PortableNG" ? ".png" : ".tga";
}

bool IsReader(const char* type)
{
    for (const char* reader : Readers)
        if (type && std::strcmp(type, reader) == 0)
            return true;
    return false;
}

// The picture a picture node names, found in the folder itself.
SetPicture PictureOf(const Node& node, Directory* folder, const std::string& fallbackName,
                     const std::string& where)
{
    SetPicture picture;
    picture.name = node.GetName() ? node.GetName() : "";
    picture.where = where;
    picture.reader = node.GetType() ? node.GetType() : "";
    // Without value 0 the file is the fallback name plus the reader's extension: a PortableNG
    // entry named Back looks for Back.png.
    std::string path = node.GetText(0) ? node.GetText(0) : fallbackName + Extension(picture.reader);
    picture.file = folder ? folder->FindFile(path.c_str(), false) : nullptr;
    if (!picture.file)
        picture.decoded.problem = "no file " + path;
    else
        picture.decoded = DecodePicture(ReadEntry(picture.file), picture.reader);
    return picture;
}

int Integer(const Node& node, u8 i)
{
    // Value i as an integer, with 0 passed to GetInteger as the fallback.
    return node.GetInteger(i, 0);
}

} // namespace

ResolvedSet ArtArchives::ReadSet(const Node& entry, Directory* folder)
{
    ResolvedSet set;
    set.name = entry.GetName() ? entry.GetName() : "";
    // The entry's value 0 moves one folder further down; with no folder the set records a problem,
    // but its children are still walked, each picture then reporting no file.
    if (folder && entry.GetText(0))
        folder = folder->FindFolder(entry.GetText(0), false);
    if (!folder)
        set.problems.push_back(set.name + ": the set's folder " + (entry.GetText(0) ? entry.GetText(0) : "") +
                               " does not exist");
    for (u16 i = 0; i < entry.ChildCount(); i++)
    {
        const Node& child = *entry.Child(i);
        std::string name = child.GetName() ? child.GetName() : "";
        std::string where = set.name + "." + name;
        if (IsReader(child.GetType()))
        {
            SetPicture picture = PictureOf(child, folder, name, where);
            picture.kind = "picture";
            // A later child with the same name replaces the earlier one in its map, here and for
            // families and fonts.
            set.pictures[name] = std::move(picture);
        }
        else if (child.IsType("IconFamily"))
        {
            const Node* bitmap = child.FindProperty("Bitmap");
            // The family's strip comes from its .Bitmap property, and the family keeps its own
            // name, kind and record path whatever the bitmap node holds.
            SetPicture family = bitmap ? PictureOf(*bitmap, folder, name, where) : SetPicture{};
            family.name = name;
            family.kind = "family";
            family.where = where;
            if (!bitmap)
                family.decoded.problem = "no .Bitmap property";
            // Cells as the game cuts them at 100/100 (the icon ratio of every screen).
            std::string layout = child.GetText(0) ? child.GetText(0) : "ipHorizontal";
            // Value 0 is either a layout keyword with the cell size in value 1, or the cell size
            // itself with horizontal layout: ("ipVertical", 16) gives cells 16 high, (24) gives
            // horizontal cells 24 wide.
            bool keyword = layout == "ipHorizontal" || layout == "ipVertical" || layout == "ipMatrix";
            // A size given with any other number of values counts as none, so the strip is divided
            // evenly.
            int c = keyword ? (child.ValueCount() == 2 ? Integer(child, 1) : 0)
                            : (child.ValueCount() == 1 ? Integer(child, 0) : 0);
            if (!keyword)
                layout = "ipHorizontal";
            // n counts every cell child, Null ones too; W and H stay 0 when no strip file was
            // found.
            int n = child.ChildCount(), W = family.decoded.width, H = family.decoded.height;
            int cellW = 0, cellH = 0;
            if (layout == "ipHorizontal")
            {
                // With no size the width is shared evenly: a 96-pixel strip of 6 cells gives 16
                // each, integer division dropping any remainder.
                cellW = c > 0 ? c : (n ? W / n : 0);
                cellH = H;
            }
            else if (layout == "ipVertical")
            {
                cellW = W;
                cellH = c > 0 ? c : (n ? H / n : 0);
            }
            else
            {
                // A matrix takes its cell width and height from values 1 and 2.
                cellW = Integer(child, 1);
                cellH = Integer(child, 2);
            }
            int px = 0, py = 0;
            for (u16 j = 0; j < child.ChildCount(); j++)
            {
                const Node& cell = *child.Child(j);
                int w = cellW, h = cellH;
                // One value on a cell overrides the size along the strip (height for vertical,
                // width otherwise); two or more override both.
                if (cell.ValueCount() == 1)
                    (layout == "ipVertical" ? h : w) = Integer(cell, 0);
                else if (cell.ValueCount() >= 2)
                {
                    w = Integer(cell, 0);
                    h = Integer(cell, 1);
                }
                // A cell named Null gets no icon but still advances the position, leaving a gap.
                if (!cell.IsName("Null"))
                    family.icons.push_back({cell.GetName() ? cell.GetName() : "", px, py, w, h});
                if (layout == "ipHorizontal")
                    px += w;
                else if (layout == "ipVertical")
                    py += h;
                else if ((px += w) >= W)
                {
                    px = 0;
                    py += h;
                }
            }
            set.families[name] = std::move(family);
        }
        else if (child.IsType("SmoothFont") || child.IsType("CrownFont"))
        {
            // Unlike a family, a font's strip is a child named Bitmap, found with FindChild.
            const Node* bitmap = child.FindChild("Bitmap");
            SetPicture font = bitmap ? PictureOf(*bitmap, folder, name, where) : SetPicture{};
            font.name = name;
            font.kind = child.GetType();
            font.where = where;
            if (!bitmap)
                font.decoded.problem = "no Bitmap child";
            set.fonts[name] = std::move(font);
        }
        else
            set.problems.push_back(where + ": an entry of type " +
                                   (child.GetType() ? child.GetType() : "(none)") +
                                   " is no picture, icon family or font");
    }
    return set;
}
