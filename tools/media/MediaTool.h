#pragma once

// The commands of the media tool:
//   media sound IN [OUT.wav] [--info]
// decodes the ".wav" or ".ogg" file IN through the game's sound streams, in reads of 200 ms, and
// writes the samples as a 16-bit PCM WAVE file (an 8-bit sample s becomes (s - 128) x 256); with
// --info it prints "RATE CHANNELS BITS BYTES" of the stream as the game opens it, and OUT may be left
// out. Every failure prints one line on stderr (exit codes as in CommandLine.h); OUT is written under
// a temporary name and renamed when complete. Options may come anywhere; `--help` prints the usage.
//   media picture IN [OUT] ...
// reads a picture as the game does and writes its pixels (see PictureCommand.h).
//   media text DOC FONT TEXT OUT.png ...
// draws a text with a font of the document's picture sets (see TextCommand.h).
//   media icons DOC SET.FAMILY ...
// prints the icons of an icon family as cut (see IconsCommand.h).

class MediaTool
{
public:
    static int Run(int argc, char** argv);

private:
    static int Sound(const char* input, const char* output, bool info);
};
