/*
 * Implements the wad command-line tool. Run picks the command from the first argument and parses
 * the rest with TreeTool::ParseArguments before handing plain values to Pack, List or Extract.
 * Pack scans a host folder and streams it through WadWriter into an AtomicFile in the output's
 * folder, committing only after a full write. List and Extract share Mount, which opens the
 * archive as a WadFileSystem, checks it, and prints the reason when that fails; each caller
 * deletes the mounted archive once its work is done.
 */
#include "tools/wad/WadTool.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/WadFileSystem.h"
#include "platform/host/files/HostFile.h"
#include "platform/host/files/HostFileSystem.h"
#include "tools/common/CommandLine.h"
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
// Printed by CommandLine::Help. The exit codes listed here are the ones Run, Fail and
// CommandLine::Misused return.
const char* const Usage =
    "usage: wad pack OUT.wad DIR [--priority N] [--time T]\n"
    "       wad list ARCHIVE\n"
    "       wad extract ARCHIVE DIR\n"
    "pack writes the folder's tree as a LumWAD archive; list prints its files and folders;\n"
    "extract unpacks it into a new (or empty) folder.\n"
    "  --priority N   the archive's priority among mounted archives (0 to 4294967295)\n"
    "  --time T       the time stored for every entry (0 to 4294967295)\n"
    "Exit codes: 0 done, 1 the work failed, 2 a wrong command line.\n";

// Callers return this value as their exit code, so a failure message and its exit code always come
// together.
int Fail(const std::string& message)
{
    return TreeTool::Fail("wad", message);
}

// Opens and reads an archive; on failure prints why and returns null.
WadFileSystem* Mount(const char* archive)
{
    // If stat fails, the path is not refused here: a missing file falls through to HostFile::Open
    // and gets "cannot open". Only an existing path that is not a regular file, such as a folder,
    // gets its own message.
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
    // The size is checked before any parsing, so an oversized file is refused with the limit in
    // the message instead of being read.
    if (stream->FullSize() > WadFileSystem::LargestArchive)
    {
        Fail(std::string(archive) + " is larger than an archive can be (at most " +
             std::to_string(WadFileSystem::LargestArchive) + " bytes)");
        delete stream;
        return nullptr;
    }
    // From here on, the failure paths delete only wad and no longer delete stream directly.
    WadFileSystem* wad = new WadFileSystem(stream);
    if (!wad->Root())
    {
        Fail(std::string(archive) + " is not a LumWAD archive");
        delete wad;
        return nullptr;
    }
    // A root can be found even when the rest of the archive is unreadable; this check gives that
    // case its own message.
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
    if (CommandLine::AsksForHelp(argc, argv))
        return CommandLine::Help(Usage);
    if (argc < 2)
        return CommandLine::Misuse("wad", "no command given");
    // The command is argv[1], so ParseArguments starts reading options and positionals at index 2.
    std::string command = argv[1];
    std::vector<const char*> positional;
    if (command == "pack")
    {
        unsigned long priority = 0;
        unsigned long time = 0;
        // Exactly two positionals, OUT.wad then DIR, are required before positional[0] and [1] are
        // read. Both options are bounded to 0..0xFFFFFFFF, so --priority 4294967296 is a misuse
        // and the u32 casts in Pack never truncate.
        if (!TreeTool::ParseArguments(
                "wad", argc, argv, 2, 2, positional,
                {{"--priority", &priority, 0, 0xFFFFFFFF}, {"--time", &time, 0, 0xFFFFFFFF}}))
            return CommandLine::Misused;
        return Pack(positional[0], positional[1], priority, time);
    }
    if (command == "list" || command == "extract")
    {
        // list takes one positional (the archive) and extract takes two (the archive and the
        // folder); neither accepts options.
        if (!TreeTool::ParseArguments("wad", argc, argv, 2, command == "list" ? 1 : 2, positional, {}))
            return CommandLine::Misused;
        return command == "list" ? List(positional[0]) : Extract(positional[0], positional[1]);
    }
    return CommandLine::Misuse("wad", "unknown command \"" + command + "\"");
}

int WadTool::Pack(const char* output, const char* folder, unsigned long priority, unsigned long time)
{
    if (!TreeTool::IsFolder(folder))
        return Fail(std::string(folder) + " is not a folder");
    // The whole tree is scanned up front. If anything in it cannot be read, nothing is written,
    // rather than an archive missing part of the folder.
    HostFileSystem files(folder);
    if (!files.IsComplete())
        return Fail(std::string("cannot read everything in ") + folder +
                    " (unreadable folders, links, special files or nesting too deep)");

    // The archive is written beside its place and moved there whole (AtomicFile).
    std::string outputFolder;
    std::string outputName;
    // Splits the output path into its folder and file name, because the AtomicFile is created
    // inside the target folder's root under that name.
    if (!HostFileSystem::SplitPath(output, outputFolder, outputName))
        return Fail(std::string("cannot write ") + output);
    HostFileSystem target(outputFolder.c_str(), HostFileSystem::Reach::FolderOnly);
    if (!target.Root())
        return Fail(std::string("cannot write ") + output);
    AtomicFile file(*target.Root(), outputName.c_str());
    OutStream* stream = file.Stream();
    if (!stream)
        return Fail(std::string("cannot write ") + output);
    // These casts are lossless because ParseArguments already limited both values to 32 bits.
    WadWriter writer(*stream, static_cast<u32>(priority), static_cast<u32>(time));
    bool written = writer.Write(*files.Root());
    // Commit is attempted only after a successful Write. If Write fails, the writer's own Error is
    // shown; if only Commit fails, a generic "cannot write" is shown.
    if (!written || !file.Commit())
        return Fail(written ? std::string("cannot write ") + output : writer.Error());
    return 0;
}

int WadTool::List(const char* archive)
{
    // Mount has already printed the reason, so only the exit code is returned here.
    WadFileSystem* wad = Mount(archive);
    if (!wad)
        return 1;
    TreeTool::PrintTree(*wad->Root());
    delete wad;
    // The listing is buffered on stdout; flushing reveals a write error, such as a full disk or a
    // closed pipe, and turns it into exit code 1.
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the listing");
}

int WadTool::Extract(const char* archive, const char* folder)
{
    WadFileSystem* wad = Mount(archive);
    if (!wad)
        return 1;
    std::string error;
    // ExtractTree fills error when it fails. The archive is deleted before Fail is called, so it
    // is closed on both outcomes.
    bool extracted = TreeTool::ExtractTree(*wad->Root(), archive, folder, error);
    delete wad;
    return extracted ? 0 : Fail(error);
}
