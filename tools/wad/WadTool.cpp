#include "tools/wad/WadTool.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/WadFileSystem.h"
#include "platform/host/files/HostFile.h"
#include "platform/host/files/HostFileSystem.h"
#include "tools/common/TreeTool.h"
#include "tools/common/WadWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
const char* Usage = "usage: wad pack OUT.wad DIR [--priority N] [--time T] | wad list ARCHIVE | "
                    "wad extract ARCHIVE DIR";

int Fail(const std::string& message)
{
    return TreeTool::Fail("wad", message);
}

// Opens and reads an archive; on failure prints why and returns null.
WadFileSystem* Mount(const char* archive)
{
    struct stat info;
    if (stat(archive, &info) == 0 && !S_ISREG(info.st_mode))
    {
        Fail(std::string(archive) + " is not a regular file");
        return nullptr;
    }
    HostFile* stream = HostFile::Open(archive, HostFile::Mode::Read, false);
    if (!stream)
    {
        Fail(std::string("cannot open ") + archive);
        return nullptr;
    }
    if (stream->FullSize() > WadFileSystem::LargestArchive)
    {
        Fail(std::string(archive) + " is larger than an archive can be (at most " +
             std::to_string(WadFileSystem::LargestArchive) + " bytes)");
        delete stream;
        return nullptr;
    }
    WadFileSystem* wad = new WadFileSystem(stream);
    if (!wad->Root())
    {
        Fail(std::string(archive) + " is not a LumWAD archive");
        delete wad;
        return nullptr;
    }
    if (!wad->IsComplete())
    {
        Fail(std::string(archive) + " is truncated or damaged");
        delete wad;
        return nullptr;
    }
    return wad;
}
} // namespace

int WadTool::Run(int argc, char** argv)
{
    if (argc < 2)
        return Fail(Usage);
    std::string command = argv[1];
    if (command == "pack")
    {
        unsigned long priority = 0;
        unsigned long time = 0;
        std::vector<const char*> positional;
        if (!TreeTool::ParseArguments(
                "wad", Usage, argc, argv, 2, 2, positional,
                {{"--priority", &priority, 0, 0xFFFFFFFF}, {"--time", &time, 0, 0xFFFFFFFF}}))
            return 1;
        return Pack(positional[0], positional[1], priority, time);
    }
    if (command == "list" && argc == 3)
        return List(argv[2]);
    if (command == "extract" && argc == 4)
        return Extract(argv[2], argv[3]);
    return Fail(Usage);
}

int WadTool::Pack(const char* output, const char* folder, unsigned long priority, unsigned long time)
{
    if (!TreeTool::IsFolder(folder))
        return Fail(std::string(folder) + " is not a folder");
    HostFileSystem files(folder);
    if (!files.IsComplete())
        return Fail(std::string("cannot read everything in ") + folder +
                    " (unreadable folders, links, special files or nesting too deep)");

    // The archive is written beside its place and moved there whole (AtomicFile).
    std::string outputFolder;
    std::string outputName;
    if (!HostFileSystem::SplitPath(output, outputFolder, outputName))
        return Fail(std::string("cannot write ") + output);
    HostFileSystem target(outputFolder.c_str(), HostFileSystem::Reach::FolderOnly);
    if (!target.Root())
        return Fail(std::string("cannot write ") + output);
    AtomicFile file(*target.Root(), outputName.c_str());
    OutStream* stream = file.Stream();
    if (!stream)
        return Fail(std::string("cannot write ") + output);
    WadWriter writer(*stream, static_cast<u32>(priority), static_cast<u32>(time));
    bool written = writer.Write(*files.Root());
    if (!written || !file.Commit())
        return Fail(written ? std::string("cannot write ") + output : writer.Error());
    return 0;
}

int WadTool::List(const char* archive)
{
    WadFileSystem* wad = Mount(archive);
    if (!wad)
        return 1;
    TreeTool::PrintTree(*wad->Root());
    delete wad;
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the listing");
}

int WadTool::Extract(const char* archive, const char* folder)
{
    WadFileSystem* wad = Mount(archive);
    if (!wad)
        return 1;
    std::string error;
    bool extracted = TreeTool::ExtractTree(*wad->Root(), archive, folder, error);
    delete wad;
    return extracted ? 0 : Fail(error);
}
