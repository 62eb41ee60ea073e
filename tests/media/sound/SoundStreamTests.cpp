#include "foundation/memory/DataBlock.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "media/sound/VorbisStream.h"
#include "media/sound/WaveStream.h"
#include "tests/media/support/SoundFixture.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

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
