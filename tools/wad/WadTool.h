#pragma once

// The commands of the wad tool:
//   wad pack OUT.wad DIR [--priority N] [--time T]
//   wad list ARCHIVE
//   wad extract ARCHIVE DIR
// Every failure prints one line on stderr and gives a non-zero exit code. Outputs are written under
// a temporary name beside their final place and renamed when complete, so a failure leaves nothing
// half-written behind.

class WadTool
{
public:
    static int Run(int argc, char** argv);

private:
    static int Pack(const char* output, const char* folder, unsigned long priority, unsigned long time);
    static int List(const char* archive);
    static int Extract(const char* archive, const char* folder);
};
