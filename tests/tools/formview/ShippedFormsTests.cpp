#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/settings/Settings.h"
#include "tests/ui/support/BoundClasses.h"
#include "tests/ui/support/FlatClasses.h"
#include "tools/formview/FormCheck.h"
#include "tools/formview/FormViewer.h"
#include "ui/app/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Screen
{
    i16 width;
    i16 height;
    u32 orientation;
};
} // namespace

// Every form record of the program's data, the world's and the gallery's, built, shown, painted,
// closed and deleted on each screen (upright, turned, square and wide), as the game mounts the
// archives: the build's folder, Wide.wad in it, whose records apply on the wide screen alone.
TEST(ShippedFormsTest, EveryFormRecordBuildsWithoutWarningsOnEveryScreen)
{
    const Screen screens[] = {{240, 320, 0}, {240, 320, 1}, {240, 240, 0}, {480, 640, 0}};
    for (const Screen& screen : screens)
    {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) + " turned " +
                     std::to_string(screen.orientation));
        FormViewer viewer(screen.width, screen.height, screen.orientation);
        std::vector<std::string> folders = {MARCHFEUD_ARCHIVE_FOLDER};
        std::string error;
        ASSERT_TRUE(viewer.LoadProgram(folders, error)) << error;
        ASSERT_NE(viewer.Startup()->SystemStyle(), nullptr);
        // The design size on the wide screen alone, halved elsewhere.
        EXPECT_EQ(Library::Current()->Scale(100), screen.width == 480 ? 100 : 50);
        // The world's documents read their conditional lines on a square screen as square.
        ASSERT_NE(Settings::Current(), nullptr);
        EXPECT_EQ(Settings::Current()->GetBoolean("Square", false), screen.width == screen.height);
        ASSERT_NE(viewer.Startup()->WorldFolder(), nullptr);
        EXPECT_NE(viewer.Startup()->Loader().GetWorld(), nullptr);
        const auto gallery = viewer.AddArchiveDocuments("Gallery");
        ASSERT_GE(gallery.size(), 2u);

        std::vector<std::string> warnings;
        Library& library = *Library::Current();
        u16 forms = 0;
        for (u16 i = 0; i < library.DocumentCount(); ++i)
        {
            std::string name = "document " + std::to_string(i);
            for (const auto& [path, root] : gallery)
                if (root == library.GetDocument(i))
                    name = path;
            const Node& document = *library.GetDocument(i);
            for (u16 j = 0; j < document.ChildCount(); ++j)
                forms = u16(forms + (viewer.App().FindFormClass(document.Child(j)->GetType()) ? 1 : 0));
            FormCheck::CheckDocument(name, document, warnings);
        }
        EXPECT_GE(forms, 3u);
        for (const std::string& warning : warnings)
            ADD_FAILURE() << warning;
        EXPECT_EQ(viewer.App().FormCount(), 0u);
    }
}

// The check the test above runs fails on broken copies of records: planted beside the program's
// data (with the test classes that bind children as the game's do), each is named, a record that
// lacks a required child or has one of another class makes no form, and the whole copy passes and binds.
TEST(ShippedFormsTest, PlantedBrokenCopiesAreNamed)
{
    FormViewer viewer(240, 320, 0);
    std::string error;
    ASSERT_TRUE(viewer.LoadProgram({MARCHFEUD_ARCHIVE_FOLDER}, error)) << error;
    RegisterBoundClasses(viewer.App());
    const Node* document = viewer.AddDocument(MARCHFEUD_BROKEN_FORMS, error);
    ASSERT_NE(document, nullptr) << error;

    UiLog().clear();
    std::vector<std::string> warnings;
    FormCheck::CheckDocument("BrokenForms.dat", *document, warnings);
    EXPECT_EQ(
        warnings,
        (std::vector<std::string>{
            "BrokenForms.dat: Stray: \"Dialogue\" is no registered class",
            "BrokenForms.dat: NoScore: \"Score\" is a required child that is missing",
            "BrokenForms.dat: NoScore: the record makes no form",
            "BrokenForms.dat: NoValue/Panel: \"Value\" is a required child that is missing",
            "BrokenForms.dat: NoValue: the record makes no form",
            "BrokenForms.dat: WrongScore: \"Score\" is a bound child of another class than the one bound",
            "BrokenForms.dat: WrongScore: the record makes no form",
            "BrokenForms.dat: BadScore/Score: \"Turn %d of %s\" does not fit the template arguments it is "
            "filled with",
        }));
    EXPECT_EQ(UiLog(),
              (std::vector<std::string>{"Value.Bound", "Panel.Bind", "Score.Bound", "Whole.Bind",
                                        "Score.Bound", "NoValue.Bind", "Score.Bound", "BadScore.Bind"}));
    EXPECT_EQ(viewer.App().FormCount(), 0u);
}
