/*
 * Tests how a union of archive and memory file systems merges its members into one sorted,
 * read-only tree whose files each stand for one member's copy. A helper builds a one-file archive
 * at a chosen priority and time. Each test adds members to a UnionFileSystem, then reads the
 * merged root through FindFile and the Contents and Describe helpers. The tests keep every member
 * alive for as long as the union that holds it. BeginUpdate and EndUpdate pairs hold the merge
 * back until the outermost end, and the last test makes allocations fail during that merge.
 */
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/files/UnionFile.h"
#include "foundation/files/UnionFileSystem.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/streams/InStream.h"
#include "tests/foundation/support/ArchiveBuilder.h"
#include "tests/foundation/support/FileTestHelpers.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// An archive with Data/Strings.dat holding `text` at `time`.
std::unique_ptr<WadFileSystem> StringsArchive(u32 priority, u32 time, const char* text)
{
    ArchiveBuilder archive(priority);
    // The first End closes Data and the second closes the root.
    archive.Folder("Data").File("Strings.dat", text, time).End().End();
    return std::make_unique<WadFileSystem>(archive.Stream());
}
} // namespace

TEST(UnionFileSystemTest, NewestTimeWinsThenHigherPriorityThenOrderOfAddition)
{
    struct Member
    {
        u32 priority;
        u32 time;
        const char* text;
    };
    struct Case
    {
        const char* what;
        std::vector<Member> members;
        const char* winner;
    };
    // In the last case a signed comparison would read 0x80000000 as negative, so time 1 would win
    // and "small" would be picked. An unsigned one picks "large".
    const Case cases[] = {
        {"equal times: higher priority", {{5, 10, "five"}, {9, 10, "nine"}}, "nine"},
        {"equal times, added the other way", {{9, 10, "nine"}, {5, 10, "five"}}, "nine"},
        {"newer time in the lower priority", {{5, 11, "five"}, {9, 10, "nine"}}, "five"},
        {"newest of three", {{1, 3, "a"}, {2, 7, "b"}, {3, 5, "c"}}, "b"},
        {"equal in both: first added", {{4, 10, "first"}, {4, 10, "second"}}, "first"},
        {"times compare unsigned", {{9, 1, "small"}, {1, 0x80000000u, "large"}}, "large"},
    };
    for (const Case& c : cases)
    {
        // Declared before the union, so the archives are destroyed after it.
        std::vector<std::unique_ptr<WadFileSystem>> archives;
        UnionFileSystem files;
        for (const Member& m : c.members)
        {
            archives.push_back(StringsArchive(m.priority, m.time, m.text));
            // Outside an update, each AddMember merges at once, so the lookup below needs no
            // further call.
            files.AddMember(archives.back().get());
        }
        FileEntry* strings = files.Root()->FindFile("Data/Strings.dat", false);
        ASSERT_NE(strings, nullptr) << c.what;
        EXPECT_EQ(Contents(strings), c.winner) << c.what;
    }
}

TEST(UnionFileSystemTest, FoldersMergeAndTheTreeIsSorted)
{
    ArchiveBuilder first(1);
    first.Folder("Data").File("z.dat", "z").File("b.dat", "b").End().File("top", "1").End();
    ArchiveBuilder second(2);
    second.Folder("Data").Folder("Sub").File("s.dat", "s").End().File("a.dat", "a").End().End();
    ArchiveBuilder third(3);
    third.Folder("Data").File("Z.dat", "Z").End().Folder("Art").End().End();
    WadFileSystem a(first.Stream());
    WadFileSystem b(second.Stream());
    WadFileSystem c(third.Stream());
    // A wrong magic gives no root. The member is still counted, so MemberCount is 4, but it adds
    // nothing to the tree.
    ArchiveBuilder broken(9, "NotWAD");
    WadFileSystem none(broken.Stream());

    UnionFileSystem files;
    files.AddMember(&a);
    files.AddMember(&none);
    files.AddMember(&b);
    files.AddMember(&c);
    // In each folder, files come before subfolders and names sort by byte, so "Z.dat" precedes
    // "a.dat". Art survives although it is empty.
    EXPECT_EQ(Describe(files), "top=1\nArt/\nData/\nData/Z.dat=Z\nData/a.dat=a\nData/b.dat=b\nData/z.dat=z\n"
                               "Data/Sub/\nData/Sub/s.dat=s\n");
    EXPECT_TRUE(files.IsReadOnly());
    EXPECT_EQ(files.MemberCount(), 4);
}

TEST(UnionFileSystemTest, UpdatesDeferTheRebuildAndMemberChangesRebuild)
{
    auto low = StringsArchive(1, 0, "low");
    auto high = StringsArchive(2, 0, "high");
    UnionFileSystem files;

    // Updates nest: the first EndUpdate below leaves the tree empty, and only the matching
    // outermost one merges.
    files.BeginUpdate();
    files.BeginUpdate();
    files.AddMember(low.get());
    files.AddMember(high.get());
    EXPECT_EQ(files.Root()->FolderCount(), 0);
    files.EndUpdate();
    EXPECT_EQ(files.Root()->FolderCount(), 0);
    files.EndUpdate();
    EXPECT_EQ(Contents(files.Root()->FindFile("Data/Strings.dat", false)), "high");
    // An end without a begin changes nothing.
    files.EndUpdate();
    EXPECT_EQ(Contents(files.Root()->FindFile("Data/Strings.dat", false)), "high");

    // Removing a member merges again, so the lower-priority copy takes over. A second removal of
    // the same member does nothing.
    files.RemoveMember(high.get());
    EXPECT_EQ(Contents(files.Root()->FindFile("Data/Strings.dat", false)), "low");
    files.RemoveMember(high.get());
    EXPECT_EQ(files.MemberCount(), 1);
    // A member added twice is merged once.
    files.AddMember(low.get());
    EXPECT_EQ(files.MemberCount(), 1);

    // With no members left, the root is empty but still present.
    files.ClearMembers();
    EXPECT_EQ(files.Root()->FolderCount(), 0);
    EXPECT_EQ(files.Root()->FileCount(), 0);
}

TEST(UnionFileSystemTest, UnionFilesStandForTheirTargetsAndRefuseChanges)
{
    auto archive = StringsArchive(3, 42, "text");
    MemoryFileSystem memory;
    memory.AddFile("Saves/Game.sav", "save", 4);
    UnionFileSystem files;
    files.AddMember(archive.get());
    files.AddMember(&memory);

    // The cast holds because the union's tree is made of UnionFile entries.
    UnionFile* strings = static_cast<UnionFile*>(files.Root()->FindFile("Data/Strings.dat", false));
    ASSERT_NE(strings, nullptr);
    EXPECT_EQ(strings->Target(), archive->Root()->FindFile("Data/Strings.dat", false));
    // Size and time come from the archive's copy: 4 is the length of "text" and 42 its time.
    EXPECT_EQ(strings->Size(), 4u);
    EXPECT_EQ(strings->Time(), 42u);
    EXPECT_EQ(Contents(strings), "text");
    EXPECT_EQ(strings->OpenWrite(true), nullptr);
    EXPECT_EQ(strings->OpenReadWrite(true), nullptr);
    EXPECT_FALSE(strings->Rename("Other.dat"));
    EXPECT_FALSE(strings->Delete());

    // Even a member that allows changes is read-only through the union.
    FileEntry* save = files.Root()->FindFile("Saves/Game.sav", false);
    ASSERT_NE(save, nullptr);
    EXPECT_FALSE(save->Delete());
    EXPECT_FALSE(files.Root()->FindFolder("Saves", false)->Rename("Old"));
    EXPECT_EQ(Contents(memory.Root()->FindFile("Saves/Game.sav", false)), "save");

    // Copying out reads the target's bytes, so it works even though the union refuses every change
    // in place.
    FileEntry* copy = strings->CopyTo(memory.Root(), "Copy.dat");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Contents(copy), "text");
}

TEST(UnionFileSystemTest, AFullHeapDuringARebuildLeavesNoLeak)
{
    ArchiveBuilder first(1);
    first.Folder("Data").File("a", "1").File("b", "2").End().File("c", "3").End();
    ArchiveBuilder second(2);
    second.Folder("Data").File("a", "x").Folder("Deep").File("d", "4").End().End().End();
    WadFileSystem a(first.Stream());
    WadFileSystem b(second.Stream());
    std::string whole;
    {
        UnionFileSystem files;
        files.AddMember(&a);
        files.AddMember(&b);
        whole = Describe(files);
    }
    // Each allocation in turn fails, until the heap holds out for the whole rebuild.
    for (i32 allowed = 0; allowed < 1000; allowed++)
    {
        UnionFileSystem files;
        files.BeginUpdate();
        files.AddMember(&a);
        files.AddMember(&b);
        // FailAfter lets `allowed` allocations succeed before failing. Passing -1 stops the
        // failures, so the checks below can allocate.
        HeapCheck::TestHeap().FailAfter(allowed);
        files.EndUpdate();
        HeapCheck::TestHeap().FailAfter(-1);
        // A merge that runs out of heap still leaves a root.
        ASSERT_NE(files.Root(), nullptr);
        // Whatever could not be merged is missing; what is there reads as one of the members' copies.
        if (FileEntry* merged = files.Root()->FindFile("Data/a", false))
        {
            EXPECT_TRUE(Contents(merged) == "x" || Contents(merged) == "1");
        }
        // Once the heap suffices for the whole merge, the tree matches the unconstrained one and
        // the loop ends. The check below fails if that never happens within 1000 tries.
        if (Describe(files) == whole)
            break;
        EXPECT_LT(allowed, 999);
    }
}
