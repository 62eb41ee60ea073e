#pragma once

// The commands of the idx tool, for "LumIDX" block containers (a header file and a data file):
//   idx create HEADER DATA DIR [--block-size N]   a new container holding the host folder DIR
//   idx list HEADER DATA                          every file with its size and every folder
//   idx extract HEADER DATA DIR                   the container's tree into the new folder DIR
//   idx put HEADER DATA PATH FILE                 the host FILE as PATH, replacing a file there
//   idx delete HEADER DATA PATH                   removes the file or folder PATH
// Every failure prints one line on stderr and gives a non-zero exit code. A changed container is
// written as two temporary files beside HEADER and DATA, which are renamed over them only when both
// are complete, the data first.

class IdxTool
{
public:
    static int Run(int argc, char** argv);

private:
    static int Create(const char* header, const char* data, const char* folder, unsigned long blockSize);
    static int List(const char* header, const char* data);
    static int Extract(const char* header, const char* data, const char* folder);
    static int Put(const char* header, const char* data, const char* path, const char* file);
    static int Delete(const char* header, const char* data, const char* path);
};
