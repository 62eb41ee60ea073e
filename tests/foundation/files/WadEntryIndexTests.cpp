#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/WadEntryIndex.h"
#include "foundation/memory/MallocHeap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A name of the sequences below: text, or none (a name without text).
struct Name
{
    bool none;
    std::string text;
};

Name N(const char* text)
{
    return {false, text};
}

const Name None{true, ""};

// Adds every name to one folder as a builder does, once as a file and once as a subfolder: looks it
// up through the index, and adds an entry only when none was found. Every lookup must find what the
// folder's own linear lookup finds.
void Build(const std::vector<Name>& names, const char* what)
{
    Directory root(nullptr);
    Directory* folder = new Directory(&root, "folder");
    WadEntryIndex index;
    for (size_t i = 0; i < names.size(); i++)
    {
        const char* name = names[i].none ? nullptr : names[i].text.c_str();
        FileEntry* file = index.FindFile(folder, name);
        ASSERT_EQ(file, folder->FileNamed(name)) << what << ", file " << i;
        if (!file)
        {
            file = new FileEntry(folder, name, 0);
            ASSERT_TRUE(file->IsInTree()) << what;
            index.AddFile(folder, file);
        }
        Directory* sub = index.FindFolder(folder, name);
        ASSERT_EQ(sub, folder->FolderNamed(name)) << what << ", folder " << i;
        if (!sub)
        {
            sub = new Directory(folder, name);
            ASSERT_TRUE(sub->IsInTree()) << what;
            index.AddFolder(folder, sub);
        }
    }
}

std::vector<Name> Numbered(int count, int step, int modulo)
{
    std::vector<Name> names;
    for (int i = 0; i < count; i++)
    {
        std::string name = "n";
        name += std::to_string(1000 + (i * step) % modulo);
        names.push_back(N(name.c_str()));
    }
    return names;
}
// A heap that refuses every block of a kilobyte or more, and with it the index's table.
class NoTableHeap : public MallocHeap
{
public:
    void* RawAlloc(u32 size) override { return size >= 1024 ? nullptr : MallocHeap::RawAlloc(size); }
    void* RawRealloc(void* block, u32 size) override
    {
        return size >= 1024 ? nullptr : MallocHeap::RawRealloc(block, size);
    }
};
} // namespace

// In order, in reverse, in order with repeats, scrambled with repeats, with names without text and
// empty names, which count as the same name to the lookups.
TEST(WadEntryIndexTest, FindsWhatTheFolderFindsInEveryOrder)
{
    struct Case
    {
        const char* what;
        std::vector<Name> names;
    };
    std::vector<Case> cases = {
        {"ascending", Numbered(300, 1, 300)},
        {"descending", Numbered(300, 299, 300)},
        {"ascending, then again", Numbered(600, 1, 300)},
        {"scrambled with repeats", Numbered(500, 37, 211)},
        {"the last again", {N("a"), N("b"), N("b"), N("c"), N("a"), N("c")}},
        {"without text first", {None, N(""), N("a"), None, N(""), N("a")}},
        {"without text later", {N("a"), N("b"), None, N("b"), N(""), N("a"), N("")}},
        {"empty first", {N(""), N("a"), None, N("")}},
    };
    for (const Case& c : cases)
        Build(c.names, c.what);
}

// Without room for its table the index leaves every lookup to the folder, with the same results.
TEST(WadEntryIndexTest, WithoutRoomForItsTableTheFolderFindsTheSame)
{
    Heap* outer = Heap::Current();
    {
        // A heap's destructor leaves no heap current: the outer one is made current again after.
        NoTableHeap small;
        // Fewer than 128 names, so that the folder's lists themselves fit in the small blocks.
        Build(Numbered(150, 37, 97), "scrambled, no table");
    }
    outer->MakeCurrent();
}
