/*
 * Tests CeRegistry, the settings store kept in the host's registry under Key: what one instance
 * writes the next reads back when the host backs the registry with a file, integers are stored as
 * four-byte REG_DWORD data and texts as REG_SZ with two bytes per character and a two-byte
 * terminator, and values of the wrong type or size read as the caller's default while
 * HoldsUnreadable tells them from values never stored. Without a store, or with a title that
 * cannot be held, reads give defaults.
 */
#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"
#include "platform/host/RegistryFile.h"
#include "platform/host/WinRegistry.h"
#include "platform/wince/CeRegistry.h"
#include "tests/foundation/support/DataTreeText.h"
#include "tests/foundation/support/TempFolder.h"
#include "tests/platform/support/HeadlessHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
const char Key[] = "HKEY_LOCAL_MACHINE\\Software\\Orvenda\\Marchfeud";

class CeRegistryTest : public HeadlessHost
{
protected:
    // Gives "(null)" when GetString leaves no text, so a null result can be told from an empty
    // one.
    std::string Read(CeRegistry& settings, const char* name, const char* fallback)
    {
        String out;
        settings.GetString(out, name, fallback);
        return out.CStr() ? out.CStr() : "(null)";
    }

    void Seed(const char* name, DWORD type, const std::vector<BYTE>& data)
    {
        // Writes raw bytes straight into the host registry, bypassing CeRegistry, to plant values
        // of any type and size.
        ASSERT_TRUE(host.Registry()->Set(Key, name, type, data.data(), data.size()));
    }
};
} // namespace

TEST_F(CeRegistryTest, ValuesSurviveTheRunAndBothProgramsShareThem)
{
    TempFolder temp;
    // Backing the registry with a file lets a second CeRegistry, made after the first is gone,
    // read what the first wrote.
    host.UseRegistryFile(temp / "registry");
    {
        CeRegistry settings(u"Marchfeud");
        EXPECT_EQ(Settings::Current(), &settings);
        EXPECT_EQ(settings.GetInteger("Music", 3), 3);
        EXPECT_EQ(Read(settings, "Player", "Ann"), "Ann");
        // A null fallback with nothing stored gives a null text, not an empty one.
        EXPECT_EQ(Read(settings, "Player", nullptr), "(null)");
        settings.SetInteger("Music", 5);
        settings.SetString("Player", "R\xe9my");
        settings.SetBoolean("Square", true);
        settings.SetInteger("Negative", -2);
        EXPECT_EQ(settings.GetInteger("Music", 3), 5);
    }
    // Destroying the store clears the current settings pointer.
    EXPECT_EQ(Settings::Current(), nullptr);
    // The next run, or the other program, reads the same file under the same key.
    host.UseRegistryFile(temp / "registry");
    CeRegistry settings(u"Marchfeud");
    EXPECT_EQ(settings.GetInteger("Music", 3), 5);
    EXPECT_EQ(Read(settings, "Player", "Ann"), "R\xe9my");
    EXPECT_TRUE(settings.GetBoolean("Square", false));
    EXPECT_FALSE(settings.GetBoolean("Negative", true));
    const RegistryFile::Value* music = host.Registry()->Find(Key, "Music");
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->type, REG_DWORD);
    // Integers are stored low byte first in four bytes.
    EXPECT_EQ(music->data, (std::vector<BYTE>{5, 0, 0, 0}));
}

TEST_F(CeRegistryTest, TextsAreStoredWithTheirTerminatorAndANullTextIsEmpty)
{
    CeRegistry settings(u"Marchfeud");
    settings.SetString("Empty", "");
    settings.SetString("Null", nullptr);
    settings.SetString("Word", "ab");
    for (const char* name : {"Empty", "Null"})
    {
        const RegistryFile::Value* value = host.Registry()->Find(Key, name);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->type, REG_SZ);
        // Both the empty and the null text are stored as a lone two-byte terminator and read back
        // as empty, not as the default.
        EXPECT_EQ(value->data, (std::vector<BYTE>{0, 0}));
        EXPECT_EQ(Read(settings, name, "default"), "");
    }
    EXPECT_EQ(host.Registry()->Find(Key, "Word")->data, (std::vector<BYTE>{'a', 0, 'b', 0, 0, 0}));
}

TEST_F(CeRegistryTest, AValuelessStringPreferenceStoresTheEmptyText)
{
    CeRegistry settings(u"Marchfeud");
    settings.SetString("Name", "old");
    // Loading a typed string preference with no value writes the empty text over the stored one,
    // while the integer takes its given 7.
    datatree_test::ParsedDocument document("Prefs:Preferences { Name:String; Count:Integer(7); }");
    Settings::LoadTyped(*document.root.FirstChild());
    EXPECT_EQ(Read(settings, "Name", "default"), "");
    EXPECT_EQ(settings.GetInteger("Count", 0), 7);
}

TEST_F(CeRegistryTest, AValueOfTheWrongShapeReadsAsTheDefault)
{
    CeRegistry settings(u"Marchfeud");
    Seed("Number", REG_DWORD, {1, 0, 0, 0});
    Seed("Text", REG_SZ, {'h', 0, 'i', 0, 0, 0});
    Seed("Unterminated", REG_SZ, {'h', 0, 'i', 0});
    Seed("OddSize", REG_SZ, {'h', 0, 0});
    Seed("Wide", REG_SZ, {0xAC, 0x20, 0, 0});
    Seed("Short", REG_DWORD, {1, 0});
    Seed("Long", REG_DWORD, {1, 0, 0, 0, 0, 0, 0, 0});
    Seed("Binary", REG_BINARY, {1, 0, 0, 0});
    Seed("Nothing", REG_SZ, {});
    struct Case
    {
        const char* name;
        const char* text;
        i32 number;
        // Stored, but read as neither: told from a value never stored.
        bool unreadable;
    };
    // Only Number reads as an integer and only Text as a string; every other stored value (an
    // unterminated or odd-sized text, a character whose high byte is not zero, a two- or
    // eight-byte DWORD, binary data, an empty REG_SZ) reads as the default and is flagged, while
    // Missing is not flagged.
    const Case cases[] = {
        {"Number", "default", 1, false},       {"Text", "hi", -1, false},
        {"Unterminated", "default", -1, true}, {"OddSize", "default", -1, true},
        {"Wide", "default", -1, true},         {"Short", "default", -1, true},
        {"Long", "default", -1, true},         {"Binary", "default", -1, true},
        {"Nothing", "default", -1, true},      {"Missing", "default", -1, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Read(settings, c.name, "default"), c.text);
        EXPECT_EQ(settings.GetInteger(c.name, -1), c.number);
        EXPECT_EQ(settings.HoldsUnreadable(c.name), c.unreadable);
    }
}

// A plain test without the headless host has no registry to open: writes leave nothing later reads
// can see, and nothing is flagged.
TEST(CeRegistryWithoutStoreTest, ReadsGiveDefaultsAndWritesAreLost)
{
    CeRegistry settings(u"Marchfeud");
    EXPECT_FALSE(settings.IsOpen());
    settings.SetInteger("Music", 5);
    settings.SetString("Player", "Bo");
    EXPECT_EQ(settings.GetInteger("Music", 3), 3);
    String out;
    EXPECT_STREQ(settings.GetString(out, "Player", "Ann").CStr(), "Ann");
    EXPECT_FALSE(settings.HoldsUnreadable("Player"));
}

TEST_F(CeRegistryTest, ATitleThatEightBitTextsCannotHoldOpensNoKey)
{
    // The title is refused before any key is opened, so reads fall back to defaults.
    CeRegistry settings(u"\u20ac");
    EXPECT_FALSE(settings.IsOpen());
    EXPECT_EQ(settings.GetInteger("Music", 3), 3);
}
