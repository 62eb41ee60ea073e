#pragma once

// A mutator that knows Ogg's pages and Vorbis's packets, for the target behind libvorbisidec: most
// mutations keep the file a sequence of whole pages with valid CRCs and change what the decoder
// and our stream act on. A page's header fields change (sequence numbers, granule positions, the
// continued, first and last flags, the stream's serial number), pages are dropped, repeated and
// reordered, one packet's bytes are mutated with the page's lacing made to fit, the stream is cut
// into pages again at other sizes (packets continued across pages), and the identification header takes other
// channel counts, rates and block sizes while the setup header stays valid. The rest are libFuzzer's own
// mutations with the CRCs mended after (see Checksums.h).

#include "fuzz/Checksums.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace ogg_pages
{
constexpr size_t HeaderSize = 27;
constexpr uint8_t Continued = 1;
constexpr uint8_t First = 2;
constexpr uint8_t Last = 4;

struct Page
{
    uint8_t version = 0;
    uint8_t flags = 0;
    uint64_t granule = 0;
    uint32_t serial = 0;
    uint32_t sequence = 0;
    std::vector<uint8_t> lacing;
    std::vector<uint8_t> body;
};

inline uint32_t LittleEndianAt(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

inline void PutLittleEndian(uint8_t* bytes, uint64_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes[i] = uint8_t(value >> (8 * i));
}

// The whole pages of the file, found as a reader looking for the capture pattern finds them.
inline std::vector<Page> Split(const uint8_t* data, size_t size)
{
    std::vector<Page> pages;
    size_t at = 0;
    while (at + HeaderSize <= size)
    {
        const uint8_t* page = data + at;
        const size_t segments = page[26];
        if (std::memcmp(page, "OggS", 4) != 0 || segments > size - at - HeaderSize)
        {
            ++at;
            continue;
        }
        size_t length = 0;
        for (size_t i = 0; i < segments; ++i)
            length += page[HeaderSize + i];
        if (length > size - at - HeaderSize - segments)
        {
            ++at;
            continue;
        }
        Page read;
        read.version = page[4];
        read.flags = page[5];
        read.granule = uint64_t(LittleEndianAt(page + 6)) | uint64_t(LittleEndianAt(page + 10)) << 32;
        read.serial = LittleEndianAt(page + 14);
        read.sequence = LittleEndianAt(page + 18);
        read.lacing.assign(page + HeaderSize, page + HeaderSize + segments);
        const uint8_t* body = page + HeaderSize + segments;
        read.body.assign(body, body + length);
        pages.push_back(std::move(read));
        at += HeaderSize + segments + length;
    }
    return pages;
}

// The file of the pages, each with its CRC; 0 when it would not fit in maxSize.
inline size_t Join(const std::vector<Page>& pages, uint8_t* out, size_t maxSize)
{
    size_t size = 0;
    for (const Page& page : pages)
        size += HeaderSize + page.lacing.size() + page.body.size();
    if (size > maxSize)
        return 0;
    for (const Page& page : pages)
    {
        uint8_t* start = out;
        std::memcpy(out, "OggS", 4);
        out[4] = page.version;
        out[5] = page.flags;
        PutLittleEndian(out + 6, page.granule, 8);
        PutLittleEndian(out + 14, page.serial, 4);
        PutLittleEndian(out + 18, page.sequence, 4);
        PutLittleEndian(out + 22, 0, 4);
        out[26] = uint8_t(page.lacing.size());
        out += HeaderSize;
        if (!page.lacing.empty())
            std::memcpy(out, page.lacing.data(), page.lacing.size());
        out += page.lacing.size();
        if (!page.body.empty())
            std::memcpy(out, page.body.data(), page.body.size());
        out += page.body.size();
        PutLittleEndian(start + 22, checksums::OggCrc(start, size_t(out - start)), 4);
    }
    return size;
}

// The lacing values of a packet of the size: runs of 255 and the rest, which ends it (0 after a
// size that is a multiple of 255). An open packet, one that goes on in the next page, has no rest.
inline void Lace(std::vector<uint8_t>& lacing, size_t size, bool open)
{
    for (; size >= 255; size -= 255)
        lacing.push_back(255);
    if (!open)
        lacing.push_back(uint8_t(size));
}

// One packet of the page mutated in place, the lacing made to fit; false when it would not.
template <class Random> bool MutatePacket(Page& page, Random& random)
{
    // The packets' places in the body, each with its end's lacing state.
    struct Piece
    {
        size_t begin;
        size_t end;
        bool open;
    };
    std::vector<Piece> pieces;
    size_t at = 0;
    size_t begin = 0;
    for (size_t i = 0; i < page.lacing.size(); ++i)
    {
        at += page.lacing[i];
        if (page.lacing[i] < 255 || i + 1 == page.lacing.size())
        {
            pieces.push_back({begin, at, page.lacing[i] == 255});
            begin = at;
        }
    }
    if (pieces.empty())
        return false;
    const Piece piece = pieces[random() % pieces.size()];
    std::vector<uint8_t> packet(page.body.begin() + std::ptrdiff_t(piece.begin),
                                page.body.begin() + std::ptrdiff_t(piece.end));
    const size_t size = packet.size();
    packet.resize(size + size / 2 + 16);
    packet.resize(LLVMFuzzerMutate(packet.data(), size, packet.size()));
    // An open packet fills whole segments.
    if (piece.open)
        packet.resize(packet.size() - packet.size() % 255);
    std::vector<uint8_t> body(page.body.begin(), page.body.begin() + std::ptrdiff_t(piece.begin));
    body.insert(body.end(), packet.begin(), packet.end());
    body.insert(body.end(), page.body.begin() + std::ptrdiff_t(piece.end), page.body.end());
    std::vector<uint8_t> lacing;
    for (const Piece& other : pieces)
        if (other.begin == piece.begin)
            Lace(lacing, packet.size(), piece.open);
        else
            Lace(lacing, other.end - other.begin, other.open);
    if (lacing.size() > 255)
        return false;
    page.body = std::move(body);
    page.lacing = std::move(lacing);
    return true;
}

// The stream's packets cut into pages again, with the first packet alone on the first page as
// Vorbis asks, and at most a number of segments on each page drawn at random, so that packets go
// on across pages. A page's granule position is that of the page its last ending packet ended on
// before (right where pages merge), or -1 when none ends there. False for a file of several
// streams.
template <class Random> bool Repaginate(std::vector<Page>& pages, Random& random)
{
    struct Packet
    {
        std::vector<uint8_t> bytes;
        uint64_t granule;
    };
    std::vector<Packet> packets;
    std::vector<uint8_t> open;
    for (const Page& page : pages)
    {
        if (page.serial != pages.front().serial)
            return false;
        size_t at = 0;
        for (uint8_t lace : page.lacing)
        {
            open.insert(open.end(), page.body.begin() + std::ptrdiff_t(at),
                        page.body.begin() + std::ptrdiff_t(at + lace));
            at += lace;
            if (lace < 255)
            {
                packets.push_back({std::move(open), page.granule});
                open.clear();
            }
        }
    }
    if (packets.empty())
        return false;
    const Page model = pages.front();
    std::vector<Page> fresh;
    const size_t small = 1 + random() % 8;
    const bool tiny = random() % 2 == 0;
    Page page;
    bool ends = false;
    auto flush = [&](bool continues)
    {
        page.version = model.version;
        page.serial = model.serial;
        page.sequence = uint32_t(fresh.size());
        page.flags = uint8_t(fresh.empty() ? First : 0) | page.flags;
        page.granule = ends ? page.granule : ~uint64_t(0);
        fresh.push_back(page);
        page = Page();
        page.flags = continues ? Continued : 0;
        ends = false;
    };
    for (size_t p = 0; p < packets.size(); ++p)
    {
        const std::vector<uint8_t>& bytes = packets[p].bytes;
        std::vector<uint8_t> lacing;
        Lace(lacing, bytes.size(), false);
        size_t at = 0;
        for (size_t s = 0; s < lacing.size(); ++s)
        {
            const size_t limit = p == 0 ? 255 : tiny ? small : 1 + random() % 255;
            if (page.lacing.size() >= limit)
                flush(s > 0);
            page.lacing.push_back(lacing[s]);
            page.body.insert(page.body.end(), bytes.begin() + std::ptrdiff_t(at),
                             bytes.begin() + std::ptrdiff_t(at + lacing[s]));
            at += lacing[s];
        }
        page.granule = packets[p].granule;
        ends = true;
        if (p == 0)
            flush(false);
    }
    if (!page.lacing.empty())
        flush(false);
    fresh.back().flags |= Last;
    pages = std::move(fresh);
    return true;
}

// A field of the Vorbis identification header, on the page whose body begins with it.
template <class Random> bool MutateIdentification(std::vector<Page>& pages, Random& random)
{
    for (Page& page : pages)
    {
        uint8_t* header = page.body.data();
        if (page.body.size() < 30 || std::memcmp(header, "\x01vorbis", 7) != 0)
            continue;
        switch (random() % 4)
        {
        case 0:
        {
            static const uint8_t channels[] = {1, 2, 3, 6, 8, 0, 255};
            header[11] = channels[random() % sizeof channels];
            break;
        }
        case 1:
        {
            static const uint32_t rates[] = {8000,   11025, 22050, 44100, 48000, 96000,      96001,
                                             192000, 1000,  999,   1,     0,     0xFFFFFFFFu};
            PutLittleEndian(header + 12, rates[random() % (sizeof rates / sizeof *rates)], 4);
            break;
        }
        case 2:
        {
            // Block sizes are powers of two from 64 to 8192, the short one no larger than the long.
            const uint8_t shortSize = uint8_t(6 + random() % 8);
            const uint8_t longSize =
                uint8_t(random() % 4 == 0 ? random() % 16 : shortSize + random() % (14 - shortSize));
            header[28] = uint8_t(longSize << 4 | shortSize);
            break;
        }
        default:
            header[29] ^= 1;
            break;
        }
        return true;
    }
    return false;
}

// One structural mutation; false when the file has no pages to work on.
template <class Random> bool MutatePages(std::vector<Page>& pages, Random& random)
{
    if (pages.empty())
        return false;
    Page& page = pages[random() % pages.size()];
    switch (random() % 10)
    {
    case 0:
        page.flags ^= uint8_t(1 << random() % 3);
        return true;
    case 1:
    {
        const uint64_t granules[] = {0,
                                     ~uint64_t(0),
                                     uint64_t(1) << 62,
                                     uint64_t(1) << 32,
                                     page.granule + 1,
                                     page.granule - 1,
                                     page.granule * 2,
                                     page.granule / 2};
        page.granule = granules[random() % 8];
        return true;
    }
    case 2:
        page.sequence = random() % 2 ? page.sequence + 1 : uint32_t(random());
        return true;
    case 3:
        page.serial = random() % 2 ? pages.front().serial + 1 : pages[random() % pages.size()].serial;
        return true;
    case 4:
        pages.erase(pages.begin() + (&page - pages.data()));
        return true;
    case 5:
    {
        const Page copy = page;
        pages.insert(pages.begin() + std::ptrdiff_t(random() % (pages.size() + 1)), copy);
        return true;
    }
    case 6:
        std::swap(page, pages[random() % pages.size()]);
        return true;
    case 7:
        return Repaginate(pages, random);
    case 8:
        return MutateIdentification(pages, random);
    default:
        // Most often an audio packet: the header packets fill the first two pages.
        return MutatePacket(
            pages.size() > 2 && random() % 4 != 0 ? pages[2 + random() % (pages.size() - 2)] : page, random);
    }
}

// The target's mutator: a structural mutation half the time, libFuzzer's otherwise.
inline size_t Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed)
{
    std::minstd_rand random(seed);
    if (random() % 2 == 0)
    {
        std::vector<Page> pages = Split(data, size);
        if (MutatePages(pages, random))
            if (const size_t joined = Join(pages, data, maxSize))
                return joined;
    }
    return checksums::Mutate<checksums::MendOgg>(data, size, maxSize, seed);
}
} // namespace ogg_pages
