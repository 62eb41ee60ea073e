#include "app/GameData.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/files/Directory.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/text/String.h"
#include "tests/world/support/MapFixture.h"
#include "tests/world/support/TestWorld.h"
#include "tools/common/WadWriter.h"
#include "world/map/Map.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"
#include "world/session/HallOfFame.h"
#include "world/startup/GameLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// A program folder on a memory tree, with archives made from (path, contents) pairs.
struct ProgramFolder
{
    MemoryFileSystem files;

    using Entries = std::vector<std::pair<std::string, std::string>>;

    // Packs the entries into one archive, as the build's packer does.
    void AddArchive(const std::string& name, const Entries& entries, u32 priority = 0)
    {
        MemoryFileSystem tree;
        for (const auto& [path, contents] : entries)
            ASSERT_NE(tree.AddFile(path.c_str(), contents.data(), static_cast<u32>(contents.size())),
                      nullptr);
        tree.Root()->Sort(true);
        MemoryStream archive;
        WadWriter writer(archive, priority, 0);
        ASSERT_TRUE(writer.Write(*tree.Root())) << writer.Error();
        AddRaw(name, std::string(reinterpret_cast<const char*>(archive.Data()), archive.Size()));
    }
    void AddRaw(const std::string& name, const std::string& bytes)
    {
        ASSERT_NE(files.AddFile(name.c_str(), bytes.data(), static_cast<u32>(bytes.size())), nullptr);
    }
    Directory* Root() { return files.Root(); }
};

// The shared documents: preferences, a design ratio (in a subfolder of "Data") and a string table.
const ProgramFolder::Entries CommonArchive = {
    {"Data/Preferences.dat", "Options: Preferences { Rounds: Integer (7); Language: String (\"en\"); }\n"},
    {"Data/Layout/Scale.dat", "Scale { Design (3, 4); }\n"},
    {"Data/Strings.dat", "Common: Strings { Greeting (\"Hail\"); }\n"},
};

// The world "Vale": its header, its rules with a value to localise, one blueprint and one map. The
// fortress battle field comes first, so that it wins over the standard world's plain one.
ProgramFolder::Entries ValeArchive()
{
    return {
        {"Worlds/Vale/World.dat", "Vale { Name (\"The Vale\"); }\n"},
        {"Worlds/Vale/Data/Rules.dat", std::string(FortressBattleField) + StandardWorld +
                                           "Banner { Text (\"@Common.Greeting\", \"@Missing\"); }\n"},
        {"Worlds/Vale/Blueprints/Keep/Blueprint.dat", KeepBlueprint},
        {"Worlds/Vale/Maps/Vale/Map.dat", ValeMap},
        {"Worlds/Vale/Maps/Vale/Lands.dat", ValeLands},
        {"Worlds/Vale/Maps/Vale/Lands.out", ValeOutline()},
    };
}

std::vector<std::string> Lines(const StringList& list)
{
    std::vector<std::string> lines;
    for (u16 i = 0; i < list.Count(); i++)
        lines.push_back(list.At(i)->CStr());
    return lines;
}

} // namespace

// The whole start over two archives, in the program's order: the shared documents (subfolders
// searched), the preferences and the design ratio, the world with its documents after the shared
// ones, its blueprints and maps and hall of fame, then the string tables and the "@" values.
TEST(GameLoaderTest, LoadsTheGameAsTheProgramStartsIt)
{
    ProgramFolder program;
    program.AddArchive("Common.wad", CommonArchive);
    program.AddArchive("Vale.wad", ValeArchive(), 1);
    program.AddRaw("ReadMe.txt", "not an archive, and not named like one");
    Directory* storage = program.Root()->CreateFolder("Storage");

    GameData data;
    GameLoader& loader = data.Loader();
    ASSERT_TRUE(loader.Load(program.Root(), storage));
    EXPECT_EQ(Lines(loader.Warnings()), std::vector<std::string>{});

    EXPECT_EQ(data.GetSettings().GetInteger("Rounds", 0), 7);
    EXPECT_TRUE(data.GetLibrary().GetScale().Equals(Ratio(3, 4)));

    std::vector<std::string> paths;
    for (u16 i = 0; i < loader.DocumentCount(); i++)
        paths.push_back(loader.DocumentPath(i));
    EXPECT_EQ(paths, (std::vector<std::string>{"/Data/Preferences.dat", "/Data/Strings.dat",
                                               "/Data/Layout/Scale.dat", "/Worlds/Vale/Data/Rules.dat"}));
    EXPECT_STREQ(loader.SourceOf(data.GetLibrary().FindNodeOrNull("Banner")), "/Worlds/Vale/Data/Rules.dat");
    EXPECT_EQ(loader.SourceOf(data.GetLibrary().EmptyNode()), nullptr);

    ASSERT_EQ(loader.WorldCount(), 1);
    EXPECT_STREQ(loader.WorldAt(0)->GetId().CStr(), "Vale");
    World* world = loader.GetWorld();
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(World::Current(), world);
    EXPECT_TRUE(world->IsUsable()) << world->GetLoadError().CStr();
    EXPECT_EQ(world->GetBlueprints().Count(), 1);
    ASSERT_EQ(world->GetMaps().Count(), 1);
    EXPECT_TRUE(world->GetMaps().At(0)->Load());
    world->GetMaps().At(0)->Unload();
    EXPECT_EQ(HallOfFame::Current(), loader.GetHallOfFame());
    EXPECT_NE(loader.GetHallOfFame(), nullptr);

    EXPECT_STREQ(data.Texts().Lookup("Common", "Greeting", nullptr), "Hail");
    const Node* banner = data.GetLibrary().FindNode("Banner")->FindChild("Text");
    ASSERT_NE(banner, nullptr);
    EXPECT_STREQ(banner->GetText(0), "Hail");
    EXPECT_STREQ(banner->GetText(1), "@Missing") << "a text that names nothing keeps its value";
}

// Without storage there is no hall of fame; without archives nothing starts, and a tree the caller
// keeps (a staged world) loads without any archive.
TEST(GameLoaderTest, StartsOnlyWithAnArchiveOrATreeOfItsOwn)
{
    ProgramFolder empty;
    empty.AddRaw("Marchfeud.exe", "MZ");
    {
        GameData data;
        EXPECT_FALSE(data.Loader().Load(empty.Root(), nullptr));
        EXPECT_EQ(data.Loader().Root(), nullptr);
        EXPECT_FALSE(data.Loader().MountArchives(nullptr));
    }
    ProgramFolder broken;
    broken.AddRaw("Broken.wad", "not an archive at all");
    {
        GameData data;
        EXPECT_FALSE(data.Loader().Load(broken.Root(), nullptr));
        EXPECT_EQ(Lines(data.Loader().Warnings()),
                  std::vector<std::string>{"/Broken.wad: not a readable archive; it is left out"});
    }
    ProgramFolder unpacked;
    for (const auto& [path, contents] : ValeArchive())
        unpacked.AddRaw(path, contents);
    {
        GameData data;
        EXPECT_TRUE(data.Loader().LoadFrom(unpacked.Root(), nullptr));
        EXPECT_NE(data.Loader().GetWorld(), nullptr);
        EXPECT_EQ(data.Loader().GetHallOfFame(), nullptr);
        EXPECT_EQ(HallOfFame::Current(), nullptr);
    }
    // The loader deleted its world and hall of fame with itself.
    EXPECT_EQ(World::Current(), nullptr);
}

// A document in two archives is loaded once, from the archive the union keeps: the higher priority
// among equal times.
TEST(GameLoaderTest, ADocumentInTwoArchivesIsLoadedOnceFromTheOneThatWins)
{
    ProgramFolder program;
    program.AddArchive("A.wad", {{"Data/Same.dat", "Which (\"low\");\n"}}, 1);
    program.AddArchive("B.wad", {{"Data/Same.dat", "Which (\"high\");\n"}}, 2);
    program.AddArchive("C.wad", {{"Data/Same.dat", "Which (\"lowest\");\n"}}, 0);
    GameData data;
    ASSERT_TRUE(data.Loader().MountArchives(program.Root()));
    data.Loader().LoadDocuments();
    EXPECT_EQ(data.Loader().DocumentCount(), 1);
    EXPECT_STREQ(data.GetLibrary().FindNode("Which")->GetText(0), "high");
}

// The wide archive lies beside the others at every size: its "Wide/Data" is read on a wide surface
// alone, and before "Data", so that its records are the ones found by name (a "Scale" of its own in
// a file whose name sorts after the shared one's); records of the shared documents it lacks stay.
TEST(GameLoaderTest, TheWideDocumentsAreReadFirstOnAWideSurfaceAlone)
{
    ProgramFolder program;
    program.AddArchive("Common.wad", CommonArchive);
    program.AddArchive("Wide.wad", {{"Wide/Data/Zoom.dat", "Scale { Design (1, 1); }\nWideOnly (1);\n"}}, 9);
    for (bool wide : {false, true})
    {
        SCOPED_TRACE(wide ? "wide" : "not wide");
        GameData data;
        GameLoader& loader = data.Loader();
        ASSERT_TRUE(loader.MountArchives(program.Root()));
        loader.LoadDocuments(wide);
        EXPECT_TRUE(loader.ApplyPreferences());
        EXPECT_EQ(data.GetLibrary().Scale(100), wide ? 100 : 75);
        EXPECT_EQ(data.GetLibrary().FindNodeOrNull("WideOnly") != nullptr, wide);
        EXPECT_NE(data.GetLibrary().FindNodeOrNull("Common", "Strings"), nullptr);
        EXPECT_EQ(loader.DocumentCount(), wide ? 4 : 3);
        EXPECT_STREQ(loader.DocumentPath(0), wide ? "/Wide/Data/Zoom.dat" : "/Data/Preferences.dat");
    }
}

// Expected, the wide archive is said missing in one line, naming its place, on a wide surface alone:
// there the game shows the halved data at the small size. One that is there but does not read is
// warned of as any archive, and not said missing as well; wide records that another archive brings
// leave nothing to tell.
TEST(GameLoaderTest, AMissingWideArchiveIsToldOnAWideSurfaceAlone)
{
    const std::string missing =
        "/Wide.wad is missing: the game is drawn at the small size, in the middle of the screen";
    const std::string unreadable = "/Wide.wad: not a readable archive; it is left out";
    const struct
    {
        const char* what;
        // The file Wide.wad: null none, empty an archive of "Wide/Data", else these bytes.
        const char* wideArchive;
        bool wide;
        std::vector<std::string> warnings;
    } cases[] = {
        {"missing, wide", nullptr, true, {missing}},
        {"missing, not wide", nullptr, false, {}},
        {"not an archive, wide", "nothing", true, {unreadable}},
        {"there, wide", "", true, {}},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.what);
        ProgramFolder program;
        program.AddArchive("Common.wad", CommonArchive);
        if (test.wideArchive && test.wideArchive[0])
            program.AddRaw("Wide.wad", test.wideArchive);
        else if (test.wideArchive)
            program.AddArchive("Wide.wad", {{"Wide/Data/Zoom.dat", "Scale { Design (1, 1); }\n"}}, 9);
        GameData data;
        GameLoader& loader = data.Loader();
        loader.ExpectWideArchive("Wide.wad");
        ASSERT_TRUE(loader.MountArchives(program.Root()));
        loader.LoadDocuments(test.wide);
        EXPECT_EQ(Lines(loader.Warnings()), test.warnings);
    }
    // Missing, its records in another archive.
    ProgramFolder program;
    program.AddArchive("Common.wad", CommonArchive);
    program.AddArchive("Fixture.wad", {{"Wide/Data/Zoom.dat", "Scale { Design (1, 1); }\n"}});
    {
        GameData data;
        data.Loader().ExpectWideArchive("Wide.wad");
        ASSERT_TRUE(data.Loader().MountArchives(program.Root()));
        data.Loader().LoadDocuments(true);
        EXPECT_EQ(Lines(data.Loader().Warnings()), std::vector<std::string>{});
    }
    // Not expected (the tools and tests that read archives of their own), it is never missing.
    ProgramFolder alone;
    alone.AddArchive("Common.wad", CommonArchive);
    GameData data;
    ASSERT_TRUE(data.Loader().MountArchives(alone.Root()));
    data.Loader().LoadDocuments(true);
    EXPECT_EQ(Lines(data.Loader().Warnings()), std::vector<std::string>{});
}

// A "World.dat" deep below "Worlds" belongs to the world whose folder lies directly below
// "Worlds"; two of them in one world make two entries with the same folder. The worlds come in the
// archive's (sorted) order.
TEST(GameLoaderTest, AWorldIsTheFolderDirectlyBelowWorlds)
{
    ProgramFolder program;
    program.AddArchive("Worlds.wad", {{"Worlds/Vale/Deep/Deeper/World.dat", "Vale { }\n"},
                                      {"Worlds/Vale/World.dat", "ValeToo { }\n"},
                                      {"Worlds/Moor/World.dat", "Moor { }\n"},
                                      {"Elsewhere/World.dat", "Nowhere { }\n"}});
    GameData data;
    GameLoader& loader = data.Loader();
    ASSERT_TRUE(loader.MountArchives(program.Root()));
    loader.CollectWorlds();
    ASSERT_EQ(loader.WorldCount(), 3);
    std::vector<std::string> found;
    for (u16 i = 0; i < loader.WorldCount(); i++)
    {
        String folder;
        loader.WorldAt(i)->GetFolder()->Path(folder);
        found.push_back(std::string(loader.WorldAt(i)->GetId().CStr()) + " in " + folder.CStr());
    }
    EXPECT_EQ(found, (std::vector<std::string>{"Moor in /Worlds/Moor", "ValeToo in /Worlds/Vale",
                                               "Vale in /Worlds/Vale"}));
}

// What an author can mend is named with its file, and its line where there is one; the start goes
// on with what could be read.
TEST(GameLoaderTest, ProblemsWithTheDataAreNamedWithFileAndLine)
{
    ProgramFolder program;
    program.AddArchive("Common.wad", {{"Data/Broken.dat", "Fine { A (1); }\nOpen { B (1, 2;\n}\n"},
                                      {"Data/Scale.dat", "Scale { Design (1, 0); }\n"}});
    program.AddRaw("Damaged.wad", "LumWAD");
    GameData data;
    GameLoader& loader = data.Loader();
    ASSERT_TRUE(loader.MountArchives(program.Root()));
    loader.LoadDocuments();
    EXPECT_FALSE(loader.ApplyPreferences());
    EXPECT_EQ(data.GetLibrary().Scale(100), 100) << "a refused ratio leaves the design unscaled";
    EXPECT_NE(data.GetLibrary().FindNodeOrNull("Fine"), nullptr) << "what precedes a problem is read";

    std::vector<std::string> warnings = Lines(loader.Warnings());
    // The broken document gives a warning for each thing the parser found, each with its line.
    ASSERT_GE(warnings.size(), 3u);
    EXPECT_EQ(warnings.front(), "/Damaged.wad: not a readable archive; it is left out");
    EXPECT_EQ(warnings.back(), "Scale: the \"Design\" ratio has a zero part and is left at 100/100");
    for (size_t i = 1; i + 1 < warnings.size(); i++)
    {
        EXPECT_TRUE(warnings[i].rfind("/Data/Broken.dat:2: ", 0) == 0 ||
                    warnings[i].rfind("/Data/Broken.dat:3: ", 0) == 0)
            << warnings[i];
    }
    EXPECT_EQ(warnings[1].rfind("/Data/Broken.dat:2: ", 0), 0u) << warnings[1];
}

// One place registers every persistent class of the world, so that any image of a game loads.
TEST(GameLoaderTest, RegistersEveryPersistentClassOfTheWorld)
{
    ObjectStore store;
    ASSERT_TRUE(GameLoader::RegisterClasses(store));
    for (const char* name : {"SingleSession",
                             "HotseatSession",
                             "HumanPlayer",
                             "CPUPlayer",
                             "Relation",
                             "Land",
                             "Fortress",
                             "IncidentRecord",
                             "StockRecord",
                             "RobberyRecord",
                             "BattleRecord",
                             "CaptureRecord",
                             "VanishRecord",
                             "ProposeAllianceRecord",
                             "BreakupRecord",
                             "ProposePeaceRecord",
                             "WarRecord",
                             "GiftRecord",
                             "DemandRecord",
                             "AcceptAllianceRecord",
                             "RejectAllianceRecord",
                             "AcceptPeaceRecord",
                             "RejectPeaceRecord",
                             "AcceptDemandRecord",
                             "RejectDemandRecord"})
    {
        EXPECT_NE(store.FindClass(name), nullptr) << name;
    }
}
