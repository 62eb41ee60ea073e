/*
 * Entry point of the media tool. Run hands picture, text and icons to their own commands and
 * handles sound here. Sound reads the whole .wav or .ogg file into a heap data block and opens the
 * game's stream over it. It decodes the stream to 16-bit samples, then either prints the stream's
 * figures with --info or writes a canonical PCM WAV through MediaFiles::WriteOutput, or both.
 */
#include "tools/media/MediaTool.h"

#include "foundation/memory/DataBlock.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "media/sound/SoundStream.h"
#include "media/sound/VorbisStream.h"
#include "media/sound/WaveStream.h"
#include "platform/host/files/HostFile.h"
#include "tools/common/CommandLine.h"
#include "tools/common/TreeTool.h"
#include "tools/media/IconsCommand.h"
#include "tools/media/MediaFiles.h"
#include "tools/media/PictureCommand.h"
#include "tools/media/TextCommand.h"

#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
const char* const Usage =
    "usage: media sound IN [OUT.wav] [--info]\n"
    "       media picture IN [OUT.png|OUT.ppm] [--info] [--scale N/D] [--alpha-entries N]\n"
    "                     [--over R,G,B [--opacity N]]\n"
    "       media text DOC FONT TEXT [OUT.png] [--width W] [--align left|right|center] [--color R,G,B]\n"
    "                  [--scale N/D] [--measure]\n"
    "       media icons DOC SET.FAMILY [--scale N/D] [--icon-scale N/D]\n"
    "sound decodes a .wav or .ogg file as the game does into a 16-bit WAV; --info prints\n"
    "  RATE CHANNELS BITS BYTES.\n"
    "picture reads a .bmp, .png or .tga picture as the game does and writes its pixels; --info prints\n"
    "  WIDTH HEIGHT FORMAT PALETTE ALPHAENTRIES.\n"
    "  --scale N/D          the display scale the picture loads at\n"
    "  --alpha-entries N    that many palette entries of a .bmp are transparent\n"
    "  --over R,G,B         draws the picture over the colour\n"
    "  --opacity N          at that opacity (0 to 255)\n"
    "text draws the UTF-8 TEXT with the dotted FONT of DOC's picture sets into an RGBA PNG.\n"
    "  --width W            wraps at W pixels\n"
    "  --align A            left, right or center\n"
    "  --color R,G,B        the text's colour (white by default)\n"
    "  --measure            prints WIDTH HEIGHT\n"
    "icons prints NAME X Y W H for each icon of the family as the game cuts it.\n"
    "  --icon-scale N/D     the picture ratio of the icons' bitmap\n"
    "DOC is a picture-set document (such as Data/Graphics.dat) or a .wad archive holding\n"
    "Data/Graphics.dat; pictures are found from the archive's root, as the game finds them.\n"
    "Options may come in any order. Exit codes: 0 done, 1 the work failed, 2 a wrong command line.\n";

int Fail(const std::string& message)
{
    return TreeTool::Fail("media", message);
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Writes little-endian, as RIFF requires; only the low 16 bits of value are kept.
void PutU16(std::vector<u8>& out, u32 value)
{
    out.push_back(static_cast<u8>(value));
    out.push_back(static_cast<u8>(value >> 8));
}

void PutU32(std::vector<u8>& out, u32 value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

// The canonical 44-byte header of 16-bit PCM.
std::vector<u8> WaveHeader(u32 rate, u32 channels, u32 bytes)
{
    std::vector<u8> header;
    // Room for the whole header at once (GCC 12 otherwise sees an overflow in the first insert).
    header.reserve(44);
    const char* riff = "RIFF";
    header.insert(header.end(), riff, riff + 4);
    // The RIFF size counts everything after itself: the 4 bytes of "WAVE", the 24-byte fmt chunk
    // and the 8-byte data header make 36, plus the sample bytes.
    PutU32(header, 36 + bytes);
    const char* wave = "WAVEfmt ";
    header.insert(header.end(), wave, wave + 8);
    PutU32(header, 16);
    PutU16(header, 1);
    PutU16(header, channels);
    PutU32(header, rate);
    // The byte rate and block align assume 16-bit samples. At 22050 Hz stereo they are 88200 and
    // 4.
    PutU32(header, rate * channels * 2);
    PutU16(header, channels * 2);
    PutU16(header, 16);
    const char* data = "data";
    header.insert(header.end(), data, data + 4);
    PutU32(header, bytes);
    return header;
}

// The whole stream as 16-bit samples, read 200 ms at a time.
bool Decode(SoundStream& stream, std::vector<u8>& samples)
{
    // The piece is a fifth of a second's bytes, trimmed to whole frames. For example, 8890 bytes
    // with 4-byte frames become 8888, so no read splits a frame.
    u32 piece = stream.BytesPerSecond() / 5;
    piece -= piece % stream.FrameBytes();
    std::vector<u8> buffer(piece);
    for (;;)
    {
        // A read of zero bytes is taken as the end of the stream.
        u32 got = stream.Read(buffer.data(), piece);
        if (got == 0)
            return true;
        if (stream.Bits() == 16)
        {
            samples.insert(samples.end(), buffer.begin(), buffer.begin() + got);
        }
        else
        {
            // 8-bit PCM is unsigned around 128. Subtracting 128 and scaling by 256 maps 0 to
            // -32768 (0x8000) and 255 to 32512, which are stored as 16-bit two's complement.
            for (u32 i = 0; i < got; i++)
                PutU16(samples, static_cast<u32>((buffer[i] - 128) * 256) & 0xFFFF);
        }
        // Decoding fails once the samples pass 0x7FFFFFFF bytes. This keeps 36 plus the data size
        // within the 32-bit RIFF fields.
        if (samples.size() > 0x7FFFFFFF)
            return false;
    }
}
} // namespace

int MediaTool::Run(int argc, char** argv)
{
    if (CommandLine::AsksForHelp(argc, argv))
        return CommandLine::Help(Usage);
    if (argc < 2)
        return CommandLine::Misuse("media", "no command given");
    const std::string command = argv[1];
    if (command == "picture")
        return PictureCommand::Run(argc, argv);
    if (command == "text")
        return TextCommand::Run(argc, argv);
    if (command == "icons")
        return IconsCommand::Run(argc, argv);
    if (command != "sound")
        return CommandLine::Misuse("media", "unknown command \"" + command + "\"");
    std::vector<const char*> files;
    bool info = false;
    // Up to two plain arguments become IN and OUT in the order given, and --info may come anywhere
    // among them.
    for (int i = 2; i < argc; ++i)
    {
        const std::string argument = argv[i];
        if (argument == "--info")
            info = true;
        else if (argument.rfind("-", 0) == 0)
            return CommandLine::Misuse("media", "unknown option " + argument);
        else if (files.size() < 2)
            files.push_back(argv[i]);
        else
            return CommandLine::Misuse("media", "unexpected argument \"" + argument + "\"");
    }
    if (files.empty())
        return CommandLine::Misuse("media", "sound needs IN");
    // Without OUT the command has nothing to do unless --info asks for the figures.
    if (files.size() < 2 && !info)
        return CommandLine::Misuse("media", "sound needs OUT.wav or --info");
    return Sound(files[0], files.size() > 1 ? files[1] : nullptr, info);
}

int MediaTool::Sound(const char* input, const char* output, bool info)
{
    std::string name = input;
    // The suffix is compared as written, so a name ending in ".WAV" is refused.
    bool vorbis = EndsWith(name, ".ogg");
    if (!vorbis && !EndsWith(name, ".wav"))
        return Fail(name + " is neither a .wav nor an .ogg file");
    HostFile* in = HostFile::Open(input, HostFile::Mode::Read, false);
    if (!in)
        return Fail(std::string("cannot open ") + input);
    HeapDataBlockRegistry registry;
    u32 size = in->Size();
    // A zero-byte file gets no block and so fails as unreadable.
    DataBlock* file = size > 0 ? registry.Add(size) : nullptr;
    bool read = file && in->ReadAll(*file) == size;
    delete in;
    if (!read)
    {
        if (file)
            file->Release();
        return Fail(std::string("cannot read ") + input);
    }

    // A stream that fails to open leaves stream null, which makes decoded false below.
    SoundStream* stream = vorbis ? static_cast<SoundStream*>(VorbisStream::Open(nullptr, *file))
                                 : WaveStream::Open(nullptr, file->Data(), file->Size());
    std::vector<u8> samples;
    bool decoded = stream && Decode(*stream, samples);
    if (decoded && info)
        std::printf("%u %u %u %u\n", static_cast<unsigned>(stream->Rate()),
                    static_cast<unsigned>(stream->Channels()), static_cast<unsigned>(stream->Bits()),
                    static_cast<unsigned>(stream->Size()));
    // Rate and channels are kept before the stream is deleted, because the header is built after
    // that.
    u32 rate = stream ? stream->Rate() : 0;
    u32 channels = stream ? stream->Channels() : 0;
    delete stream;
    // file cannot be null here, since a failed read has already returned above. It is released
    // only after the stream opened over its data is deleted.
    file->Release();
    if (!decoded)
        return Fail(std::string(input) + " is no sound the game can play");

    // With --info alone nothing is written, and the flush of the printed figures decides the exit
    // code.
    if (!output)
        return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the information");
    // The cast keeps the size whole, because a successful decode never holds more than 0x7FFFFFFF
    // bytes.
    std::vector<u8> image = WaveHeader(rate, channels, static_cast<u32>(samples.size()));
    image.insert(image.end(), samples.begin(), samples.end());
    if (!MediaFiles::WriteOutput(output, image))
        return Fail(std::string("cannot write ") + output);
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the information");
}
