/*
 * Exercises the Win32-style file calls of the host layer inside a temporary folder, with the
 * headless backend installed. `Path` turns a host path into the UTF-16, backslash-separated form
 * these calls take. `Find` runs a full `FindFirstFileW`/`FindNextFileW` loop and turns each entry
 * into a sorted text, so whole listings compare in one line. The tests check results, the last
 * error left behind, and the host's knobs for failing opens and writes.
 */
#include "platform/host/HostText.h"
#include "platform/host/WinFiles.h"
#include "platform/host/WinWindows.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/platform/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
class NativeFilesTest : public HeadlessHost
{
protected:
    // The device path of a name in the temporary folder.
    std::u16string Path(const std::string& name) const
    {
        std::string host = temp / name;
        std::u16string wide;
        HostText::ToUtf16(host.data(), host.size(), wide);
        // The calls take backslash separators, so each '/' from the host path is swapped.
        std::replace(wide.begin(), wide.end(), u'/', u'\\');
        return wide;
    }

    // Each entry becomes "name/" for a folder or "name=size" for a file, using only the low 32
    // bits of the size. A search that matches nothing gives an empty list.
    std::vector<std::string> Find(const std::string& pattern) const
    {
        std::vector<std::string> names;
        WIN32_FIND_DATAW entry;
        HANDLE search = FindFirstFileW(Path(pattern).c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE)
            return names;
        do
        {
            std::string name;
            HostText::ToUtf8(entry.cFileName, name);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                name += "/";
            else
                name.append("=").append(std::to_string(entry.nFileSizeLow));
            names.push_back(name);
        } while (FindNextFileW(search, &entry));
        // The loop must end because the search ran out, not because it failed partway.
        EXPECT_EQ(GetLastError(), ERROR_NO_MORE_FILES);
        FindClose(search);
        // Sorting removes any dependence on enumeration order. Since '.' sorts before letters,
        // "../" and "./" come first.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder temp;
};
} // namespace

TEST_F(NativeFilesTest, CreationModesFollowTheDevice)
{
    // One row per creation mode: whether "file" exists beforehand, whether the open succeeds, what
    // the file holds afterwards, and the last error.
    struct Case
    {
        DWORD creation;
        bool exists;
        bool opens;
        std::string contentsAfter;
        DWORD error;
    };
    // The error is set even on success. For example, CREATE_ALWAYS on an existing "old" file
    // empties it but reports ERROR_ALREADY_EXISTS.
    const Case cases[] = {
        {OPEN_EXISTING, false, false, "", ERROR_FILE_NOT_FOUND},
        {OPEN_EXISTING, true, true, "old", ERROR_SUCCESS},
        {CREATE_ALWAYS, false, true, "", ERROR_SUCCESS},
        {CREATE_ALWAYS, true, true, "", ERROR_ALREADY_EXISTS},
        {OPEN_ALWAYS, false, true, "", ERROR_SUCCESS},
        {OPEN_ALWAYS, true, true, "old", ERROR_ALREADY_EXISTS},
        {CREATE_NEW, true, false, "old", ERROR_FILE_EXISTS},
        {TRUNCATE_EXISTING, true, true, "", ERROR_SUCCESS},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.creation);
        // Each row starts from a clean state, because earlier rows may have created the file.
        std::filesystem::remove(temp / "file");
        if (c.exists)
            temp.Write("file", "old");
        // Share mode 3 allows both shared reading and shared writing.
        HANDLE file = CreateFileW(Path("file").c_str(), GENERIC_READ | GENERIC_WRITE, 3, nullptr, c.creation,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens);
        EXPECT_EQ(GetLastError(), c.error);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
        // Contents are only checked when a file should exist afterwards. Opening a missing file
        // with OPEN_EXISTING must not create one.
        if (c.opens || c.exists)
        {
            EXPECT_EQ(TempFolder::Read(temp / "file"), c.contentsAfter);
        }
    }
}

TEST_F(NativeFilesTest, ReadWriteSeekAndTruncate)
{
    HANDLE file = CreateFileW(Path("data").c_str(), GENERIC_READ | GENERIC_WRITE, 3, nullptr, CREATE_ALWAYS,
                              0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    DWORD done = 0;
    EXPECT_TRUE(WriteFile(file, "0123456789", 10, &done, nullptr));
    EXPECT_EQ(done, 10u);
    EXPECT_EQ(GetFileSize(file, nullptr), 10u);
    // Moving -4 from the end of 10 bytes lands on 6. The next read asks for 8 bytes and gets the 4
    // that are left, "6789".
    EXPECT_EQ(SetFilePointer(file, -4, nullptr, FILE_END), 6u);
    char buffer[8] = {};
    EXPECT_TRUE(ReadFile(file, buffer, 8, &done, nullptr));
    EXPECT_EQ(done, 4u);
    EXPECT_EQ(std::string(buffer, 4), "6789");
    // A read at end of file succeeds with 0 bytes rather than failing.
    EXPECT_TRUE(ReadFile(file, buffer, 8, &done, nullptr));
    EXPECT_EQ(done, 0u);
    // Moving 10 - 20 would give -10, so the seek is refused and the pointer stays at 10.
    EXPECT_EQ(SetFilePointer(file, -20, nullptr, FILE_CURRENT), INVALID_SET_FILE_POINTER);
    EXPECT_EQ(GetLastError(), ERROR_NEGATIVE_SEEK);
    EXPECT_EQ(SetFilePointer(file, 0, nullptr, FILE_CURRENT), 10u);
    EXPECT_EQ(SetFilePointer(file, 3, nullptr, FILE_BEGIN), 3u);
    // Cuts the file at the pointer, position 3.
    EXPECT_TRUE(SetEndOfFile(file));
    EXPECT_EQ(GetFileSize(file, nullptr), 3u);
    // Both share modes: the file opens again for reading while it is open for writing.
    HANDLE reader = CreateFileW(Path("data").c_str(), GENERIC_READ, 3, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(reader, INVALID_HANDLE_VALUE);
    CloseHandle(reader);
    EXPECT_TRUE(CloseHandle(file));
    // A handle closed once is invalid afterwards.
    EXPECT_FALSE(CloseHandle(file));
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST_F(NativeFilesTest, FailuresLeaveAnErrorCode)
{
    std::filesystem::create_directory(temp / "folder");
    // A named pipe, which must be refused like a folder when opened as a file.
    mkfifo((temp / "pipe").c_str(), 0600);
    struct Case
    {
        std::u16string path;
        DWORD error;
    };
    // Missing file versus missing parent folder give different codes. Folders and pipes are
    // refused as files. A lone high surrogate cannot become a host name.
    const Case cases[] = {
        {Path("missing"), ERROR_FILE_NOT_FOUND},
        {Path("missing/file"), ERROR_PATH_NOT_FOUND},
        {Path("folder"), ERROR_ACCESS_DENIED},
        {Path("pipe"), ERROR_ACCESS_DENIED},
        {u"", ERROR_PATH_NOT_FOUND},
        {std::u16string(1, u'\xD800') + u"x", ERROR_INVALID_NAME},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(CreateFileW(c.path.c_str(), GENERIC_READ, 3, nullptr, OPEN_EXISTING, 0, nullptr),
                  INVALID_HANDLE_VALUE);
        EXPECT_EQ(GetLastError(), c.error);
    }
    EXPECT_FALSE(DeleteFileW(Path("missing").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(DeleteFileW(Path("folder").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    // Making "folder" non-empty so that removing it fails with ERROR_DIR_NOT_EMPTY.
    temp.Write("folder/inside", "x");
    EXPECT_FALSE(RemoveDirectoryW(Path("folder").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_DIR_NOT_EMPTY);
    EXPECT_FALSE(CreateDirectoryW(Path("folder").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_FALSE(CreateDirectoryW(Path("missing/sub").c_str(), nullptr));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(NativeFilesTest, KnobsFailOpensAndWrites)
{
    // One more open is allowed, then opens fail with ERROR_ACCESS_DENIED. Passing -1 turns the
    // knob off.
    host.FailOpensAfter(1);
    HANDLE first = CreateFileW(Path("a").c_str(), GENERIC_WRITE, 3, nullptr, CREATE_ALWAYS, 0, nullptr);
    EXPECT_NE(first, INVALID_HANDLE_VALUE);
    EXPECT_EQ(CreateFileW(Path("b").c_str(), GENERIC_WRITE, 3, nullptr, CREATE_ALWAYS, 0, nullptr),
              INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_ACCESS_DENIED);
    host.FailOpensAfter(-1);
    // Three more bytes may be written. A 5-byte write stores "123", reports 3 and ERROR_DISK_FULL,
    // and later writes store nothing.
    host.FailWritesAfter(3);
    DWORD done = 0;
    EXPECT_FALSE(WriteFile(first, "12345", 5, &done, nullptr));
    EXPECT_EQ(done, 3u);
    EXPECT_EQ(GetLastError(), ERROR_DISK_FULL);
    EXPECT_FALSE(WriteFile(first, "6", 1, &done, nullptr));
    EXPECT_EQ(done, 0u);
    CloseHandle(first);
    EXPECT_EQ(TempFolder::Read(temp / "a"), "123");
}

TEST_F(NativeFilesTest, SearchesMatchWithoutCaseAndNeverFollowFolderLinks)
{
    temp.Write("Marchfeud.WAD", "12345");
    temp.Write("Thornmarch.wad", "1");
    temp.Write("notes.txt", "");
    temp.Write("Saves/game.sav", "");
    // The folder link, the dangling link, the pipe, the name with a backslash and the name with an
    // invalid byte are all left out of the listings. The link to a file is listed with its
    // target's size.
    std::filesystem::create_directory_symlink(temp.Path() / "Saves", temp.Path() / "Linked");
    std::filesystem::create_symlink(temp.Path() / "notes.txt", temp.Path() / "alias.txt");
    std::filesystem::create_symlink(temp.Path() / "gone", temp.Path() / "dangling");
    mkfifo((temp / "pipe").c_str(), 0600);
    temp.Write("back\\slash", "");
    temp.Write("bad\xff", "");
    // Matching ignores case, so "*.wad" also finds "Marchfeud.WAD".
    EXPECT_EQ(Find("*.wad"), (std::vector<std::string>{"Marchfeud.WAD=5", "Thornmarch.wad=1"}));
    EXPECT_EQ(Find("m?rchFEUD.*"), (std::vector<std::string>{"Marchfeud.WAD=5"}));
    EXPECT_EQ(Find("*"), (std::vector<std::string>{"../", "./", "Marchfeud.WAD=5", "Saves/",
                                                   "Thornmarch.wad=1", "alias.txt=0", "notes.txt=0"}));
    // "*.*" also matches names without a dot, such as "Saves".
    EXPECT_EQ(Find("*.*"), Find("*"));
    EXPECT_TRUE(Find("*.bmp").empty());
    // A search without a place for its result fails outright.
    EXPECT_EQ(FindFirstFileW(Path("*.bmp").c_str(), nullptr), INVALID_HANDLE_VALUE);
    WIN32_FIND_DATAW entry;
    EXPECT_EQ(FindFirstFileW(Path("*.bmp").c_str(), &entry), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    // A missing folder reports ERROR_PATH_NOT_FOUND, while a search that matches nothing reports
    // ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(FindFirstFileW(Path("missing/*").c_str(), &entry), INVALID_HANDLE_VALUE);
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
}

TEST_F(NativeFilesTest, MovingNeverReplacesAFile)
{
    temp.Write("game.swi", "parked");
    temp.Write("game.sav", "current");
    // The move fails with ERROR_ALREADY_EXISTS and leaves the target unchanged. Only after the
    // target is deleted can the parked file take its name.
    EXPECT_FALSE(MoveFileW(Path("game.swi").c_str(), Path("game.sav").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_ALREADY_EXISTS);
    EXPECT_EQ(TempFolder::Read(temp / "game.sav"), "current");
    EXPECT_TRUE(DeleteFileW(Path("game.sav").c_str()));
    EXPECT_TRUE(MoveFileW(Path("game.swi").c_str(), Path("game.sav").c_str()));
    EXPECT_EQ(TempFolder::Read(temp / "game.sav"), "parked");
    // The source was consumed by the successful move, so it no longer exists.
    EXPECT_FALSE(MoveFileW(Path("game.swi").c_str(), Path("other").c_str()));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_TRUE(CreateDirectoryW(Path("folder").c_str(), nullptr));
    EXPECT_TRUE(RemoveDirectoryW(Path("folder").c_str()));
}

TEST(HostTextTest, ConversionsGiveAllOrNothing)
{
    struct Case
    {
        std::string utf8;
        std::u16string utf16;
        bool valid;
    };
    // Valid rows must convert both ways back to the same bytes. The invalid rows are a cut-off
    // sequence, an overlong encoding, an encoded surrogate, a code point above U+10FFFF, and an
    // embedded NUL. Each of these must make `ToUtf16` return false.
    const Case cases[] = {
        {"plain", u"plain", true},
        {"K\xc3\xa4se", u"K\u00e4se", true},
        {"\xe2\x82\xac", u"\u20ac", true},
        {"\xf0\x9f\x8f\xb0", u"\U0001F3F0", true},
        {"\xc3", u"", false},
        {"\xc0\x80", u"", false},
        {"\xed\xa0\x80", u"", false},
        {"\xf4\x90\x80\x80", u"", false},
        {std::string("a\0b", 3), u"", false},
    };
    for (const Case& c : cases)
    {
        std::u16string wide;
        EXPECT_EQ(HostText::ToUtf16(c.utf8.data(), c.utf8.size(), wide), c.valid) << c.utf8;
        if (!c.valid)
            continue;
        EXPECT_EQ(wide, c.utf16);
        std::string back;
        EXPECT_TRUE(HostText::ToUtf8(wide.c_str(), back));
        EXPECT_EQ(back, c.utf8);
    }
    std::string out;
    // A low surrogate with no high surrogate before it cannot become UTF-8.
    const char16_t lone[] = {u'a', 0xDC00, 0};
    EXPECT_FALSE(HostText::ToUtf8(lone, out));
    // Case folding goes beyond ASCII, so "ä" matches "Ä". "*" may match nothing, while "?" needs
    // exactly one character.
    EXPECT_TRUE(HostText::MatchesNoCase(u"K\u00e4SE.dat", u"k\u00c4se.*"));
    EXPECT_TRUE(HostText::MatchesNoCase(u"abc", u"*?c"));
    EXPECT_FALSE(HostText::MatchesNoCase(u"abc", u"?"));
    EXPECT_TRUE(HostText::MatchesNoCase(u"", u"*"));
}
