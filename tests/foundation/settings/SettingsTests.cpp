#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/settings/MemorySettings.h"

#include "foundation/streams/MemoryStream.h"
#include "tests/foundation/support/StoredBytes.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Records the integer requests of the base's boolean operations.
class RecordingSettings : public Settings
{
public:
    String& GetString(String& out, const char*, const char* defaultValue) override
    {
        out = String(defaultValue);
        return out;
    }
    i32 GetInteger(const char* name, i32 defaultValue) override
    {
        asked.push_back(defaultValue);
        return store.GetInteger(name, defaultValue);
    }
    void SetString(const char*, const char*) override {}
    void SetInteger(const char* name, i32 value) override
    {
        stored.push_back(value);
        store.SetInteger(name, value);
    }

    MemorySettings store;
    std::vector<i32> asked;
    std::vector<i32> stored;
};
} // namespace

TEST(SettingsTest, BooleansAreSignedIntegers)
{
    RecordingSettings settings;
    EXPECT_TRUE(settings.GetBoolean("missing", true));
    EXPECT_FALSE(settings.GetBoolean("missing", false));
    EXPECT_EQ(settings.asked, (std::vector<i32>{1, 0}));

    struct Case
    {
        i32 stored;
        bool value;
    };
    const Case cases[] = {{0, false}, {-1, false}, {1, true}, {2, true}, {-2147483647 - 1, false}};
    for (const Case& c : cases)
    {
        settings.SetInteger("flag", c.stored);
        EXPECT_EQ(settings.GetBoolean("flag", !c.value), c.value) << c.stored;
    }

    settings.stored.clear();
    settings.SetBoolean("flag", true);
    settings.SetBoolean("flag", false);
    EXPECT_EQ(settings.stored, (std::vector<i32>{1, 0}));
}

TEST(SettingsTest, InstalledStoreIsCurrentForItsLifetime)
{
    EXPECT_EQ(Settings::Current(), nullptr);
    {
        MemoryInstalledSettings settings;
        EXPECT_EQ(Settings::Current(), &settings);
        settings.SetBoolean("Square", true);
        settings.SetString("Language", "en");
        String language;
        EXPECT_EQ(Settings::Current()->GetString(language, "Language", "de"), "en");
        EXPECT_EQ(Settings::Current()->GetInteger("Square", 0), 1);
        EXPECT_EQ(settings.Store().IntegerCount(), 1);
    }
    EXPECT_EQ(Settings::Current(), nullptr);
}

TEST(MemorySettingsTest, SetReplacesExistingEntries)
{
    MemorySettings settings;
    settings.SetString("a", "x");
    settings.SetString("a", "a much longer value");
    settings.SetString("b", nullptr);
    settings.SetInteger("n", 5);
    settings.SetInteger("n", -7);
    EXPECT_EQ(settings.StringCount(), 2);
    EXPECT_EQ(settings.IntegerCount(), 1);

    String out("previous");
    EXPECT_EQ(settings.GetString(out, "a", "d"), "a much longer value");
    EXPECT_EQ(settings.GetString(out, "b", "d").CStr(), nullptr);
    EXPECT_EQ(settings.GetString(out, "A", "d"), "d");
    EXPECT_EQ(settings.GetString(out, "missing", nullptr).CStr(), nullptr);
    EXPECT_EQ(settings.GetInteger("n", 0), -7);
    EXPECT_EQ(settings.GetInteger("N", 3), 3);
}

TEST(MemorySettingsTest, FailedAllocationKeepsTheEntries)
{
    MemorySettings settings;
    settings.SetString("a", "x");
    settings.SetInteger("n", 1);
    HeapCheck::TestHeap().FailAfter(0);
    settings.SetString("b", "y");
    settings.SetInteger("m", 2);
    settings.SetString("a", "a longer value");
    HeapCheck::TestHeap().FailAfter(-1);
    EXPECT_EQ(settings.StringCount(), 1);
    EXPECT_EQ(settings.IntegerCount(), 1);
    String out;
    EXPECT_EQ(settings.GetString(out, "a", nullptr), "x");
}

TEST(MemorySettingsStorageTest, StoredFormListsStringsThenIntegers)
{
    MemorySettings settings;
    settings.SetString("a", "x");
    settings.SetInteger("b", 5);
    Bytes stored = Bytes{0x01, 0x00, 0x02, 0x00, 'a', 0x00, 0x02, 0x00, 'x',  0x00,
                         0x01, 0x00, 0x02, 0x00, 'b', 0x00, 0x05, 0x00, 0x00, 0x00};
    EXPECT_EQ(StoredBytes(settings), stored);

    MemoryStream stream;
    Fill(stream, stored);
    MemorySettings read;
    read.Read(stream);
    String out;
    EXPECT_EQ(read.GetString(out, "a", nullptr), "x");
    EXPECT_EQ(read.GetInteger("b", 0), 5);
    EXPECT_EQ(StoredBytes(read), stored);
    EXPECT_FALSE(stream.ReadFailed());
}

TEST(MemorySettingsStorageTest, NegativeIntegersRoundTrip)
{
    MemorySettings settings;
    settings.SetInteger("n", -2);
    MemoryStream stream;
    settings.Write(stream);
    stream.Rewind();
    MemorySettings read;
    read.Read(stream);
    EXPECT_EQ(read.GetInteger("n", 0), -2);
    EXPECT_FALSE(read.GetBoolean("n", true));
}

TEST(MemorySettingsStorageTest, ShortStreamKeepsWholeEntriesOnly)
{
    struct Case
    {
        const char* name;
        Bytes stored;
        u16 strings;
        u16 integers;
    };
    const Case cases[] = {
        {"value cut", Bytes{0x02, 0x00, 0x02, 0x00, 'a', 0x00, 0x02, 0x00, 'x', 0x00, 0x02, 0x00, 'b'}, 1, 0},
        {"integer cut", Bytes{0x00, 0x00, 0x09, 0x00, 0x02, 0x00, 'b', 0x00, 0x05, 0x00}, 0, 0},
        {"empty", Bytes{}, 0, 0},
    };
    for (const Case& c : cases)
    {
        MemoryStream stream;
        Fill(stream, c.stored);
        MemorySettings read;
        read.Read(stream);
        EXPECT_EQ(read.StringCount(), c.strings) << c.name;
        EXPECT_EQ(read.IntegerCount(), c.integers) << c.name;
        EXPECT_TRUE(stream.ReadFailed()) << c.name;
    }
}
