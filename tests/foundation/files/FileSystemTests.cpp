#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/streams/IOStream.h"
#include "tests/foundation/support/ArchiveBuilder.h"
#include "tests/foundation/support/FileTestHelpers.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// A file system with a native-style mount path and separator, to see BuildPath at work.
class MountedFileSystem : public FileSystem
{
public:
    MountedFileSystem(const char* mount, char separator)
    {
        SetMountPath(mount);
        SetSeparator(separator);
        SetRoot(new Directory(this));
    }
};

// Data/Sub/Deep.dat, Data/World.dat, Maps/Land.dat below Worlds/North, and Root.txt.
void AddSampleTree(MemoryFileSystem& files)
{
    files.AddFile("Root.txt", "root", 4);
    files.AddFile("Data/World.dat", "world", 5);
    files.AddFile("Data/Sub/Deep.dat", "deep", 4);
    files.AddFile("Worlds/North/Maps/Land.dat", "land", 4);
}
} // namespace

TEST(FileSystemTest, PathsFollowTheTreeAndTheMount)
{
    MountedFileSystem plain("", '/');
    MountedFileSystem native("\\Program Files\\Marchfeud", '\\');
    for (MountedFileSystem* files : {&plain, &native})
    {
        Directory* sub = files->Root()->CreateFolder("Data/Sub");
        ASSERT_NE(sub, nullptr);
        ASSERT_NE(files->Root()->CreateFile("x", 1), nullptr);
        ASSERT_NE(files->Root()->CreateFile("Data/Sub/y", 1), nullptr);
    }

    struct Case
    {
        const char* path;
        const char* treePath;
        const char* plainPath;
        const char* nativePath;
    };
    const Case cases[] = {
        {"", "/", "", "\\Program Files\\Marchfeud"},
        {"Data", "/Data", "/Data", "\\Program Files\\Marchfeud\\Data"},
        {"Data/Sub", "/Data/Sub", "/Data/Sub", "\\Program Files\\Marchfeud\\Data\\Sub"},
    };
    for (const Case& c : cases)
    {
        String out;
        plain.Root()->FindFolder(c.path, false)->Path(out);
        EXPECT_EQ(Text(out), c.treePath) << c.path;
        plain.Root()->FindFolder(c.path, false)->GetPath(out);
        EXPECT_EQ(Text(out), c.plainPath) << c.path;
        native.Root()->FindFolder(c.path, false)->GetPath(out);
        EXPECT_EQ(Text(out), c.nativePath) << c.path;
    }

    String out;
    plain.Root()->FindFile("x", false)->Path(out);
    EXPECT_EQ(Text(out), "/x");
    plain.Root()->FindFile("x", false)->GetFullPath(out);
    EXPECT_EQ(Text(out), "/x");
    plain.Root()->FindFile("Data/Sub/y", false)->Path(out);
    EXPECT_EQ(Text(out), "/Data/Sub/y");
    native.Root()->FindFile("Data/Sub/y", false)->GetFullPath(out);
    EXPECT_EQ(Text(out), "\\Program Files\\Marchfeud\\Data\\Sub\\y");
    native.Root()->FindFile("x", false)->GetFullPath(out);
    EXPECT_EQ(Text(out), "\\Program Files\\Marchfeud\\x");
}

TEST(FileSystemTest, FindFolderAndFindFileFollowTheLookupRules)
{
    MemoryFileSystem files;
    AddSampleTree(files);
    Directory* root = files.Root();
    Directory* data = root->FindFolder("Data", false);
    Directory* north = root->FindFolder("Worlds/North", false);
    ASSERT_NE(data, nullptr);
    ASSERT_NE(north, nullptr);

    struct FolderCase
    {
        const char* path;
        bool recursive;
        Directory* expected;
    };
    const FolderCase folderCases[] = {
        {"", false, root},
        {"/", false, root},
        {"///Data", false, data},
        {"Data/", false, data},
        {"Worlds//North", false, north},
        {"North", false, nullptr},
        {"North", true, north},
        {"data", true, nullptr},
        {"Data/North", true, nullptr},
        {nullptr, true, nullptr},
    };
    for (const FolderCase& c : folderCases)
        EXPECT_EQ(root->FindFolder(c.path, c.recursive), c.expected) << (c.path ? c.path : "(null)");

    FileEntry* world = data->FindFile("World.dat", false);
    FileEntry* land = north->FindFile("Maps/Land.dat", false);
    ASSERT_NE(world, nullptr);
    ASSERT_NE(land, nullptr);
    struct FileCase
    {
        Directory* from;
        const char* path;
        bool recursive;
        FileEntry* expected;
    };
    const FileCase fileCases[] = {
        {data, "///World.dat", false, world},
        {root, "Data/World.dat", false, world},
        {root, "World.dat", false, nullptr},
        {root, "World.dat", true, world},
        // No Maps folder here: every subfolder is searched for Maps/Land.dat.
        {root, "Maps/Land.dat", true, land},
        {root, "Maps/Land.dat", false, nullptr},
        // A Maps folder exists below North but lacks the file; the failure inside it is final.
        {north, "Maps/Other.dat", true, nullptr},
        {root, "Data/Land.dat", true, nullptr},
        {root, "world.dat", true, nullptr},
        {root, nullptr, true, nullptr},
    };
    for (const FileCase& c : fileCases)
        EXPECT_EQ(c.from->FindFile(c.path, c.recursive), c.expected) << (c.path ? c.path : "(null)");
}

TEST(FileSystemTest, CreateFolderAndCreateFileFindBeforeTheyMake)
{
    MemoryFileSystem files;
    Directory* root = files.Root();
    FileEntry* made = root->CreateFile("/Saves/Slot/Game.sav", 10);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Size(), 10u);
    EXPECT_EQ(root->CreateFolder("Saves/Slot"), made->GetDirectory());
    EXPECT_EQ(root->CreateFolder(""), root);
    // An existing file is returned unchanged, with its size.
    EXPECT_EQ(root->CreateFile("Saves//Slot/Game.sav", 99), made);
    EXPECT_EQ(made->Size(), 10u);
    EXPECT_EQ(root->FolderCount(), 1);
    EXPECT_EQ(root->CreateFile("Saves/", 1), nullptr);
    EXPECT_EQ(root->CreateFile(nullptr, 1), nullptr);

    // A file system that cannot make folders (an archive) makes nothing.
    ArchiveBuilder archive;
    archive.End();
    WadFileSystem wad(archive.Stream());
    ASSERT_NE(wad.Root(), nullptr);
    EXPECT_EQ(wad.Root()->CreateFolder("Data"), nullptr);
    EXPECT_EQ(wad.Root()->CreateFile("x", 1), nullptr);
}

TEST(FileSystemTest, MatchesKeepsTheFrameworkWildcardRules)
{
    struct Case
    {
        const char* name;
        const char* pattern;
        bool matches;
    };
    const Case cases[] = {
        {"World.dat", "*.dat", true},
        {"World.dat", nullptr, true},
        {"", nullptr, true},
        // The star stops at the first dot: no later one is tried.
        {"a.b.dat", "*.dat", false},
        {"", "*", false},
        {"x", "*", true},
        {"abc", "abc*", false},
        {"abcd", "abc*", true},
        {"abc", "ab?", true},
        {"ab", "ab?", false},
        {"abcd", "ab?", false},
        {"World.dat", "World.dat", true},
        {"world.dat", "World.dat", false},
        {"Map.dat", "M*p.dat", true},
        {"Mapp.dat", "M*p.dat", false},
        {"x.wad", "*.wad", true},
        {"wad", "*.wad", false},
        {"", "", true},
        {"a", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Directory::Matches(c.name, c.pattern), c.matches)
            << c.name << " / " << (c.pattern ? c.pattern : "(null)");
}

TEST(FileSystemTest, FindFilesWalksDepthFirstAndSortUsesByteOrder)
{
    MemoryFileSystem files;
    files.AddFile("b.dat", "", 0);
    files.AddFile("Z.dat", "", 0);
    files.AddFile("a.txt", "", 0);
    files.AddFile("sub/c.dat", "", 0);
    files.AddFile("sub/deeper/d.dat", "", 0);
    files.AddFile("Other/e.dat", "", 0);
    Directory* root = files.Root();

    FileList found;
    root->FindFiles("*.dat", found, false);
    ASSERT_EQ(found.Count(), 2);
    EXPECT_EQ(Text(found.At(0)->GetName()), "b.dat");
    EXPECT_EQ(Text(found.At(1)->GetName()), "Z.dat");

    root->Sort(true);
    EXPECT_EQ(Text(root->FolderAt(0)->GetName()), "Other");
    EXPECT_EQ(Text(root->FolderAt(1)->GetName()), "sub");
    EXPECT_EQ(Text(root->FileAt(0)->GetName()), "Z.dat");
    EXPECT_EQ(Text(root->FileAt(1)->GetName()), "a.txt");

    found.Clear();
    root->FindFiles("*.dat", found, true);
    std::string order;
    for (u16 i = 0; i < found.Count(); i++)
        order += Text(found.At(i)->GetName()) + " ";
    EXPECT_EQ(order, "Z.dat b.dat e.dat c.dat d.dat ");
}

TEST(FileSystemTest, OpenModesOfTheMemoryFileSystem)
{
    MemoryFileSystem files;
    files.AddFile("Data/Old.dat", "old", 3);

    EXPECT_EQ(files.OpenRead("/Data/Missing"), nullptr);
    EXPECT_EQ(files.OpenWrite("/Data/Missing", false), nullptr);
    EXPECT_EQ(files.OpenWrite("/NoFolder/x", true), nullptr);
    EXPECT_EQ(files.OpenRead("/Data"), nullptr);

    OutStream* created = files.OpenWrite("/Data/New", true);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->Size(), 0u);
    EXPECT_EQ(created->Write("new", 3), 3u);
    delete created;

    // Reading and writing without the create flag makes a missing file and keeps an existing one.
    IOStream* kept = files.OpenReadWrite("/Data/Old.dat", false);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Size(), 3u);
    delete kept;
    IOStream* made = files.OpenReadWrite("/Data/Made", false);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Size(), 0u);
    delete made;
    // With the create flag an existing file is emptied.
    IOStream* emptied = files.OpenReadWrite("/Data/New", true);
    ASSERT_NE(emptied, nullptr);
    EXPECT_EQ(emptied->Size(), 0u);
    delete emptied;

    // A stream keeps its contents alive after the file is deleted.
    InStream* reader = files.OpenRead("/Data/Old.dat");
    ASSERT_NE(reader, nullptr);
    ASSERT_TRUE(files.Root()->FindFile("Data/Old.dat", false)->Delete());
    EXPECT_EQ(ReadAll(reader), "old");
    delete reader;
    EXPECT_EQ(files.OpenRead("/Data/Old.dat"), nullptr);
}

TEST(FileSystemTest, RenameAndDeleteChangeTheTreeAndTheStore)
{
    MemoryFileSystem files;
    AddSampleTree(files);
    Directory* root = files.Root();

    FileEntry* world = root->FindFile("Data/World.dat", false);
    ASSERT_TRUE(world->Rename("Renamed.dat"));
    EXPECT_EQ(root->FindFile("Data/Renamed.dat", false), world);
    EXPECT_EQ(Contents(world), "world");
    EXPECT_FALSE(world->Rename("Sub"));
    EXPECT_FALSE(world->Rename("a/b"));
    EXPECT_FALSE(world->Rename(""));

    Directory* data = root->FindFolder("Data", false);
    ASSERT_TRUE(data->Rename("Info"));
    EXPECT_EQ(root->FindFolder("Info", false), data);
    EXPECT_EQ(Contents(root->FindFile("Info/Sub/Deep.dat", false)), "deep");
    EXPECT_FALSE(root->Rename("Top"));

    // A deleted file leaves its directory's list.
    ASSERT_TRUE(root->FindFile("Root.txt", false)->Delete());
    EXPECT_EQ(root->FileCount(), 0);
    EXPECT_EQ(files.OpenRead("/Root.txt"), nullptr);

    // Deleting a folder deletes its whole subtree.
    ASSERT_TRUE(data->Delete());
    EXPECT_EQ(root->FindFolder("Info", false), nullptr);
    EXPECT_EQ(files.OpenRead("/Info/Sub/Deep.dat"), nullptr);
    EXPECT_FALSE(root->Delete());
    EXPECT_EQ(root, files.Root());
}

namespace
{
// An entry named by text its maker keeps, as archive files are.
class KeptNameFile : public FileEntry
{
public:
    KeptNameFile(Directory* directory, const char* text) : FileEntry(directory, KeptName{text}, 0) {}
};
} // namespace

TEST(FileSystemTest, AnEntryNamedByKeptTextShowsItUntilARenameGivesItAName)
{
    MemoryFileSystem files;
    files.AddFile("Box/kept.txt", "kept", 4);
    Directory* box = files.Root()->FindFolder("Box", false);
    char text[] = "kept.txt";
    char missing[] = "missing.txt";
    FileEntry* kept = new KeptNameFile(box, text);
    FileEntry* ghost = new KeptNameFile(box, missing);
    EXPECT_EQ(kept->GetName(), text);
    EXPECT_EQ(Contents(kept), "kept");

    // A refused rename, and one the store fails, keep the kept text.
    EXPECT_FALSE(kept->Rename("a/b"));
    EXPECT_FALSE(ghost->Rename("found.txt"));
    EXPECT_EQ(kept->GetName(), text);
    EXPECT_EQ(ghost->GetName(), missing);

    ASSERT_TRUE(kept->Rename("own.txt"));
    std::memset(text, 'x', sizeof text - 1);
    EXPECT_STREQ(kept->GetName(), "own.txt");
    EXPECT_EQ(Contents(kept), "kept");
}

TEST(FileSystemTest, DeleteContentsGoesOnPastAFailure)
{
    MemoryFileSystem files;
    files.AddFile("Box/a", "a", 1);
    files.AddFile("Box/c", "c", 1);
    Directory* box = files.Root()->FindFolder("Box", false);
    // An entry of the tree alone, with nothing stored behind it: deleting it fails.
    ASSERT_NE(box->CreateFile("b", 1), nullptr);
    box->Sort(false);
    // A file stored but not in the tree keeps the folder from being removed.
    OutStream* hidden = files.OpenWrite("/Box/hidden", true);
    ASSERT_NE(hidden, nullptr);
    delete hidden;

    EXPECT_FALSE(box->DeleteContents());
    ASSERT_EQ(box->FileCount(), 1);
    EXPECT_EQ(Text(box->FileAt(0)->GetName()), "b");
    EXPECT_FALSE(box->Delete());
    EXPECT_EQ(files.Root()->FindFolder("Box", false), box);

    // Once the folder can be removed, it goes with the entry that failed, and reports the failure.
    ASSERT_TRUE(files.DeleteFile("/Box/hidden"));
    EXPECT_FALSE(box->Delete());
    EXPECT_EQ(files.Root()->FindFolder("Box", false), nullptr);
}

TEST(FileSystemTest, CopyToReportsFailureWhenNothingWasCopied)
{
    MemoryFileSystem files;
    files.AddFile("Source.dat", "payload", 7);
    files.AddFile("Target/Old.dat", "previous contents", 17);
    Directory* root = files.Root();
    Directory* target = root->FindFolder("Target", false);
    FileEntry* source = root->FindFile("Source.dat", false);

    FileEntry* copy = source->CopyTo(target, nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy, target->FindFile("Source.dat", false));
    EXPECT_EQ(Contents(copy), "payload");

    // Over an existing file: the contents and the size are the new ones.
    FileEntry* old = target->FindFile("Old.dat", false);
    EXPECT_EQ(source->CopyTo(target, "Old.dat"), old);
    EXPECT_EQ(Contents(old), "payload");
    EXPECT_EQ(old->Size(), 7u);

    // A source that cannot be opened copies nothing: failure, and no new entry is left behind.
    FileEntry* hollow = root->CreateFile("Hollow.dat", 5);
    ASSERT_NE(hollow, nullptr);
    EXPECT_EQ(hollow->CopyTo(target, nullptr), nullptr);
    EXPECT_EQ(target->FindFile("Hollow.dat", false), nullptr);
    // ... and an existing target keeps what it had.
    EXPECT_EQ(hollow->CopyTo(target, "Old.dat"), nullptr);
    EXPECT_EQ(Contents(old), "payload");

    // Copying a file onto itself would empty it first: refused, contents intact.
    EXPECT_EQ(source->CopyTo(root, nullptr), nullptr);
    EXPECT_EQ(Contents(source), "payload");

    // A read-only target cannot receive the copy.
    ArchiveBuilder archive;
    archive.End();
    WadFileSystem wad(archive.Stream());
    EXPECT_EQ(source->CopyTo(wad.Root(), nullptr), nullptr);
    EXPECT_EQ(wad.Root()->FileCount(), 0);
    EXPECT_EQ(source->CopyTo(nullptr, nullptr), nullptr);
}

TEST(FileSystemTest, AFullHeapRefusesWithoutLeaking)
{
    // Each allocation in turn fails, until the heap holds out for the whole run.
    for (i32 allowed = 0; allowed < 1000; allowed++)
    {
        MemoryFileSystem files;
        HeapCheck::TestHeap().FailAfter(allowed);
        FileEntry* added = files.AddFile("Data/Sub/File.dat", "contents", 8);
        FileEntry* copied = added ? added->CopyTo(files.Root(), "Copy.dat") : nullptr;
        HeapCheck::TestHeap().FailAfter(-1);
        if (copied)
        {
            EXPECT_EQ(Contents(copied), "contents");
        }
        // Whatever was refused, what is in the tree is whole and reachable.
        FileList found;
        files.Root()->FindFiles(nullptr, found, true);
        for (u16 i = 0; i < found.Count(); i++)
            EXPECT_NE(found.At(i)->GetName(), nullptr);
        if (copied)
            break;
        EXPECT_LT(allowed, 999);
    }
}
