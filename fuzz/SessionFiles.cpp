// Any set of the session folder's names, each with fuzzed bytes (often behind the save signature),
// recovered and read as a restart does: nothing may crash or leak, recovery may drop no loadable
// image but those a finished move gives up (the undo a committed save replaces, the kept save of an
// undo that a later save followed, the atomic write's side files), the read gives the save's image
// exactly when the recovered save is one and changes no file, and a second recovery changes
// nothing. One more move (save, undo, switch, new game) then runs on what is left.

#include "app/SessionFiles.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/Heap.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/streams/MemoryStream.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/HeapBalance.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

namespace
{
const char* const Names[] = {"Vale.sav", "Vale.und", "Vale.swi",     "Vale.old",     "Vale.rdy",
                             "Vale.cur", "Vale.tmp", "Vale.rdy.new", "Vale.rdy.old", "Moor.sav"};
constexpr int NameCount = int(sizeof Names / sizeof Names[0]);

using Folder = std::map<std::string, std::string>;

Folder Describe(const MemoryFileSystem& files)
{
    Folder folder;
    Directory* root = files.Root();
    for (u16 i = 0; i < root->FileCount(); ++i)
    {
        const char* name = root->FileAt(i)->GetName();
        const u8* data = nullptr;
        u32 size = 0;
        std::string path = std::string("/") + name;
        if (files.Contents(path.c_str(), data, size))
            folder[name] = std::string(reinterpret_cast<const char*>(data), size);
    }
    return folder;
}

bool IsImage(const std::string& contents)
{
    return contents.size() >= 4 && std::memcmp(contents.data(), SessionFiles::Signature, 4) == 0;
}

bool Holds(const Folder& folder, const std::string& contents)
{
    for (const auto& [name, text] : folder)
        if (text == contents)
            return true;
    return false;
}

// True when a recovery of the folder may give up the file's image.
bool MayGo(const Folder& before, const std::string& name)
{
    const bool committed =
        before.count("Vale.rdy") || before.count("Vale.rdy.new") || before.count("Vale.rdy.old");
    if (name == "Vale.rdy.new" || name == "Vale.rdy.old")
        return true;
    if (name == "Vale.und")
        return committed;
    // A committed save stands for the save it becomes: with an undo file beside it, a save
    // followed the undo, which gave up the kept game.
    if (name == "Vale.cur")
        return committed || (before.count("Vale.sav") && before.count("Vale.und"));
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    if (size > 1 << 16)
        return 0;
    FuzzBytes bytes(data, size);
    const HeapBalance balance(heap);
    {
        MemoryFileSystem files;
        const u16 chosen = u16(bytes.Next() | (bytes.Next() << 8));
        for (int i = 0; i < NameCount; ++i)
            if (chosen & (1u << i))
            {
                std::string contents = (bytes.Next() & 1) ? std::string(SessionFiles::Signature, 4) : "";
                for (int length = bytes.Next(); length > 0 && bytes.Left() > 0; --length)
                    contents.push_back(char(bytes.Next()));
                files.AddFile(Names[i], contents.data(), u32(contents.size()));
            }
        const Folder before = Describe(files);
        SessionFiles session(*files.Root(), "Vale");
        (void)session.Recover();
        const Folder recovered = Describe(files);
        for (const auto& [name, contents] : before)
            if (IsImage(contents) && !Holds(recovered, contents) && !MayGo(before, name))
                std::abort();

        SessionFiles again(*files.Root(), "Vale");
        (void)again.Recover();
        if (Describe(files) != recovered)
            std::abort();

        MemoryStream image;
        const bool read = again.Read(image);
        const auto save = recovered.find("Vale.sav");
        const bool loadable = save != recovered.end() && IsImage(save->second);
        if (read != loadable || Describe(files) != recovered)
            std::abort();
        if (read &&
            std::string(reinterpret_cast<const char*>(image.Data()), image.Size()) != save->second.substr(4))
            std::abort();

        switch (bytes.Next() % 5)
        {
        case 0:
            (void)again.Save("next", 4);
            break;
        case 1:
            if (again.BeginUndo())
                (void)again.EndUndo(bytes.Next() & 1);
            break;
        case 2:
            (void)again.Park();
            break;
        case 3:
            (void)again.Unpark();
            break;
        default:
            (void)again.SetAside();
            break;
        }
    }
    balance.CheckBlocks();
    return 0;
}
