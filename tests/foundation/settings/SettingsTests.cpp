/*
 * Tests the Settings base's boolean helpers, the store installed as Settings::Current, and
 * MemorySettings' entries and stored form. RecordingSettings records the integers that the base's
 * GetBoolean and SetBoolean pass down, and keeps them in a real MemorySettings. StringModel reads,
 * sets and writes the same form with one String per text. The last test compares MemorySettings
 * with that model byte for byte, for every cut of OddForms, from memory or through PieceStream,
 * with the read failure set beforehand or not. Tests that refuse the heap with FailAfter(0)
 * restore it with FailAfter(-1) before checking.
 */
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/settings/MemorySettings.h"

#include "foundation/streams/MemoryStream.h"
#include "tests/foundation/support/StoredBytes.h"
#include "tests/support/HeapCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Records the integer requests of the base's boolean operations.
class RecordingSettings : public Settings
{
public:
    // Ignores the name and hands back the default: only integer traffic is recorded, so strings
    // need no storage here.
    String& GetString(String& out, const char*, const char* defaultValue) override
    {
        out = String(defaultValue);
        return out;
    }
    // Records the default the base passed before delegating, so the test can see which integer
    // each boolean default became.
    i32 GetInteger(const char* name, i32 defaultValue) override
    {
        asked.push_back(defaultValue);
        return store.GetInteger(name, defaultValue);
    }
    void SetString(const char*, const char*) override {}
    // Records the value before storing it, so a later GetBoolean reads back what SetBoolean wrote.
    void SetInteger(const char* name, i32 value) override
    {
        stored.push_back(value);
        store.SetInteger(name, value);
    }

    // The real storage behind the recorders; without it, SetInteger followed by GetBoolean would
    // have nothing to read.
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
    // The defaults true and false reach GetInteger as 1 and 0, in call order.
    EXPECT_EQ(settings.asked, (std::vector<i32>{1, 0}));

    struct Case
    {
        i32 stored;
        bool value;
    };
    // Only positive integers read as true: 0, -1 and the i32 minimum give false, while 1 and 2
    // give true. The minimum is written as -2147483647 - 1 because 2147483648 does not fit an i32.
    const Case cases[] = {{0, false}, {-1, false}, {1, true}, {2, true}, {-2147483647 - 1, false}};
    for (const Case& c : cases)
    {
        settings.SetInteger("flag", c.stored);
        // The default is the opposite of the expected value, so a lookup that fell back to the
        // default would fail the check.
        EXPECT_EQ(settings.GetBoolean("flag", !c.value), c.value) << c.stored;
    }

    // Cleared so that only the values written by SetBoolean are compared.
    settings.stored.clear();
    settings.SetBoolean("flag", true);
    settings.SetBoolean("flag", false);
    EXPECT_EQ(settings.stored, (std::vector<i32>{1, 0}));
}

TEST(SettingsTest, InstalledStoreIsCurrentForItsLifetime)
{
    EXPECT_EQ(Settings::Current(), nullptr);
    {
        // The store is Current from its construction until it is destroyed at the end of this
        // block.
        MemoryInstalledSettings settings;
        EXPECT_EQ(Settings::Current(), &settings);
        settings.SetBoolean("Square", true);
        settings.SetString("Language", "en");
        String language;
        EXPECT_EQ(Settings::Current()->GetString(language, "Language", "de"), "en");
        EXPECT_EQ(Settings::Current()->GetInteger("Square", 0), 1);
        // The boolean is kept as an integer entry and the text in the string table, so there is
        // exactly one integer entry.
        EXPECT_EQ(settings.Store().IntegerCount(), 1);
    }
    EXPECT_EQ(Settings::Current(), nullptr);
}

TEST(MemorySettingsTest, SetReplacesExistingEntries)
{
    MemorySettings settings;
    settings.SetString("a", "x");
    // A second set of the same name replaces the value, even a longer one, and adds no entry.
    settings.SetString("a", "a much longer value");
    // A null value still makes an entry, so "a" and "b" give two strings.
    settings.SetString("b", nullptr);
    settings.SetInteger("n", 5);
    settings.SetInteger("n", -7);
    EXPECT_EQ(settings.StringCount(), 2);
    EXPECT_EQ(settings.IntegerCount(), 1);

    // out starts with a text, so each check shows that GetString overwrites it.
    String out("previous");
    EXPECT_EQ(settings.GetString(out, "a", "d"), "a much longer value");
    // A stored null value comes back as null rather than as the default.
    EXPECT_EQ(settings.GetString(out, "b", "d").CStr(), nullptr);
    // Names compare by case: "A" does not find "a".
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
    // From here every allocation is refused, so neither new entry can be added and the longer
    // value cannot replace "x".
    HeapCheck::TestHeap().FailAfter(0);
    settings.SetString("b", "y");
    settings.SetInteger("m", 2);
    settings.SetString("a", "a longer value");
    // The heap is restored before the checks so that their own allocations succeed.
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
    // Writing what was read gives the same bytes again, which makes a full round trip.
    EXPECT_EQ(StoredBytes(read), stored);
    // Reading exactly the stored bytes must not mark the stream as failed.
    EXPECT_FALSE(stream.ReadFailed());
}

TEST(MemorySettingsStorageTest, NegativeIntegersRoundTrip)
{
    MemorySettings settings;
    settings.SetInteger("n", -2);
    MemoryStream stream;
    settings.Write(stream);
    // Write leaves the position at the end, so without Rewind the Read would start past the data
    // and find nothing.
    stream.Rewind();
    MemorySettings read;
    read.Read(stream);
    EXPECT_EQ(read.GetInteger("n", 0), -2);
    // GetBoolean gives false for -2, which shows that the sign survived the unsigned stored form.
    EXPECT_FALSE(read.GetBoolean("n", true));
}

// Each cut keeps only the entries that were read whole, and each one marks the stream failed. The
// empty case has not even a count.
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

namespace
{
// The entries kept as one String per text, read, set and written as each String reads, assigns
// and writes itself: what MemorySettings must give for every stored form and every change.
class StringModel
{
public:
    // A partial entry is dropped only when this Read caused the failure. If the stream had failed
    // before, failedBefore hides new failures, so entries are pushed with whatever the Strings and
    // ReadU32 produced.
    void Read(InStream& in)
    {
        bool failedBefore = in.ReadFailed();
        u16 count = in.ReadU16();
        for (u16 i = 0; i < count; ++i)
        {
            String name, value;
            name.Read(in);
            value.Read(in);
            // Returning here also skips the integer section, so a cut string stops the whole read.
            if (!failedBefore && in.ReadFailed())
                return;
            strings.push_back({std::move(name), std::move(value)});
        }
        count = in.ReadU16();
        for (u16 i = 0; i < count; ++i)
        {
            String name;
            name.Read(in);
            u32 value = in.ReadU32();
            if (!failedBefore && in.ReadFailed())
                return;
            integers.push_back({std::move(name), value});
        }
    }
    // Searches the names in order with Equals and assigns in place. A new name is appended, so the
    // stored form keeps the order of first set.
    void SetString(const char* name, const char* value)
    {
        for (auto& entry : strings)
            if (entry.first.Equals(name))
            {
                (void)entry.second.Assign(value);
                return;
            }
        strings.push_back({String(name), String(value)});
    }
    // Values are u32, so a negative set is kept as its two's-complement bits.
    void SetInteger(const char* name, u32 value)
    {
        for (auto& entry : integers)
            if (entry.first.Equals(name))
            {
                entry.second = value;
                return;
            }
        integers.push_back({String(name), value});
    }
    // Writes the strings section and then the integers section, each as a u16 count followed by
    // its entries, in the order Read expects.
    Bytes Stored() const
    {
        MemoryStream stream;
        stream.WriteU16(u16(strings.size()));
        for (const auto& entry : strings)
        {
            entry.first.Write(stream);
            entry.second.Write(stream);
        }
        stream.WriteU16(u16(integers.size()));
        for (const auto& entry : integers)
        {
            entry.first.Write(stream);
            stream.WriteU32(entry.second);
        }
        // Copies the stream's bytes up to its Size.
        return Bytes(stream.Data(), stream.Data() + stream.Size());
    }

    std::vector<std::pair<String, String>> strings;
    std::vector<std::pair<String, u32>> integers;
};

// A stream that hands out at most three bytes per Read, so that the typed readers take their
// slow path and texts arrive in pieces.
class PieceStream : public InStream
{
public:
    explicit PieceStream(const Bytes& bytes) : bytes(bytes) {}
    u32 Read(void* buffer, u32 count) override
    {
        // Takes the smallest of the request, 3, and what is left. For example, 10 asked with 5
        // left gives 3, and with 2 left gives 2.
        u32 part = std::min<u32>({count, 3u, u32(bytes.size()) - position});
        // Returning 0 tells the caller the end has been reached.
        if (part == 0)
            return 0;
        std::memcpy(buffer, bytes.data() + position, part);
        position += part;
        return part;
    }
    void Seek(i32 offset, int origin) override
    {
        u32 target = 0;
        // SeekTarget computes where to go; the position changes only if it reports success.
        if (SeekTarget(offset, origin, position, u32(bytes.size()), target))
            position = target;
    }
    u32 Tell() const override { return position; }
    u32 Size() const override { return u32(bytes.size()); }

private:
    Bytes bytes;
    u32 position = 0;
};

// Three string entries and two integer entries in the stored forms a String may leave: bytes after
// the text's NUL, a text without NUL, no buffer for a name or a value, a buffer of NULs.
const Bytes OddForms = Bytes{0x03, 0x00} + Bytes{0x05, 0x00, 'a', 'b', 0x00, 'X', 'Y'} +
                       Bytes{0x03, 0x00, 'x', 'y', 'z'} + Bytes{0x00, 0x00} + Bytes{0x02, 0x00, 'v', 0x00} +
                       Bytes{0x02, 0x00, 'e', 0x00} + Bytes{0x00, 0x00} + Bytes{0x02, 0x00} +
                       Bytes{0x03, 0x00, 'a', 'b', 0x00} + Bytes{0x07, 0x00, 0x00, 0x00} +
                       Bytes{0x03, 0x00, 0x00, 0x00, 0x00} + Bytes{0xFF, 0xFF, 0xFF, 0xFF};
} // namespace

// Every cut of the odd forms, from memory and in pieces, with the stream failed before or not,
// reads and writes again as the Strings do; the full form is also changed by every kind of set.
TEST(MemorySettingsStorageTest, ReadsSetsAndWritesAsItsStringsWould)
{
    // Covers every prefix length from 0 to the full form inclusive, each with both sources and
    // both starting failure states.
    for (size_t length = 0; length <= OddForms.size(); ++length)
        for (bool pieces : {false, true})
            for (bool failedBefore : {false, true})
            {
                Bytes bytes(OddForms.begin(), OddForms.begin() + length);
                std::string label = std::to_string(length) + (pieces ? " in pieces" : " from memory") +
                                    (failedBefore ? ", failed before" : "");
                // Settings and model each get their own stream, because each read consumes the one
                // it is given.
                MemoryStream memory, modelMemory;
                Fill(memory, bytes);
                Fill(modelMemory, bytes);
                PieceStream piece(bytes), modelPiece(bytes);
                InStream& in = pieces ? static_cast<InStream&>(piece) : memory;
                InStream& modelIn = pieces ? static_cast<InStream&>(modelPiece) : modelMemory;
                if (failedBefore)
                {
                    in.MarkReadFailed();
                    modelIn.MarkReadFailed();
                }
                MemorySettings settings;
                StringModel model;
                settings.Read(in);
                model.Read(modelIn);
                EXPECT_EQ(settings.StringCount(), model.strings.size()) << label;
                EXPECT_EQ(settings.IntegerCount(), model.integers.size()) << label;
                // Equal failure flags and positions show that MemorySettings consumed exactly the
                // bytes the String reads would.
                EXPECT_EQ(in.ReadFailed(), modelIn.ReadFailed()) << label;
                EXPECT_EQ(in.Tell(), modelIn.Tell()) << label;
                EXPECT_EQ(StoredBytes(settings), model.Stored()) << label;
            }

    MemoryStream stream;
    Fill(stream, OddForms);
    MemorySettings settings;
    settings.Read(stream);
    StringModel model;
    // Rewound so the model reads the same full form from the start.
    stream.Rewind();
    model.Read(stream);
    struct Set
    {
        const char* name;
        const char* value;
    };
    // In place with the bytes after it kept, into a new buffer, to no buffer, a null name, new
    // entries with and without value.
    const Set sets[] = {{"ab", "q"},    {"e", "a longer value"}, {"ab", "abcd"},   {"ab", "abcde"},
                        {"e", nullptr}, {nullptr, "w"},          {"new", nullptr}, {"newer", "z"}};
    for (const Set& set : sets)
    {
        settings.SetString(set.name, set.value);
        model.SetString(set.name, set.value);
        // Comparing after each set reports the first set whose bytes differ, by name.
        EXPECT_EQ(StoredBytes(settings), model.Stored()) << (set.name ? set.name : "null");
    }
    for (const char* name : {"ab", "", "n", "m"})
    {
        // Each name is set to 3, whether that replaces an existing entry or adds a new one.
        settings.SetInteger(name, 3);
        model.SetInteger(name, 3);
    }
    EXPECT_EQ(StoredBytes(settings), model.Stored());
    // For every model entry, GetString must yield the model's String buffer, compared by capacity
    // and by every byte, including any bytes after the NUL.
    for (const auto& entry : model.strings)
    {
        String out("previous");
        settings.GetString(out, entry.first.CStr(), "default");
        const char* name = entry.first.CStr() ? entry.first.CStr() : "null";
        // ASSERT stops this test on a mismatch, so memcmp never reads past the shorter buffer.
        ASSERT_EQ(out.Capacity(), entry.second.Capacity()) << name;
        // Capacity 0 means there is no buffer to compare.
        if (out.Capacity() > 0)
        {
            EXPECT_EQ(std::memcmp(out.Data(), entry.second.Data(), out.Capacity()), 0) << name;
        }
    }
}
