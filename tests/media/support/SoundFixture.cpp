/*
 * Helpers for the sound tests. They read fixture files and stop the program when one is missing.
 * They build 44-byte PCM WAVE images field by field in little-endian order, and make sample bytes
 * that change from byte to byte. They also parse documents from text and copy bytes into a block
 * of the current registry.
 */
#include "tests/media/support/SoundFixture.h"

#include "foundation/memory/DataBlock.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/streams/MemoryStream.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

std::string FixtureBytes(const std::string& name)
{
    std::ifstream in(std::string(MARCHFEUD_SOUND_FIXTURES) + "/" + name, std::ios::binary);
    if (!in.good())
    {
        // The fixtures are part of the sources: without one the test cannot mean anything.
        std::fprintf(stderr, "the fixture %s is missing\n", name.c_str());
        std::abort();
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace
{
void Put16(std::string& out, u32 value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, u32 value)
{
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}
} // namespace

std::string WaveImage(u16 channels, u32 rate, u16 bits, const std::string& samples, u32 sizeField)
{
    std::string image = "RIFF";
    // The RIFF size is the file length minus 8. It always follows the real sample count, even when
    // sizeField states another.
    Put32(image, 36 + static_cast<u32>(samples.size()));
    image += "WAVEfmt ";
    Put32(image, 16);
    Put16(image, 1);
    Put16(image, channels);
    Put32(image, rate);
    // The byte rate is rate × channels × bits / 8. For example, 22050 Hz, 2 channels and 16 bits
    // give 88200, with a block align of 4.
    Put32(image, rate * channels * bits / 8);
    Put16(image, channels * bits / 8);
    Put16(image, bits);
    image += "data";
    Put32(image, sizeField);
    return image + samples;
}

std::string Samples(u32 bytes)
{
    std::string samples(bytes, '\0');
    for (u32 i = 0; i < bytes; i++)
        samples[i] = static_cast<char>(i * 13 + i / 7);
    return samples;
}

std::unique_ptr<Document> ParseSoundDocument(const std::string& text)
{
    MemoryStream stream;
    (void)stream.Write(text.data(), static_cast<u32>(text.size()));
    // Rewound so that Document parses from the first byte written.
    stream.Rewind();
    return std::make_unique<Document>(stream);
}

DataBlock* BlockOf(const std::string& bytes)
{
    // Uses whichever registry is current, for example a SoundFixture's, so one must exist before
    // this is called.
    DataBlock* block = DataBlockRegistry::Current()->Add(static_cast<u32>(bytes.size()));
    block->CopyFrom(bytes.data());
    return block;
}
