// The catalogue of preferences: one entry per name, in order; reads give the stored value or the
// catalogue's default (the display's layout for "Landscape"), with or without a store; writes
// reach the store as the type says.

#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/text/String.h"
#include "world/rules/PreferenceCatalogue.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(PreferenceCatalogueTest, EveryNameIsListedOnceInOrder)
{
    for (u16 i = 1; i < PreferenceCatalogue::Count; ++i)
        EXPECT_LT(std::strcmp(PreferenceCatalogue::Entries[i - 1].name, PreferenceCatalogue::Entries[i].name),
                  0)
            << PreferenceCatalogue::Entries[i].name;
    for (const PreferenceEntry& entry : PreferenceCatalogue::Entries)
        EXPECT_EQ(PreferenceCatalogue::Find(entry.name), &entry);
    EXPECT_EQ(PreferenceCatalogue::Find("NoSuchPreference"), nullptr);
    EXPECT_EQ(PreferenceCatalogue::Find(nullptr), nullptr);
}

// Without a store every read is the default; with one, a stored value wins and an absent one is the
// default again. Booleans are integers above 0.
TEST(PreferenceCatalogueTest, ReadsGiveTheStoredValueOrTheDefault)
{
    const struct
    {
        const char* name;
        bool value;
    } flags[] = {
        {"AllowDoubleTaps", true}, {"AllowTapDrag", false}, {"ConfirmEndTurn", true},
        {"EnableMusic", false},    {"EnableSounds", true},  {"FallSounds", true},
        {"ShowScrollAreas", true}, {"ShowTurnInfo", true},  {"RestoreSuccess", true},
        {"ShowScrollBars", false}, {"Console", false},      {"Landscape", false},
    };
    for (const auto& flag : flags)
        EXPECT_EQ(PreferenceCatalogue::GetBoolean(flag.name), flag.value) << flag.name << " without a store";
    EXPECT_EQ(PreferenceCatalogue::GetInteger("PlayedGames"), 0);
    String text;
    EXPECT_TRUE(PreferenceCatalogue::GetString(text, "Map").IsEmpty());
    PreferenceCatalogue::SetBoolean("Console", true);

    MemoryInstalledSettings store;
    for (const auto& flag : flags)
        EXPECT_EQ(PreferenceCatalogue::GetBoolean(flag.name), flag.value) << flag.name << " not stored";
    store.SetInteger("EnableSounds", 0);
    store.SetInteger("AllowTapDrag", 7);
    store.SetInteger("ShowTurnInfo", -1);
    EXPECT_FALSE(PreferenceCatalogue::GetBoolean("EnableSounds"));
    EXPECT_TRUE(PreferenceCatalogue::GetBoolean("AllowTapDrag"));
    EXPECT_FALSE(PreferenceCatalogue::GetBoolean("ShowTurnInfo"));
    PreferenceCatalogue::SetBoolean("Console", true);
    PreferenceCatalogue::SetInteger("PlayedGames", 3);
    PreferenceCatalogue::SetString("Map", "Fenreach");
    EXPECT_EQ(store.GetInteger("Console", 0), 1);
    EXPECT_EQ(PreferenceCatalogue::GetInteger("PlayedGames"), 3);
    EXPECT_STREQ(PreferenceCatalogue::GetString(text, "Map").CStr(), "Fenreach");
}
