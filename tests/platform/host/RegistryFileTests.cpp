/*
 * Tests the text file that stands in for the registry, and the Reg* calls that reach it through
 * the headless host. Each line holds key, name, type and hex data separated by tabs, with a tab or
 * percent sign inside text escaped as %09 or %25. Parse reads such text back, skipping damaged
 * lines with a numbered warning, and Format writes it out again, so a parse followed by a format
 * gives the same bytes. A value is found by its key and name together, each compared without case.
 * A store given a path writes that file when a change alters a value, and reports each fault of
 * the file once on standard error.
 */
#include "platform/host/RegistryFile.h"
#include "platform/host/WinRegistry.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/platform/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace
{
// Lower-case hex of each byte, high nibble first, matching the file's own notation: {5,0,0,0}
// gives "05000000".
std::string Hex(const std::vector<BYTE>& data)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (BYTE byte : data)
        text += std::string{digits[byte >> 4], digits[byte & 15]};
    return text;
}

// Needs nothing beyond the host's setup, which gives the Reg* calls a registry to work on.
class RegistryTest : public HeadlessHost
{
};
} // namespace

TEST(RegistryFileTest, WritesAndReadsBackEveryValue)
{
    RegistryFile store;
    const BYTE number[] = {5, 0, 0, 0};
    const BYTE text[] = {'a', 0, 0, 0};
    // Type 4 with four bytes of data, which the file shows as 05000000 after the key and name.
    ASSERT_TRUE(store.Set("HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud", "Music", 4, number, 4));
    // The tab and percent sign in the name come out as %09 and %25, so the tab separators stay
    // unambiguous.
    ASSERT_TRUE(store.Set("HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud", "Tab\tand %", 1, text, 4));
    // An empty name with no data is still a value; the count of 3 below includes it.
    ASSERT_TRUE(store.Set("Key with spaces", "", 3, nullptr, 0));
    std::string formatted = store.Format();
    EXPECT_NE(formatted.find("HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud\tMusic\t4\t05000000\n"),
              std::string::npos);
    EXPECT_NE(formatted.find("\tTab%09and %25\t1\t61000000\n"), std::string::npos);

    RegistryFile again;
    // Parse returns the number of lines it skipped, which is 0 for text that Format produced.
    EXPECT_EQ(again.Parse(formatted.data(), formatted.size()), 0u);
    ASSERT_EQ(again.Values().size(), 3u);
    // Found even though both the key and the name differ in case from how they were set.
    const RegistryFile::Value* music =
        again.Find("hkey_local_machine\\software\\orvenda\\MARCHFEUD", "music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->type, 4u);
    EXPECT_EQ(Hex(music->data), "05000000");
    EXPECT_NE(again.Find("HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud", "Tab\tand %"), nullptr);
    EXPECT_NE(again.Find("Key with spaces", ""), nullptr);
    // Formatting the parsed store reproduces the original text, so both order and escaping survive
    // the round trip.
    EXPECT_EQ(again.Format(), formatted);
}

// A value is known by its key and its name together, each compared without the case of its letters:
// one name under two keys of the same length is two values, which a lookup and a change tell apart.
TEST(RegistryFileTest, OneNameUnderTwoKeysIsTwoValues)
{
    RegistryFile store;
    const BYTE one[] = {1};
    const BYTE two[] = {2};
    const BYTE three[] = {3};
    ASSERT_TRUE(store.Set("KeyA", "Music", 3, one, 1));
    ASSERT_TRUE(store.Set("KeyB", "Music", 3, two, 1));
    const RegistryFile::Value* b = store.Find("keyb", "MUSIC");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(Hex(b->data), "02");
    // Matches the first value's key and name apart from case, so it replaces that value rather
    // than adding a third.
    ASSERT_TRUE(store.Set("KEYA", "music", 3, three, 1));
    EXPECT_EQ(store.Values().size(), 2u);
    const RegistryFile::Value* a = store.Find("KeyA", "Music");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Hex(a->data), "03");
    EXPECT_EQ(Hex(store.Find("KeyB", "Music")->data), "02");
    EXPECT_EQ(store.Find("KeyC", "Music"), nullptr);
    // A name that differs by one letter finds nothing.
    EXPECT_EQ(store.Find("KeyA", "Musik"), nullptr);
}

TEST(RegistryFileTest, DamagedLinesAreSkippedWithAWarningAndTheRestIsKept)
{
    const std::string text = "# comment\n"
                             "\n"
                             "K\tgood\t4\t01000000\r\n"
                             "K\ttoo\tfew\n"
                             "K\tname\t4\t01000000\textra\n"
                             "\tempty key\t4\t00\n"
                             "K\tbad%zzescape\t4\t00\n"
                             "K\tbad\xff utf8\t4\t00\n"
                             "K\tbad type\tx4\t00\n"
                             "K\thuge type\t99999999999\t00\n"
                             "K\todd hex\t4\t012\n"
                             "K\tnot hex\t4\tzz\n"
                             "K\tlast\t1\t";
    RegistryFile store;
    EXPECT_EQ(store.Parse(text.data(), text.size()), 9u);
    ASSERT_EQ(store.Warnings().size(), 9u);
    // Warnings are kept in line order, and line numbers count from 1, including comment and blank
    // lines.
    EXPECT_EQ(store.Warnings()[0], "line 4: not four fields");
    EXPECT_EQ(store.Warnings()[8], "line 12: bad data");
    // The summary gives the count of skipped lines and only the first warning.
    EXPECT_EQ(store.SkippedSummary(), "9 lines skipped, the first line 4: not four fields");
    ASSERT_EQ(store.Values().size(), 2u);
    EXPECT_EQ(store.Values()[0].name, "good");
    EXPECT_EQ(store.Values()[1].name, "last");
    // An empty fourth field means a value with no data, not a damaged line.
    EXPECT_TRUE(store.Values()[1].data.empty());
    // A key and name given twice: the later line wins.
    const std::string twice = "K\tn\t4\t01000000\nk\tN\t4\t02000000\n";
    // Parsing new text replaces what the store held, so only one value remains. Of the two lines
    // naming it with different case, the later one wins.
    EXPECT_EQ(store.Parse(twice.data(), twice.size()), 0u);
    ASSERT_EQ(store.Values().size(), 1u);
    EXPECT_EQ(Hex(store.Values()[0].data), "02000000");
}

TEST(RegistryFileTest, EveryChangeRewritesTheFileWhole)
{
    TempFolder temp;
    // The folders on this path do not exist yet; the store creates them when it writes.
    std::string path = temp / "config/marchfeud/registry";
    {
        RegistryFile store(path);
        const BYTE value[] = {7, 0, 0, 0};
        // The file is read only after this store has been destroyed.
        ASSERT_TRUE(store.Set("K", "Seven", 4, value, 4));
    }
    std::string written = TempFolder::Read(path);
    EXPECT_NE(written.find("K\tSeven\t4\t07000000\n"), std::string::npos);
    RegistryFile again(path);
    ASSERT_NE(again.Find("K", "Seven"), nullptr);
    // Setting a value to what it is leaves the file as it is.
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    const BYTE same[] = {7, 0, 0, 0};
    // Setting the same bytes under an other-case key and name is not a change, so the file is not
    // replaced, as its unchanged inode shows.
    ASSERT_TRUE(again.Set("k", "seven", 4, same, 4));
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino);
    // No temporary file stays behind.
    EXPECT_EQ(TempFolder::Describe(temp.Path() / "config"),
              "marchfeud/\nmarchfeud/registry=" + written + "\n");
}

// What goes wrong with the file is said in one line each on the standard error, naming the file:
// a file of random bytes gives the count of its skipped lines with the first, not a line each; a
// folder in the file's place is said as the store opens and is never written over; a file that
// cannot be written is said at the first change that fails, and not again.
TEST(RegistryFileTest, EachFaultOfTheFileIsSaidOnceNamingIt)
{
    // Relative to each case's own temporary folder.
    static constexpr char Registry[] = "config/marchfeud/registry";
    const BYTE value[] = {7, 0, 0, 0};
    struct Case
    {
        const char* what;
        // Makes the registry's place, "config/marchfeud/registry" in the folder.
        void (*make)(const TempFolder& temp);
        // What the store says as it opens, and then at its changes.
        const char* opening;
        const char* changing;
        // Whether both Sets and the Flush succeed, and whether a fresh store reads "Eight" back
        // from the file.
        bool kept;
    };
    const Case cases[] = {
        {"a sound file", [](const TempFolder& temp) { temp.Write(Registry, "K\tOne\t4\t01000000\n"); },
         nullptr, nullptr, true},
        {"a megabyte of random bytes",
         [](const TempFolder& temp)
         {
             std::mt19937 random(61);
             std::string bytes(1 << 20, '\0');
             for (char& byte : bytes)
                 byte = static_cast<char>(random());
             temp.Write(Registry, bytes);
         },
         " lines skipped, the first line 1: ", nullptr, true},
        {"a folder in its place",
         [](const TempFolder& temp) { std::filesystem::create_directories(temp / Registry); },
         "is a folder, not a file: the preferences are not read, and what this run sets is not kept", nullptr,
         false},
        {"a file that cannot be written",
         [](const TempFolder& temp)
         {
             temp.Write(Registry, "K\tOne\t4\t01000000\n");
             // The side file of every write takes this name.
             std::filesystem::create_directories(temp / (Registry + std::string(".new/taken")));
         },
         nullptr, "cannot be written: the preferences this run sets may be lost", false},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        TempFolder temp;
        const std::string path = temp / Registry;
        test.make(temp);
        // Standard error is captured separately for opening and for the changes, so each stage's
        // message is checked on its own.
        testing::internal::CaptureStderr();
        RegistryFile store(path);
        const std::string opened = testing::internal::GetCapturedStderr();
        testing::internal::CaptureStderr();
        const bool set = store.Set("K", "Seven", 4, value, 4);
        const bool again = store.Set("K", "Eight", 4, value, 4);
        // Called after the two Sets; its result is folded into the comparison with kept.
        const bool flushed = store.Flush();
        const std::string changed = testing::internal::GetCapturedStderr();
        for (const auto& [said, expected] :
             {std::pair{opened, test.opening}, std::pair{changed, test.changing}})
        {
            if (!expected)
            {
                EXPECT_EQ(said, "");
                continue;
            }
            // Exactly one line per stage, even in the case where both Sets fail.
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
            // The message names the file by its full path, after "registry ".
            EXPECT_NE(said.find(": registry " + path + ": "), std::string::npos) << said;
            EXPECT_NE(said.find(expected), std::string::npos) << said;
        }
        EXPECT_EQ(set && again && flushed, test.kept);
        testing::internal::CaptureStderr();
        // A second store on the same path shows whether "Eight" reached the file. Its own opening
        // messages are captured and thrown away.
        EXPECT_EQ(RegistryFile(path).Find("K", "Eight") != nullptr, test.kept);
        (void)testing::internal::GetCapturedStderr();
        if (std::string(test.what) == "a folder in its place")
        {
            // The store that opened on a folder wrote nothing into it.
            EXPECT_TRUE(std::filesystem::is_empty(path)) << "nothing written into the folder";
        }
    }
}

TEST(RegistryFileTest, DefaultPathFollowsTheConfigurationFolder)
{
    // Saved so the variable can be put back when the test ends.
    std::string savedConfig = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    bool hadConfig = std::getenv("XDG_CONFIG_HOME") != nullptr;
    setenv("XDG_CONFIG_HOME", "/somewhere", 1);
    // When XDG_CONFIG_HOME is set, it is the base that the path is built on.
    EXPECT_EQ(RegistryFile::DefaultPath(), "/somewhere/marchfeud/registry");
    unsetenv("XDG_CONFIG_HOME");
    // When XDG_CONFIG_HOME is unset, the path falls back to HOME/.config; this is checked only
    // where HOME exists.
    if (std::getenv("HOME"))
    {
        EXPECT_EQ(RegistryFile::DefaultPath(),
                  std::string(std::getenv("HOME")) + "/.config/marchfeud/registry");
    }
    if (hadConfig)
        setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1);
}

TEST_F(RegistryTest, KeysAndValuesThroughTheDeviceCalls)
{
    HKEY key = nullptr;
    // Creates or opens the key under HKEY_LOCAL_MACHINE. The Find below shows it is stored under
    // the full name, with the root spelled out.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Software\\Orvenda\\Marchfeud", 0, nullptr, 0, 0, nullptr,
                              &key, nullptr),
              ERROR_SUCCESS);
    const BYTE value[] = {1, 2, 3, 4};
    EXPECT_EQ(RegSetValueExW(key, u"Number", 0, REG_DWORD, value, 4), ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 0;
    // A null buffer asks only for the type and the size.
    EXPECT_EQ(RegQueryValueExW(key, u"NUMBER", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(size, 4u);
    BYTE small[2];
    size = sizeof small;
    // Two bytes cannot hold four, so the call returns ERROR_MORE_DATA and sets size to the 4 bytes
    // needed.
    EXPECT_EQ(RegQueryValueExW(key, u"Number", nullptr, &type, small, &size), ERROR_MORE_DATA);
    EXPECT_EQ(size, 4u);
    BYTE read[4] = {};
    size = sizeof read;
    EXPECT_EQ(RegQueryValueExW(key, u"Number", nullptr, &type, read, &size), ERROR_SUCCESS);
    // The bytes come back in the order they were written.
    EXPECT_EQ(read[3], 4);
    EXPECT_EQ(RegQueryValueExW(key, u"Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
    EXPECT_NE(host.Registry()->Find("HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud", "Number"), nullptr);
    EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
    // The handle is already closed, so the second close is refused.
    EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
}

TEST(RegistryWithoutBackendTest, KeysCannotBeOpened)
{
    // Preset to a non-null value to show that the failed call sets it to null.
    HKEY key = reinterpret_cast<HKEY>(1);
    EXPECT_NE(RegCreateKeyExW(HKEY_LOCAL_MACHINE, u"Software", 0, nullptr, 0, 0, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(key, nullptr);
}
