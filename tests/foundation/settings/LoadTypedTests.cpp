/*
 * Tests Settings::LoadTyped, which stores each Name:Type(value) child of a record into the current
 * settings store. Boolean gives 1 only for the exact text "true", Integer takes leading digits
 * ("12abc" gives 12), and String takes the first argument. A Boolean or Integer without a value
 * stores 0; a String with none, or with null, is stored without text. Children of an unknown type,
 * with no type, or named null are skipped, and keys the record does not name keep their values.
 * With no settings store current the call does nothing.
 */
#include "foundation/datatree/Node.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"
#include "tests/foundation/support/DataTreeText.h"

#include <gtest/gtest.h>

namespace
{

TEST(SettingsLoadTyped, StoresEachTypedChildOfARecord)
{
    // Creating this store makes it the one LoadTyped writes to, and the two values set here show
    // what the load keeps and what it replaces.
    MemoryInstalledSettings settings;
    settings.SetInteger("Kept", 7);
    settings.SetString("Language", "en");
    datatree_test::ParsedDocument document("Preferences:Preferences {\n"
                                           "  Square:Boolean(true);\n"
                                           "  Music:Boolean(True);\n"
                                           "  Sound:Boolean;\n"
                                           "  Speed:Integer(12abc);\n"
                                           "  Depth:Integer;\n"
                                           "  Language:String(de, ignored);\n"
                                           "  Title:String;\n"
                                           "  Nothing:String(null);\n"
                                           "  Other:Colour(3);\n"
                                           "  Untyped(4);\n"
                                           "  null:Integer(5);\n"
                                           "}");
    // The record is the root's first child; LoadTyped reads its children.
    Settings::LoadTyped(*document.root.FirstChild());

    EXPECT_EQ(settings.GetInteger("Square", -1), 1);
    EXPECT_EQ(settings.GetInteger("Music", -1), 0);
    EXPECT_EQ(settings.GetInteger("Sound", -1), 0);
    EXPECT_EQ(settings.GetInteger("Speed", -1), 12);
    EXPECT_EQ(settings.GetInteger("Depth", -1), 0);
    EXPECT_EQ(settings.GetInteger("Kept", -1), 7) << "keys no record names keep their values";
    String text;
    EXPECT_STREQ(settings.GetString(text, "Language", "x").CStr(), "de")
        << "the data replaces the stored value";
    EXPECT_EQ(settings.GetString(text, "Title", "x").CStr(), nullptr) << "stored without text";
    EXPECT_EQ(settings.GetString(text, "Nothing", "x").CStr(), nullptr);
    EXPECT_EQ(settings.GetInteger("Other", -1), -1);
    EXPECT_STREQ(settings.GetString(text, "Other", "absent").CStr(), "absent");
    EXPECT_EQ(settings.GetInteger("Untyped", -1), -1);
    // The six integers are Kept, Square, Music, Sound, Speed and Depth; "null:Integer(5)" added
    // none.
    EXPECT_EQ(settings.Store().IntegerCount(), 6);
}

TEST(SettingsLoadTyped, WithoutAStoreDoesNothing)
{
    datatree_test::ParsedDocument document("P { Square:Boolean(true); }");
    // No settings store exists here, so the call must return without effect.
    ASSERT_EQ(Settings::Current(), nullptr);
    Settings::LoadTyped(*document.root.FirstChild());
}

} // namespace
