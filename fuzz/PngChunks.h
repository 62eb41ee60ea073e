#pragma once

// A mutator that knows PNG's structure, for the picture target behind libpng: most mutations keep
// the file a sequence of whole chunks with valid CRCs and change what the reader acts on. The
// header's fields take values across their ranges (sides near the limits, every colour type and
// bit depth, interlacing), the palette and transparency chunks take sizes from none to past the
// limit, the ancillary chunks the decoder knows (text, colour space, time, physical size, ...) are
// added with contents of their own form, chunks are dropped, repeated and reordered, and the image
// data is inflated, mutated as filtered rows and deflated again, so that the decoder produces new
// pixels rather than stopping at a broken deflate stream. The rest are libFuzzer's own mutations
// with the CRCs mended after (see Checksums.h).

#include "fuzz/Checksums.h"

#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace png_chunks
{
constexpr uint8_t Signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The filtered rows a mutation inflates at most: enough for every picture the target draws.
constexpr size_t MaxRaw = 1 << 18;

struct Chunk
{
    std::string type;
    std::vector<uint8_t> data;
};

// The whole chunks after the signature; false when the signature is missing.
inline bool Split(const uint8_t* bytes, size_t size, std::vector<Chunk>& chunks)
{
    if (size < 8 || std::memcmp(bytes, Signature, 8) != 0)
        return false;
    size_t at = 8;
    while (at + 12 <= size)
    {
        const uint32_t length = checksums::BigEndianAt(bytes + at);
        if (length > size - at - 12)
            break;
        chunks.push_back({std::string(reinterpret_cast<const char*>(bytes + at + 4), 4),
                          std::vector<uint8_t>(bytes + at + 8, bytes + at + 8 + length)});
        at += size_t(length) + 12;
    }
    return true;
}

// The file of the chunks, each with its CRC; 0 when it would not fit in maxSize.
inline size_t Join(const std::vector<Chunk>& chunks, uint8_t* out, size_t maxSize)
{
    size_t size = 8;
    for (const Chunk& chunk : chunks)
        size += chunk.data.size() + 12;
    if (size > maxSize)
        return 0;
    std::memcpy(out, Signature, 8);
    size_t at = 8;
    for (const Chunk& chunk : chunks)
    {
        checksums::PutBigEndian(out + at, uint32_t(chunk.data.size()));
        std::memcpy(out + at + 4, chunk.type.data(), 4);
        if (!chunk.data.empty())
            std::memcpy(out + at + 8, chunk.data.data(), chunk.data.size());
        const size_t length = chunk.data.size();
        checksums::PutBigEndian(out + at + 8 + length, checksums::PngCrc(out + at + 4, length + 4));
        at += length + 12;
    }
    return size;
}

inline std::vector<uint8_t> Inflate(const std::vector<uint8_t>& packed)
{
    std::vector<uint8_t> raw(MaxRaw);
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = const_cast<uint8_t*>(packed.data());
    stream.avail_in = uInt(packed.size());
    stream.next_out = raw.data();
    stream.avail_out = uInt(raw.size());
    (void)inflate(&stream, Z_FINISH);
    raw.resize(raw.size() - stream.avail_out);
    inflateEnd(&stream);
    return raw;
}

inline std::vector<uint8_t> Deflate(const std::vector<uint8_t>& raw, int level)
{
    uLongf size = compressBound(uLong(raw.size()));
    std::vector<uint8_t> packed(size);
    if (compress2(packed.data(), &size, raw.data(), uLong(raw.size()), level) != Z_OK)
        return {};
    packed.resize(size);
    return packed;
}

template <class Random> uint32_t Side(Random& random)
{
    static const uint32_t sides[] = {0,     1,     2,     3,          7,           8,          9,    15,
                                     16,    17,    63,    64,         255,         256,        4095, 32766,
                                     32767, 32768, 65535, 0x7FFFFFFF, 0x80000000u, 0xFFFFFFFFu};
    if (random() % 4 == 0)
        return uint32_t(random() % 300);
    return sides[random() % (sizeof sides / sizeof *sides)];
}

// A header field set to a value of its range, or now and then past it.
template <class Random> void MutateHeader(std::vector<uint8_t>& header, Random& random)
{
    if (header.size() < 13)
        header.resize(13);
    switch (random() % 6)
    {
    case 0:
        checksums::PutBigEndian(header.data(), Side(random));
        break;
    case 1:
        checksums::PutBigEndian(header.data() + 4, Side(random));
        break;
    case 2:
    {
        static const uint8_t depths[] = {1, 2, 4, 8, 16, 0, 3, 32};
        header[8] = depths[random() % (random() % 4 == 0 ? 8 : 5)];
        break;
    }
    case 3:
    {
        static const uint8_t types[] = {0, 2, 3, 4, 6, 1, 7};
        header[9] = types[random() % (random() % 4 == 0 ? 7 : 5)];
        break;
    }
    case 4:
        header[12] = random() % 4 == 0 ? uint8_t(random()) : header[12] ^ 1;
        break;
    default:
        // Compression and filter methods: only 0 is known.
        header[10 + random() % 2] = uint8_t(random() % 3);
        break;
    }
}

inline size_t Find(const std::vector<Chunk>& chunks, const char* type)
{
    for (size_t i = 0; i < chunks.size(); ++i)
        if (chunks[i].type == type)
            return i;
    return chunks.size();
}

// Sets or adds the chunk with the given number of bytes drawn at random, before the image data.
template <class Random>
void PutChunk(std::vector<Chunk>& chunks, const char* type, size_t size, Random& random)
{
    std::vector<uint8_t> data(size);
    for (uint8_t& byte : data)
        byte = uint8_t(random());
    const size_t at = Find(chunks, type);
    if (at < chunks.size())
    {
        chunks[at].data = std::move(data);
        return;
    }
    const size_t before = Find(chunks, "IDAT");
    chunks.insert(chunks.begin() + std::ptrdiff_t(before < chunks.size() ? before : chunks.size()),
                  Chunk{type, std::move(data)});
}

template <class Random> std::vector<uint8_t> RandomBytes(size_t size, Random& random)
{
    std::vector<uint8_t> bytes(size);
    for (uint8_t& byte : bytes)
        byte = uint8_t(random());
    return bytes;
}

// A keyword of 0 to 80 letters (1 to 79 is valid) and its terminator.
template <class Random> std::vector<uint8_t> Keyword(Random& random)
{
    static const char* const words[] = {"Title", "Author", "Comment", "icc", "Software", ""};
    std::string word = words[random() % (sizeof words / sizeof *words)];
    if (random() % 8 == 0)
        word.assign(random() % 81, char('a' + random() % 26));
    std::vector<uint8_t> bytes(word.begin(), word.end());
    bytes.push_back(0);
    return bytes;
}

// An ancillary chunk the decoder parses, in the form its handler expects most of the time (sizes
// right or off by one, compressed parts deflated), inserted before or after the image data.
template <class Random> void PutAncillary(std::vector<Chunk>& chunks, Random& random)
{
    static const char* const types[] = {"gAMA", "cHRM", "sRGB", "sBIT", "bKGD", "hIST",
                                        "pHYs", "tIME", "oFFs", "sCAL", "pCAL", "tEXt",
                                        "zTXt", "iTXt", "iCCP", "sPLT", "eXIf", "IEND"};
    static const size_t sizes[] = {4, 32, 1, 4, 6, 0, 9, 7, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const size_t kind = random() % (sizeof types / sizeof *types);
    std::vector<uint8_t> data;
    const std::string text = "A line of our own text " + std::to_string(random() % 1000);
    const std::vector<uint8_t> body(text.begin(), text.end());
    switch (kind)
    {
    case 5: // a histogram: one count per palette entry
        data = RandomBytes(2 * (random() % 258), random);
        break;
    case 9: // unit, then two floating-point texts
    {
        const std::string scale = "\x01"
                                  "1.5" +
                                  std::string(1, '\0') + (random() % 2 ? "2e3" : "-1");
        data.assign(scale.begin(), scale.end());
        break;
    }
    case 10: // purpose, limits, equation type, parameter count, unit, parameters
    {
        data = Keyword(random);
        const std::vector<uint8_t> rest = RandomBytes(10, random);
        data.insert(data.end(), rest.begin(), rest.end());
        data.push_back(uint8_t(random() % 5));
        data.push_back(uint8_t(random() % 4));
        data.insert(data.end(), {'m', 0, '1', '.', '0', 0, '2'});
        break;
    }
    case 11: // keyword and text
        data = Keyword(random);
        data.insert(data.end(), body.begin(), body.end());
        break;
    case 12: // keyword, method, deflated text
    case 14: // profile name, method, deflated profile
    {
        data = Keyword(random);
        data.push_back(uint8_t(random() % 8 == 0 ? 1 : 0));
        std::vector<uint8_t> inner = body;
        if (kind == 14)
        {
            // A profile's header: its size first, then bytes of no meaning.
            inner = RandomBytes(132 + random() % 200, random);
            checksums::PutBigEndian(inner.data(),
                                    uint32_t(random() % 4 == 0 ? inner.size() : random() % 600));
        }
        const std::vector<uint8_t> packed = Deflate(inner, int(random() % 10));
        data.insert(data.end(), packed.begin(), packed.end());
        break;
    }
    case 13: // keyword, compressed flag and method, language, translated keyword, text
    {
        data = Keyword(random);
        const bool packed = random() % 2 == 0;
        data.push_back(packed ? 1 : 0);
        data.push_back(0);
        data.insert(data.end(), {'e', 'n', 0, 'K', 0});
        const std::vector<uint8_t> text8 = packed ? Deflate(body, 6) : body;
        data.insert(data.end(), text8.begin(), text8.end());
        break;
    }
    case 15: // palette name, sample depth, entries of 6 or 10 bytes
    {
        data = Keyword(random);
        const bool wide = random() % 2 == 0;
        data.push_back(wide ? 16 : 8);
        const std::vector<uint8_t> entries = RandomBytes((wide ? 10 : 6) * (random() % 5), random);
        data.insert(data.end(), entries.begin(), entries.end());
        break;
    }
    case 16: // an Exif block, its byte order first
        data = RandomBytes(4 + random() % 20, random);
        data[0] = data[1] = random() % 2 ? 'M' : 'I';
        break;
    default:
        data = RandomBytes(sizes[kind] ? sizes[kind] + (random() % 8 == 0 ? 1 : 0) : 0, random);
        break;
    }
    if (random() % 8 == 0 && !data.empty())
        data.resize(random() % data.size());
    const size_t image = Find(chunks, "IDAT");
    const size_t at = random() % 2 || image == chunks.size() ? random() % (chunks.size() + 1) : image;
    chunks.insert(chunks.begin() + std::ptrdiff_t(at), Chunk{types[kind], std::move(data)});
}

// All image data as one deflate stream, mutated as filtered rows, packed again into one to three
// chunks where the first was.
template <class Random> bool MutateImage(std::vector<Chunk>& chunks, Random& random)
{
    std::vector<uint8_t> packed;
    size_t first = chunks.size();
    for (size_t i = 0; i < chunks.size();)
        if (chunks[i].type == "IDAT")
        {
            packed.insert(packed.end(), chunks[i].data.begin(), chunks[i].data.end());
            first = first < i ? first : i;
            chunks.erase(chunks.begin() + std::ptrdiff_t(i));
        }
        else
            ++i;
    std::vector<uint8_t> raw = Inflate(packed);
    const size_t size = raw.size();
    raw.resize(size + size / 4 + 16);
    raw.resize(LLVMFuzzerMutate(raw.data(), size, raw.size()));
    packed = Deflate(raw, int(random() % 10));
    if (packed.empty())
        return false;
    const size_t pieces = 1 + random() % 3;
    const size_t piece = packed.size() / pieces + 1;
    for (size_t i = 0, at = first < chunks.size() ? first : chunks.size(); i < packed.size();
         i += piece, ++at)
    {
        const size_t end = i + piece < packed.size() ? i + piece : packed.size();
        chunks.insert(chunks.begin() + std::ptrdiff_t(at),
                      Chunk{"IDAT", std::vector<uint8_t>(packed.begin() + std::ptrdiff_t(i),
                                                         packed.begin() + std::ptrdiff_t(end))});
    }
    return true;
}

// One structural mutation; false when the file has no chunks to work on.
template <class Random> bool MutateChunks(std::vector<Chunk>& chunks, Random& random)
{
    if (chunks.empty())
        return false;
    Chunk& any = chunks[random() % chunks.size()];
    switch (random() % 10)
    {
    case 0:
    case 1:
    {
        size_t at = Find(chunks, "IHDR");
        if (at == chunks.size())
        {
            chunks.insert(chunks.begin(), Chunk{"IHDR", std::vector<uint8_t>(13)});
            at = 0;
        }
        MutateHeader(chunks[at].data, random);
        return true;
    }
    case 2:
    {
        // A palette of 0 to 257 entries; most often a whole one of a power of two.
        const size_t entries = random() % 2 ? size_t(1) << (random() % 9) : random() % 258;
        PutChunk(chunks, "PLTE", 3 * entries + (random() % 8 == 0 ? 1 : 0), random);
        return true;
    }
    case 3:
        PutChunk(chunks, "tRNS", random() % 2 ? size_t(1) << (random() % 9) : random() % 260, random);
        return true;
    case 4:
        return MutateImage(chunks, random);
    case 8:
    case 9:
        PutAncillary(chunks, random);
        return true;
    case 5:
        chunks.erase(chunks.begin() + std::ptrdiff_t(random() % chunks.size()));
        return true;
    case 6:
    {
        const Chunk copy = any;
        chunks.insert(chunks.begin() + std::ptrdiff_t(random() % (chunks.size() + 1)), copy);
        return true;
    }
    default:
    {
        const size_t one = random() % chunks.size();
        const size_t other = random() % chunks.size();
        std::swap(chunks[one], chunks[other]);
        return true;
    }
    }
}

// The target's mutator: a structural mutation half the time, libFuzzer's otherwise.
inline size_t Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    std::minstd_rand random(seed);
    std::vector<Chunk> chunks;
    if (random() % 2 == 0 && Split(data, size, chunks) && MutateChunks(chunks, random))
        if (const size_t joined = Join(chunks, data, maxSize))
            return joined;
    return checksums::Mutate<checksums::MendPng>(data, size, maxSize, seed);
}
} // namespace png_chunks
