/*
 * Checks WorldInfo, which reads a world's header record from a parsed node or from the first
 * record of a file, keeps its values once that source is gone, and answers feature queries. Also
 * checks World::CollectFiles, which gathers files of one exact name from a folder and every folder
 * below it, a folder's own file before its subfolders'.
 */
#include "tests/world/support/TestWorld.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/MemoryFileSystem.h"
#include "world/rules/WorldInfo.h"

#include <gtest/gtest.h>

#include <memory>

TEST(WorldInfo, ReadsTheHeaderRecord)
{
    // One document holding the header record followed by three requirement nodes used by the
    // HasAllFeatures checks.
    std::unique_ptr<TestWorld> test = std::make_unique<TestWorld>(std::vector<std::string>{
        "Northland { Name (\"The Northland\"); Version (\"1.2\"); Author (Ada); Language (en);\n"
        "    Features { Castles; Winter; } }\n"
        "Requires { Castles; }\nRequiresMore { Castles; Ships; }\nRequiresNothing { }\n"});
    Library& library = test->library();
    Document* document = library.GetDocument(0);
    ASSERT_NE(document, nullptr);
    WorldInfo info(nullptr, document->Child(0));
    EXPECT_STREQ(info.GetId().CStr(), "Northland");
    EXPECT_STREQ(info.GetName().CStr(), "The Northland");
    EXPECT_STREQ(info.GetVersion().CStr(), "1.2");
    EXPECT_STREQ(info.GetAuthor().CStr(), "Ada");
    EXPECT_STREQ(info.GetLanguage().CStr(), "en");
    // Fields absent from the record read as empty strings.
    EXPECT_TRUE(info.GetDate().IsEmpty());
    EXPECT_TRUE(info.GetDescription().IsEmpty());
    EXPECT_EQ(info.GetFeatures().Count(), 2);
    EXPECT_TRUE(info.HasFeature("Winter"));
    // Feature names compare case-sensitively, and a null name matches nothing.
    EXPECT_FALSE(info.HasFeature("winter"));
    EXPECT_FALSE(info.HasFeature(nullptr));
    // A requirement node holds when each of its children is a feature of the world, so an empty
    // node or a null one holds as well.
    EXPECT_TRUE(info.HasAllFeatures(library.FindNodeOrNull("Requires")));
    EXPECT_FALSE(info.HasAllFeatures(library.FindNodeOrNull("RequiresMore")));
    EXPECT_TRUE(info.HasAllFeatures(library.FindNodeOrNull("RequiresNothing")));
    EXPECT_TRUE(info.HasAllFeatures(nullptr));
}

TEST(WorldInfo, KeepsItsValuesAfterTheDocumentIsGone)
{
    std::unique_ptr<WorldInfo> info;
    {
        TestWorld test({"Southland { Name (South); Features { Ships; } }"});
        // The info is made inside this block, whose TestWorld and document are destroyed at its
        // end; the reads after it must not rely on them.
        info = std::make_unique<WorldInfo>(nullptr, test.library().GetDocument(0)->Child(0));
    }
    EXPECT_STREQ(info->GetName().CStr(), "South");
    EXPECT_TRUE(info->HasFeature("Ships"));
    info.reset();
}

TEST(WorldInfo, ReadsTheFirstRecordOfItsFile)
{
    TestWorld test(std::vector<std::string>{});
    MemoryFileSystem files;
    const char text[] =
        "Eastland { Name (\"The East\"); Date (\"2026\"); Features { Rivers; } }\nOther { Name (No); }\n";
    // sizeof text - 1 leaves out the string's terminating zero; only the first record, Eastland,
    // is read, so Other never shows.
    FileEntry* file = files.AddFile("/Worlds/East/World.dat", text, sizeof text - 1);
    ASSERT_NE(file, nullptr);
    WorldInfo info(file->GetDirectory(), file);
    EXPECT_EQ(info.GetFolder(), file->GetDirectory());
    EXPECT_STREQ(info.GetId().CStr(), "Eastland");
    EXPECT_STREQ(info.GetName().CStr(), "The East");
    EXPECT_STREQ(info.GetDate().CStr(), "2026");
    EXPECT_TRUE(info.HasFeature("Rivers"));

    // A null file gives an empty identifier, and so does a file of zero bytes, which also has no
    // features.
    WorldInfo missing(nullptr, static_cast<FileEntry*>(nullptr));
    EXPECT_TRUE(missing.GetId().IsEmpty());
    FileEntry* empty = files.AddFile("/Worlds/Empty/World.dat", "", 0);
    WorldInfo blank(empty->GetDirectory(), empty);
    EXPECT_TRUE(blank.GetId().IsEmpty());
    EXPECT_EQ(blank.GetFeatures().Count(), 0);
}

TEST(World, CollectsBlueprintAndMapFilesBelowAFolder)
{
    MemoryFileSystem files;
    const char text[] = "Blueprint { }";
    const char* paths[] = {"/World/Blueprints/Castle/Blueprint.dat",
                           "/World/Blueprints/Blueprint.dat",
                           "/World/Blueprints/Towers/Round/Blueprint.dat",
                           "/World/Blueprints/Towers/Other.dat",
                           "/World/Blueprints/blueprint.dat",
                           "/World/Maps/Blueprint.dat"};
    for (const char* path : paths)
        ASSERT_NE(files.AddFile(path, text, sizeof text - 1), nullptr) << path;
    Directory* world = files.Root()->FindFolder("World", false);
    ASSERT_NE(world, nullptr);

    FileList found;
    World::CollectFiles(world->FindFolder("Blueprints", false), "Blueprint.dat", found);
    // Three match: the search descends to any depth, takes only the exact name Blueprint.dat, so
    // blueprint.dat and Other.dat are skipped, and stays inside Blueprints, so the file under Maps
    // is not counted.
    ASSERT_EQ(found.Count(), 3);
    String path;
    // A folder's own file comes before those of its subfolders, and Castle before Towers.
    const char* expected[] = {"/World/Blueprints/Blueprint.dat", "/World/Blueprints/Castle/Blueprint.dat",
                              "/World/Blueprints/Towers/Round/Blueprint.dat"};
    for (u16 i = 0; i < 3; i++)
    {
        found.At(i)->Path(path);
        EXPECT_STREQ(path.CStr(), expected[i]);
    }

    FileList none;
    // A folder that is not found and a folder with no file of that name both add nothing.
    World::CollectFiles(world->FindFolder("Missing", false), "Map.dat", none);
    World::CollectFiles(world->FindFolder("Maps", false), "Map.dat", none);
    EXPECT_EQ(none.Count(), 0);
}
