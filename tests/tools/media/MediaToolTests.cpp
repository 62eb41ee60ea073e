/*
 * Runs the media tool's sound command as a child process and checks what it writes. 8-bit and
 * 16-bit WAVE sources and an Ogg Vorbis fixture all come out as 16-bit WAVE, --info prints one
 * line of facts, and bad command lines or inputs are refused. Each test works in its own
 * TempFolder: fixtures are read from the MARCHFEUD_SOUND_FIXTURES folder, and the tool's output is
 * read back from the scratch folder.
 */
#include "foundation/Types.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/foundation/support/ToolRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
ToolOutcome RunMedia(const TempFolder& scratch, const std::vector<std::string>& arguments)
{
    return RunTool(MARCHFEUD_MEDIA_TOOL, scratch, arguments);
}

std::string Fixture(const std::string& name)
{
    return TempFolder::Read(std::string(MARCHFEUD_SOUND_FIXTURES) + "/" + name);
}

u32 U32At(const std::string& bytes, size_t at)
{
    // Reads a little-endian 32-bit value from the four bytes starting at at. The top byte is
    // widened to u32 before the shift by 24, so a byte of 128 or more does not shift into an int's
    // sign bit. The caller must keep at + 3 inside bytes.
    return static_cast<u8>(bytes[at]) | static_cast<u8>(bytes[at + 1]) << 8 |
           static_cast<u8>(bytes[at + 2]) << 16 | static_cast<u32>(static_cast<u8>(bytes[at + 3])) << 24;
}
} // namespace

TEST(MediaToolTest, DecodesWaveAndVorbisToSixteenBitWave)
{
    TempFolder temp;
    // 8-bit samples become (s - 128) x 256.
    ToolOutcome wave = RunMedia(
        temp, {"sound", std::string(MARCHFEUD_SOUND_FIXTURES) + "/tone8.wav", temp / "tone.wav", "--info"});
    ASSERT_EQ(wave.exitCode, 0) << wave.error;
    EXPECT_EQ(wave.out, "11025 1 8 3307\n");
    std::string source = Fixture("tone8.wav");
    std::string out = TempFolder::Read(temp / "tone.wav");
    // The output is a 44-byte header plus two bytes for each of the fixture's 3307 8-bit samples:
    // 44 + 6614 = 6658 bytes.
    ASSERT_EQ(out.size(), 44u + 2 * 3307);
    EXPECT_EQ(out.substr(0, 4), "RIFF");
    // Offsets 24, 34 and 40 of the 44-byte WAVE header hold the sample rate, the bits per sample
    // and the data length in bytes.
    EXPECT_EQ(U32At(out, 24), 11025u);
    EXPECT_EQ(static_cast<u8>(out[34]), 16u);
    EXPECT_EQ(U32At(out, 40), 2u * 3307);
    // Every 101st sample is checked, which is 33 of the 3307.
    for (size_t i = 0; i < 3307; i += 101)
    {
        // The source's samples start after its own 44-byte header. A byte of 0 must give -32768
        // and a byte of 255 must give 32512.
        int expected = (static_cast<u8>(source[44 + i]) - 128) * 256;
        // The two little-endian output bytes are cast to int16_t so that values of 0x8000 and
        // above come back negative.
        int got =
            static_cast<int16_t>(static_cast<u8>(out[44 + 2 * i]) | static_cast<u8>(out[45 + 2 * i]) << 8);
        EXPECT_EQ(got, expected) << i;
    }

    // 16-bit samples pass through; the Vorbis fixture decodes to its stated length.
    ASSERT_EQ(
        RunMedia(temp, {"sound", std::string(MARCHFEUD_SOUND_FIXTURES) + "/click.wav", temp / "click.wav"})
            .exitCode,
        0);
    // A 16-bit source comes out byte for byte identical to the fixture.
    EXPECT_EQ(TempFolder::Read(temp / "click.wav"), Fixture("click.wav"));
    ToolOutcome vorbis = RunMedia(
        temp, {"sound", std::string(MARCHFEUD_SOUND_FIXTURES) + "/mono.ogg", temp / "mono.wav", "--info"});
    ASSERT_EQ(vorbis.exitCode, 0) << vorbis.error;
    EXPECT_EQ(vorbis.out, "22050 1 16 22050\n");
    EXPECT_EQ(TempFolder::Read(temp / "mono.wav").size(), 44u + 22050);
}

TEST(MediaToolTest, ErrorsGiveOneLineAndLeaveNothingBehind)
{
    TempFolder temp;
    temp.Write("bad.ogg", "OggS but nothing more");
    temp.Write("short.wav", "RIFF");
    temp.Write("sound.mp3", "ID3");
    const std::string good = std::string(MARCHFEUD_SOUND_FIXTURES) + "/click.wav";
    // Each case pairs a label with its command line. bad.ogg has only the Ogg tag and no stream,
    // short.wav is just four bytes, and sound.mp3 is neither format.
    ExpectRefusals(MARCHFEUD_MEDIA_TOOL, temp,
                   {
                       {"no command", {}},
                       {"unknown command", {"picture", good, temp / "x.wav"}},
                       {"no output", {"sound", good}},
                       {"unknown option", {"sound", good, temp / "x.wav", "--all"}},
                       {"a missing input", {"sound", temp / "missing.wav", temp / "x.wav"}},
                       {"an undecodable Ogg file", {"sound", temp / "bad.ogg", temp / "x.wav"}},
                       {"a WAVE file shorter than its header", {"sound", temp / "short.wav", temp / "x.wav"}},
                       {"another kind of file", {"sound", temp / "sound.mp3", temp / "x.wav"}},
                       {"an output in a missing folder", {"sound", good, temp / "no/x.wav"}},
                   });
}

// --info alone prints the sound's facts and writes nothing: an option never names the output, and
// options may come before the files.
TEST(MediaToolTest, InfoAloneWritesNothingAndOptionsComeAnywhere)
{
    TempFolder temp;
    // This snapshot of the scratch folder is compared after the --info run to show that no file
    // was written.
    const std::string before = TempFolder::Describe(temp.Path());
    const std::string tone = std::string(MARCHFEUD_SOUND_FIXTURES) + "/tone8.wav";
    ToolOutcome info = RunMedia(temp, {"sound", tone, "--info"});
    EXPECT_EQ(info.exitCode, 0) << info.error;
    EXPECT_EQ(info.out, "11025 1 8 3307\n");
    EXPECT_EQ(TempFolder::Describe(temp.Path()), before);
    // With --info before the input, the last positional argument still names the output.
    ToolOutcome first = RunMedia(temp, {"sound", "--info", tone, temp / "tone.wav"});
    EXPECT_EQ(first.exitCode, 0) << first.error;
    EXPECT_EQ(first.out, "11025 1 8 3307\n");
    EXPECT_EQ(TempFolder::Read(temp / "tone.wav").size(), 44u + 2 * 3307);
}
