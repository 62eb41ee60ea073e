/*
 * Runs the idx command line against a LumIDX container, which is a header file and a data file.
 * Run checks the arguments and dispatches to one command. List and Extract open the originals
 * read-only. Create, Put and Delete write through OutputFile side files and commit the data file
 * before the header. Put and Delete go through Change, which edits copies of both files. Before
 * storing, Create and Put count the blocks needed, and BlockLimit suggests a block size when the
 * count is too high.
 */
#include "tools/idx/IdxTool.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/IdxFileSystem.h"
#include "foundation/streams/OutStream.h"
#include "platform/host/files/HostFile.h"
#include "platform/host/files/HostFileSystem.h"
#include "tools/common/CommandLine.h"
#include "tools/common/TreeTool.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
const char* const Usage =
    "usage: idx create HEADER DATA DIR [--block-size N]\n"
    "       idx list HEADER DATA\n"
    "       idx extract HEADER DATA DIR\n"
    "       idx put HEADER DATA PATH FILE\n"
    "       idx delete HEADER DATA PATH\n"
    "create makes a LumIDX container of the folder's tree; list prints its files and folders; extract\n"
    "unpacks it into a new (or empty) folder; put stores the file at PATH; delete removes PATH.\n"
    "  --block-size N   the bytes of a data block (1 to 65535, 512 by default)\n"
    "Exit codes: 0 done, 1 the work failed, 2 a wrong command line.\n";
// Used when --block-size is absent; ParseArguments bounds any given value to 1 to 0xFFFF.
constexpr unsigned long DefaultBlockSize = 512;

// Returns TreeTool::Fail's result, which every caller passes on as the exit code.
int Fail(const std::string& message)
{
    return TreeTool::Fail("idx", message);
}

// Opens an existing container for reading; on failure prints why and returns null.
IdxFileSystem* OpenForReading(const char* header, const char* data)
{
    // The data file is tried only after the header opened, so the message names whichever failed
    // first.
    HostFile* headerStream = HostFile::Open(header, HostFile::Mode::Read, false);
    HostFile* dataStream = headerStream ? HostFile::Open(data, HostFile::Mode::Read, false) : nullptr;
    if (!dataStream)
    {
        delete headerStream;
        Fail(std::string("cannot open ") + (headerStream ? data : header));
        return nullptr;
    }
    // From here the streams belong to the container, so the failure path below deletes only idx.
    IdxFileSystem* idx = new IdxFileSystem(headerStream, dataStream);
    // A null root means the header could not be parsed.
    if (!idx->Root())
    {
        Fail(std::string(header) + " is not a LumIDX container header or is damaged");
        delete idx;
        return nullptr;
    }
    return idx;
}

// A path inside the container: '/'-separated plain names, leading '/' allowed.
bool IsContainerPath(const std::string& path)
{
    // Skipping leading slashes makes "/a" and "a" the same path; an empty or all-slash path has no
    // name and is refused.
    size_t start = path.find_first_not_of('/');
    if (start == std::string::npos)
        return false;
    // The added slash lets the loop check the last name too. For example, "/a//b" gives "a" and
    // then an empty name, so it fails; "a/b/" becomes "a/b//" and fails on its trailing empty
    // name.
    std::string rest = path.substr(start) + "/";
    for (size_t slash = rest.find('/'); slash != std::string::npos; slash = rest.find('/'))
    {
        std::string name = rest.substr(0, slash);
        if (name.empty() || name == "." || name == "..")
            return false;
        rest.erase(0, slash + 1);
    }
    return true;
}

// One file of a container being written: the container works on a side file beside it, which
// takes the file's place whole when the container is done (AtomicFile).
class OutputFile
{
public:
    // Only the pointer is kept, so the string must outlive the object. If SplitPath or Root fails,
    // file stays null, and then Open yields null and Commit yields false.
    explicit OutputFile(const char* path) : path(path)
    {
        std::string folder;
        std::string name;
        if (!HostFileSystem::SplitPath(path, folder, name))
            return;
        files = std::make_unique<HostFileSystem>(folder.c_str(), HostFileSystem::Reach::FolderOnly);
        if (files->Root())
            file = std::make_unique<AtomicFile>(*files->Root(), name.c_str());
    }

    // A new stream over the side file for the container, which owns it; with `copy` the side file
    // starts as a copy of the file. Null when the side file cannot be made or filled.
    IOStream* Open(bool copy)
    {
        FileEntry* side = file ? file->SideFile() : nullptr;
        IOStream* stream = side ? side->OpenReadWrite(true) : nullptr;
        if (!stream || !copy)
            return stream;
        HostFile* source = HostFile::Open(path, HostFile::Mode::Read, false);
        // Tell must equal the source size, so a copy that stopped short also counts as a failure.
        bool copied = source && stream->CopyFrom(*source) && stream->Tell() == source->Size();
        delete source;
        if (copied)
            return stream;
        // On failure the stream is freed here, so the caller only ever gets a full copy or null.
        delete stream;
        return nullptr;
    }
    // Flushes the side file and moves it into place; the container's streams are closed by now.
    bool Commit() { return file && file->Commit(); }

private:
    const char* path;
    std::unique_ptr<HostFileSystem> files;
    std::unique_ptr<AtomicFile> file;
};

// The blocks the folder's files take with blocks of the size: every file at least one.
u64 BlocksOf(Directory& folder, u32 blockSize)
{
    // Each file costs its size rounded up to whole blocks, and an empty file still costs one. With
    // 512-byte blocks, a 1000-byte file costs (1000 + 511) / 512 = 2 blocks. Subfolders are added
    // recursively.
    u64 blocks = 0;
    for (u16 i = 0; i < folder.FileCount(); i++)
    {
        u64 size = folder.FileAt(i)->Size();
        blocks += size == 0 ? 1 : (size + blockSize - 1) / blockSize;
    }
    for (u16 i = 0; i < folder.FolderCount(); i++)
        blocks += BlocksOf(*folder.FolderAt(i), blockSize);
    return blocks;
}

// Applies the same per-file rule as BlocksOf, so Put can take one file's blocks out of the total.
u64 BlocksOfFile(u64 size, u32 blockSize)
{
    return size == 0 ? 1 : (size + blockSize - 1) / blockSize;
}

// Why files that need more blocks than a container holds cannot be stored, and the smallest block
// size that would take them; blocks(size) counts the blocks needed with blocks of that size.
template <typename Count> std::string BlockLimit(u32 blockSize, Count blocks)
{
    std::string why = "the files need " + std::to_string(blocks(blockSize)) + " blocks of " +
                      std::to_string(blockSize) + " bytes, more than the " +
                      std::to_string(IdxFileSystem::MaxBlocks) + " a container holds; ";
    // 0xFFFF is the largest block size allowed, so if it still needs too many blocks, no size
    // helps.
    if (blocks(0xFFFF) > IdxFileSystem::MaxBlocks)
        return why + "no block size takes them";
    // Fewer blocks with larger ones: the smallest size that fits lies between the two.
    u32 low = blockSize;
    u32 high = 0xFFFF;
    while (high - low > 1)
    {
        u32 middle = low + (high - low) / 2;
        if (blocks(middle) > IdxFileSystem::MaxBlocks)
            low = middle;
        else
            high = middle;
    }
    return why + "--block-size " + std::to_string(high) + " would fit";
}

// A change to an existing container, made on copies of both files that replace the originals only
// when the container was written whole.
class Change
{
public:
    // The OutputFiles are built from the same argument pointers and only keep them, so the paths
    // must outlive the Change.
    Change(const char* header, const char* data)
        : header(header), data(data), headerFile(header), dataFile(data)
    {
    }
    // A Change dropped before Commit never moves its copies, so the original files stay as they
    // were.
    ~Change() { delete idx; }

    // The container over the copies; null after printing why.
    IdxFileSystem* Open()
    {
        // The header copy is made first; if the data copy then fails, the header copy is freed by
        // hand because no container owns it yet.
        IOStream* headerCopy = headerFile.Open(true);
        if (!headerCopy)
        {
            Fail(std::string("cannot copy ") + header);
            return nullptr;
        }
        IOStream* dataCopy = dataFile.Open(true);
        if (!dataCopy)
        {
            delete headerCopy;
            Fail(std::string("cannot copy ") + data);
            return nullptr;
        }
        // idx is stored before the Root check, so on failure the destructor frees the container
        // and both copies.
        idx = new IdxFileSystem(headerCopy, dataCopy);
        if (!idx->Root())
        {
            Fail(std::string(header) + " is not a LumIDX container header or is damaged");
            return nullptr;
        }
        return idx;
    }

    // Writes the header, closes the container and moves both copies over the originals.
    int Commit()
    {
        // The header is written while the container is still open. Deleting the container then
        // closes both streams, which the OutputFile commits require. The data file is committed
        // before the header.
        bool written = idx->WriteHeader();
        delete idx;
        idx = nullptr;
        if (!written)
            return Fail(std::string("cannot write ") + header);
        if (!dataFile.Commit())
            return Fail(std::string("cannot write ") + data);
        return headerFile.Commit() ? 0 : Fail(std::string("cannot write ") + header);
    }

private:
    const char* header;
    const char* data;
    OutputFile headerFile;
    OutputFile dataFile;
    IdxFileSystem* idx = nullptr;
};
} // namespace

int IdxTool::Run(int argc, char** argv)
{
    // Help is checked before anything else, so it works with any other arguments.
    if (CommandLine::AsksForHelp(argc, argv))
        return CommandLine::Help(Usage);
    if (argc < 2)
        return CommandLine::Misuse("idx", "no command given");
    std::string command = argv[1];
    std::vector<const char*> positional;
    if (command == "create")
    {
        unsigned long blockSize = DefaultBlockSize;
        // Three positional arguments; the 1 to 0xFFFF bound keeps the value within the u16 that
        // Create passes on.
        if (!TreeTool::ParseArguments("idx", argc, argv, 2, 3, positional,
                                      {{"--block-size", &blockSize, 1, 0xFFFF}}))
            return CommandLine::Misused;
        return Create(positional[0], positional[1], positional[2], blockSize);
    }
    // Counts the positional arguments of each command; 0 marks an unknown command.
    const int count = command == "list"                             ? 2
                      : command == "extract" || command == "delete" ? 3
                      : command == "put"                            ? 4
                                                                    : 0;
    if (count == 0)
        return CommandLine::Misuse("idx", "unknown command \"" + command + "\"");
    if (!TreeTool::ParseArguments("idx", argc, argv, 2, count, positional, {}))
        return CommandLine::Misused;
    if (command == "list")
        return List(positional[0], positional[1]);
    if (command == "extract")
        return Extract(positional[0], positional[1], positional[2]);
    if (command == "put")
        return Put(positional[0], positional[1], positional[2], positional[3]);
    // Only "delete" is left once the other counts have matched.
    return Delete(positional[0], positional[1], positional[2]);
}

int IdxTool::Create(const char* header, const char* data, const char* folder, unsigned long blockSize)
{
    // The whole host tree must be readable before any output file is touched.
    if (!TreeTool::IsFolder(folder))
        return Fail(std::string(folder) + " is not a folder");
    HostFileSystem files(folder);
    if (!files.IsComplete())
        return Fail(std::string("cannot read everything in ") + folder +
                    " (unreadable folders, links, special files or nesting too deep)");

    OutputFile headerFile(header);
    OutputFile dataFile(data);
    // The side files start empty; the data side file is made only once the header side file
    // exists.
    IOStream* headerStream = headerFile.Open(false);
    IOStream* dataStream = headerStream ? dataFile.Open(false) : nullptr;
    if (!dataStream)
    {
        delete headerStream;
        return Fail(std::string("cannot write ") + (headerStream ? data : header));
    }

    IdxFileSystem* idx = new IdxFileSystem(headerStream, dataStream, static_cast<u16>(blockSize), 1);
    std::string failed;
    bool copied = TreeTool::CopyTree(*files.Root(), *idx->Root(), failed);
    // The header is written only after the whole tree was stored.
    bool written = copied && idx->WriteHeader();
    // Deleting the container closes both streams before the commits.
    delete idx;
    if (!written)
    {
        if (copied)
            return Fail(std::string("cannot write ") + header);
        // When the copy fails, the host tree's blocks are recounted to see whether the block limit
        // caused it, and if so the message suggests a size that fits.
        auto blocks = [&files](u32 size) { return BlocksOf(*files.Root(), size); };
        if (blocks(u32(blockSize)) > IdxFileSystem::MaxBlocks)
            return Fail("cannot store " + failed + ": " + BlockLimit(u32(blockSize), blocks));
        return Fail("cannot store " + failed);
    }
    // The data file is replaced first, and the header only if that worked.
    if (!dataFile.Commit())
        return Fail(std::string("cannot write ") + data);
    if (!headerFile.Commit())
        return Fail(std::string("cannot write ") + header);
    return 0;
}

int IdxTool::List(const char* header, const char* data)
{
    IdxFileSystem* idx = OpenForReading(header, data);
    if (!idx)
        return 1;
    TreeTool::PrintTree(*idx->Root());
    delete idx;
    // The flush catches a failed write to stdout, which would otherwise still exit 0.
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the listing");
}

int IdxTool::Extract(const char* header, const char* data, const char* folder)
{
    IdxFileSystem* idx = OpenForReading(header, data);
    if (!idx)
        return 1;
    std::string error;
    // On failure, error holds the message to print.
    bool extracted = TreeTool::ExtractTree(*idx->Root(), header, folder, error);
    delete idx;
    return extracted ? 0 : Fail(error);
}

int IdxTool::Put(const char* header, const char* data, const char* path, const char* file)
{
    // A bad path is a command-line misuse, exit code 2, and is caught before any file is opened.
    if (!IsContainerPath(path))
        return CommandLine::Misuse("idx", std::string(path) + " is no path of plain names");
    // The source is opened before copying the container, so a missing file costs no copy.
    HostFile* source = HostFile::Open(file, HostFile::Mode::Read, false);
    if (!source)
        return Fail(std::string("cannot open ") + file);
    Change change(header, data);
    IdxFileSystem* idx = change.Open();
    if (!idx)
    {
        delete source;
        return 1;
    }
    // A folder at the path cannot be replaced by a file.
    if (idx->Root()->FindFolder(path, false))
    {
        delete source;
        return Fail(std::string(path) + " is a folder in " + header);
    }
    // What the container would hold afterwards: its files, less the one replaced, and the new one.
    FileEntry* replaced = idx->Root()->FindFile(path, false);
    const u64 replacedSize = replaced ? replaced->Size() : 0;
    const u64 newSize = source->Size();
    // Example with 512-byte blocks: a container using 10 blocks, of which 2 belong to a 1000-byte
    // file being replaced by a 1-byte file, counts 10 - 2 + 1 = 9.
    auto blocks = [idx, replaced, replacedSize, newSize](u32 size)
    {
        return BlocksOf(*idx->Root(), size) - (replaced ? BlocksOfFile(replacedSize, size) : 0) +
               BlocksOfFile(newSize, size);
    };
    const u32 blockSize = idx->BlockSize();
    // The limit is checked before anything is written, so an overfull container fails with a
    // suggested block size.
    if (blocks(blockSize) > IdxFileSystem::MaxBlocks)
    {
        delete source;
        return Fail(std::string("cannot store ") + file + " as " + path + ": " +
                    BlockLimit(blockSize, blocks) + " (idx create makes a container anew)");
    }
    FileEntry* entry = idx->Root()->CreateFile(path, 0);
    OutStream* out = entry ? entry->OpenWrite(true) : nullptr;
    // The copy counts only if every byte of the source arrived.
    bool stored = out && out->CopyFrom(*source) && out->Tell() == source->Size();
    delete out;
    delete source;
    if (!stored)
        return Fail(std::string("cannot store ") + file + " as " + path);
    return change.Commit();
}

int IdxTool::Delete(const char* header, const char* data, const char* path)
{
    if (!IsContainerPath(path))
        return CommandLine::Misuse("idx", std::string(path) + " is no path of plain names");
    Change change(header, data);
    IdxFileSystem* idx = change.Open();
    if (!idx)
        return 1;
    bool deleted;
    // A file at the path is tried before a folder.
    if (FileEntry* entry = idx->Root()->FindFile(path, false))
        deleted = entry->Delete();
    else if (Directory* folder = idx->Root()->FindFolder(path, false))
        deleted = folder->Delete();
    else
        return Fail(std::string("no ") + path + " in " + header);
    if (!deleted)
        return Fail(std::string("cannot delete ") + path);
    return change.Commit();
}
