#include "foundation/memory/DataBlock.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "media/sound/VorbisStream.h"
#include "media/sound/WaveStream.h"
#include "tests/media/support/SoundFixture.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace
{
std::unique_ptr<WaveStream> OpenWave(const std::string& image)
{
    return std::unique_ptr<WaveStream>(
        WaveStream::Open(nullptr, reinterpret_cast<const u8*>(image.data()), static_cast<u32>(image.size())));
}

// Everything the stream gives, read in pieces of the given size.
std::string ReadWhole(SoundStream& stream, u32 piece)
{
    std::string out;
    std::string buffer(piece, '\0');
    for (int reads = 0; reads < 100000; reads++)
    {
        u32 got = stream.Read(buffer.data(), piece);
        if (got == 0)
            break;
        out.append(buffer.data(), got);
    }
    return out;
}

// A packet of an Ogg stream, with the granule position of the page it ended (-1 for a packet
// that ended none).
struct OggPacket
{
    std::string bytes;
    ogg_int64_t granule;
};

// The packets of the file's first logical stream, as libogg gives them.
std::vector<OggPacket> PacketsOf(const std::string& file)
{
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(file.size()));
    std::memcpy(buffer, file.data(), file.size());
    ogg_sync_wrote(&sync, static_cast<long>(file.size()));
    ogg_stream_state stream;
    bool begun = false;
    std::vector<OggPacket> packets;
    ogg_page page;
    while (ogg_sync_pageout(&sync, &page) == 1)
    {
        if (!begun)
            ogg_stream_init(&stream, ogg_page_serialno(&page));
        begun = true;
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        while (ogg_stream_packetout(&stream, &packet) == 1)
            packets.push_back(
                {std::string(reinterpret_cast<const char*>(packet.packet), static_cast<size_t>(packet.bytes)),
                 packet.granulepos});
    }
    if (begun)
        ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
    return packets;
}

// The packets as one logical stream of the serial number, the pages ending where the source's
// did (after every packet with a granule position), so that the stream decodes as the source.
std::string OggStreamOf(const std::vector<OggPacket>& packets, int serial)
{
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);
    std::string out;
    ogg_page page;
    for (size_t i = 0; i < packets.size(); ++i)
    {
        ogg_packet packet = {};
        packet.packet = reinterpret_cast<unsigned char*>(const_cast<char*>(packets[i].bytes.data()));
        packet.bytes = static_cast<long>(packets[i].bytes.size());
        packet.b_o_s = i == 0;
        packet.e_o_s = i + 1 == packets.size();
        packet.granulepos = packets[i].granule;
        packet.packetno = static_cast<ogg_int64_t>(i);
        ogg_stream_packetin(&stream, &packet);
        if (packets[i].granule != -1)
            while (ogg_stream_flush(&stream, &page) != 0)
                out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len))
                    .append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    }
    while (ogg_stream_flush(&stream, &page) != 0)
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len))
            .append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    ogg_stream_clear(&stream);
    return out;
}
} // namespace

TEST(WaveStreamTest, ReadsTheHeaderFieldsAndCopiesTheSamples)
{
    std::string samples = Samples(1300);
    std::string image = WaveImage(2, 22050, 16, samples);
    auto stream = OpenWave(image);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Channels(), 2u);
    EXPECT_EQ(stream->Rate(), 22050u);
    EXPECT_EQ(stream->Bits(), 16u);
    EXPECT_EQ(stream->Size(), 1300u);
    EXPECT_EQ(stream->BytesPerSecond(), 88200u);
    EXPECT_EQ(stream->GetSound(), nullptr);

    // 1000 bytes, then 300 of 1000 asked for, and the stream is at its end.
    std::string buffer(1000, '\0');
    EXPECT_EQ(stream->Read(buffer.data(), 1000), 1000u);
    EXPECT_EQ(buffer, samples.substr(0, 1000));
    EXPECT_FALSE(stream->AtEnd());
    EXPECT_EQ(stream->Read(buffer.data(), 1000), 300u);
    EXPECT_EQ(buffer.substr(0, 300), samples.substr(1000));
    EXPECT_TRUE(stream->AtEnd());
    EXPECT_EQ(stream->Read(buffer.data(), 1000), 0u);

    stream->Rewind();
    EXPECT_FALSE(stream->AtEnd());
    EXPECT_EQ(ReadWhole(*stream, 7), samples);
}

TEST(WaveStreamTest, SizesAndFormatsAreCheckedAgainstTheImage)
{
    struct Case
    {
        const char* what;
        std::string image;
        bool opens;
        u32 size;
    };
    std::string samples = Samples(400);
    std::string header = WaveImage(1, 11025, 8, "");
    const Case cases[] = {
        {"a header with size 0", header, true, 0},
        {"a size beyond the image", WaveImage(1, 11025, 8, samples, 100000), true, 400},
        {"a size of 0xFFFFFFFF", WaveImage(1, 11025, 8, samples, 0xFFFFFFFF), true, 400},
        {"a size shorter than the image", WaveImage(1, 11025, 8, samples, 10), true, 10},
        {"a size cut to whole frames", WaveImage(2, 22050, 16, samples, 399), true, 396},
        {"43 bytes", header.substr(0, 43), false, 0},
        {"nothing", "", false, 0},
        {"no channels", WaveImage(0, 11025, 8, samples), false, 0},
        {"three channels", WaveImage(3, 11025, 8, samples), false, 0},
        {"12 bits", WaveImage(1, 11025, 12, samples), false, 0},
        {"24 bits", WaveImage(1, 11025, 24, samples), false, 0},
        {"rate 0", WaveImage(1, 0, 8, samples), false, 0},
        {"rate 999", WaveImage(1, 999, 8, samples), false, 0},
        {"rate 1000", WaveImage(1, 1000, 8, samples), true, 400},
        {"rate 96000", WaveImage(2, 96000, 16, samples), true, 400},
        {"rate 96001", WaveImage(2, 96001, 16, samples), false, 0},
    };
    for (const Case& c : cases)
    {
        auto stream = OpenWave(c.image);
        ASSERT_EQ(stream != nullptr, c.opens) << c.what;
        if (!stream)
            continue;
        EXPECT_EQ(stream->Size(), c.size) << c.what;
        EXPECT_EQ(stream->AtEnd(), c.size == 0) << c.what;
        EXPECT_EQ(ReadWhole(*stream, 1000).size(), c.size) << c.what;
    }

    // A request for part of a frame gets nothing; whole frames are delivered.
    std::string stereoImage = WaveImage(2, 22050, 16, samples);
    auto stereo = OpenWave(stereoImage);
    char buffer[8];
    EXPECT_EQ(stereo->Read(buffer, 3), 0u);
    EXPECT_EQ(stereo->Read(buffer, 7), 4u);
}

TEST(VorbisStreamTest, DecodesTheFixturesToTheirStatedLength)
{
    struct Case
    {
        const char* file;
        u32 rate;
        u8 channels;
        u32 frames;
    };
    const Case cases[] = {{"music.ogg", 44100, 2, 44100}, {"mono.ogg", 22050, 1, 11025}};
    for (const Case& c : cases)
    {
        SoundFixture fixture;
        DataBlock* file = BlockOf(FixtureBytes(c.file));
        VorbisStream* stream = VorbisStream::Open(nullptr, *file);
        file->Release();
        ASSERT_NE(stream, nullptr) << c.file;
        EXPECT_EQ(stream->Rate(), c.rate) << c.file;
        EXPECT_EQ(stream->Channels(), c.channels) << c.file;
        EXPECT_EQ(stream->Bits(), 16u) << c.file;
        EXPECT_EQ(stream->Size(), c.frames * c.channels * 2) << c.file;

        u32 buffer200 = stream->BytesPerSecond() / 5;
        std::string first = ReadWhole(*stream, buffer200);
        EXPECT_EQ(first.size(), stream->Size()) << c.file;
        EXPECT_FALSE(stream->AtEnd()) << c.file;
        EXPECT_EQ(ReadWhole(*stream, buffer200), "") << c.file;
        stream->Rewind();
        EXPECT_EQ(ReadWhole(*stream, 4096), first) << c.file;
        delete stream;
    }
}

TEST(VorbisStreamTest, HoldsALengthPastFourGigabytesAtTheLimit)
{
    // The file's last page claims 2^62 frames: a length that overflows when counted in bytes.
    SoundFixture fixture;
    DataBlock* file = BlockOf(FixtureBytes("far-granule.ogg"));
    VorbisStream* stream = VorbisStream::Open(nullptr, *file);
    file->Release();
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->Size(), 0xFFFFFFFFu);
    EXPECT_EQ(ReadWhole(*stream, 4096), "");
    delete stream;
}

TEST(VorbisStreamTest, TwoStreamsOfOneFileDecodeIndependently)
{
    SoundFixture fixture;
    DataBlock* file = BlockOf(FixtureBytes("music.ogg"));
    VorbisStream* alone = VorbisStream::Open(nullptr, *file);
    std::string expected = ReadWhole(*alone, 17640);
    delete alone;

    VorbisStream* first = VorbisStream::Open(nullptr, *file);
    VorbisStream* second = VorbisStream::Open(nullptr, *file);
    file->Release();
    std::string a;
    std::string b;
    std::string buffer(17640, '\0');
    // Interleaved reads of different sizes; each stream gives the whole sound all the same.
    for (int i = 0; i < 1000; i++)
    {
        u32 gotA = first->Read(buffer.data(), 17640);
        a.append(buffer.data(), gotA);
        u32 gotB = second->Read(buffer.data(), 4000);
        b.append(buffer.data(), gotB);
        if (gotA == 0 && gotB == 0)
            break;
    }
    EXPECT_EQ(a, expected);
    EXPECT_EQ(b, expected);

    // Parts of a frame are never asked of the decoder: 3 bytes of stereo give nothing, 7 give 4.
    first->Rewind();
    EXPECT_EQ(first->Read(buffer.data(), 3), 0u);
    EXPECT_EQ(first->Read(buffer.data(), 7), 4u);
    delete first;
    delete second;
}

TEST(VorbisStreamTest, DamagedFilesGiveNoStreamOrEndEarly)
{
    SoundFixture fixture;
    std::string music = FixtureBytes("music.ogg");
    struct Case
    {
        const char* what;
        std::string bytes;
    };
    std::string flipped = music;
    for (size_t i = 0; i < flipped.size(); i += 97)
        flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
    const Case cases[] = {
        {"garbage", Samples(5000)},
        {"a WAVE image", FixtureBytes("tone8.wav")},
        {"the first page only", music.substr(0, 60)},
        {"cut in the middle", music.substr(0, music.size() / 2)},
        {"bytes changed all over", flipped},
    };
    for (const Case& c : cases)
    {
        DataBlock* file = BlockOf(c.bytes);
        VorbisStream* stream = VorbisStream::Open(nullptr, *file);
        file->Release();
        if (stream)
        {
            EXPECT_LE(ReadWhole(*stream, 4410).size(), 44100u * 4) << c.what;
            stream->Rewind();
            ReadWhole(*stream, 4410);
            delete stream;
        }
    }
    DataBlock* empty = DataBlockRegistry::Current()->Add(0);
    if (empty)
    {
        EXPECT_EQ(VorbisStream::Open(nullptr, *empty), nullptr);
        empty->Release();
    }
}

// libvorbisidec takes a stream's first three packets for its headers, and unpacks a second comment
// header over the first, losing its blocks: a file whose headers come out of order is refused
// before the decoder reads it, while chains of streams, each with its own headers, play.
TEST(VorbisStreamTest, RefusesHeadersOutOfOrderAndPlaysChains)
{
    SoundFixture fixture;
    const std::string music = FixtureBytes("music.ogg");
    const std::vector<OggPacket> packets = PacketsOf(music);
    ASSERT_GT(packets.size(), 4u);
    DataBlock* alone = BlockOf(music);
    VorbisStream* reference = VorbisStream::Open(nullptr, *alone);
    alone->Release();
    ASSERT_NE(reference, nullptr);
    const std::string decoded = ReadWhole(*reference, 17640);
    const u32 size = reference->Size();
    delete reference;

    // The headers are the first three packets: identification, comment, setup.
    auto with = [&packets](std::initializer_list<size_t> headers)
    {
        std::vector<OggPacket> changed;
        for (size_t index : headers)
            changed.push_back({packets[index].bytes, index == 1 ? -1 : packets[index].granule});
        changed.insert(changed.end(), packets.begin() + 3, packets.end());
        return changed;
    };
    struct Case
    {
        const char* what;
        std::string bytes;
        bool opens;
        // The stated length in lengths of the sound (its streams' lengths added); 0 where the decoder
        // takes the file for one stream.
        u32 sounds;
    };
    const std::string once = OggStreamOf(packets, 7);
    const Case cases[] = {
        {"the packets as they were", once, true, 1},
        {"the comment header twice", OggStreamOf(with({0, 1, 1, 2}), 7), false, 0},
        {"the setup header before the comment", OggStreamOf(with({0, 2, 1}), 7), false, 0},
        {"the identification header twice", OggStreamOf(with({0, 0, 1, 2}), 7), false, 0},
        {"the file the fuzzer found (two comment headers, then a second stream)",
         FixtureBytes("repeated-comment-header.ogg"), false, 0},
        {"a chain of two streams", once + OggStreamOf(packets, 8), true, 2},
        {"a chain whose second stream takes the first's serial number again", once + once, true, 0},
    };
    for (const Case& c : cases)
    {
        DataBlock* file = BlockOf(c.bytes);
        VorbisStream* stream = VorbisStream::Open(nullptr, *file);
        file->Release();
        EXPECT_EQ(stream != nullptr, c.opens) << c.what;
        if (!stream)
            continue;
        if (c.sounds != 0)
        {
            EXPECT_EQ(stream->Size(), size * c.sounds) << c.what;
        }
        // The decoder ends a read where a chain's stream ends; the first stream plays whole.
        // Compared, not printed: a difference would print megabytes of samples.
        const std::string heard = ReadWhole(*stream, 17640);
        EXPECT_GE(heard.size(), decoded.size()) << c.what;
        EXPECT_TRUE(heard.compare(0, decoded.size(), decoded) == 0) << c.what;
        delete stream;
    }
}
