#include "tools/formview/FormViewer.h"
#include "tools/formview/ScreenImage.h"
#include "tools/formview/ViewerScript.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// Golden pictures: each case shows forms of the gallery over the program's archives on one screen,
// runs an input script on the virtual clock, and the screen afterwards must equal the committed
// picture tests/goldens/<case>.png exactly. A mismatch writes <case>.actual.png and <case>.diff.png
// (differing pixels in red) into the build's "goldens" folder. With MARCHFEUD_UPDATE_GOLDENS=1 in
// the environment the pictures are written into tests/goldens instead (scripts/update-goldens.sh).
namespace
{
struct GoldenCase
{
    const char* name;
    i16 width;
    i16 height;
    u32 orientation;
    std::vector<const char*> forms;
    const char* script;
};

const GoldenCase Cases[] = {
    {"gallery-240x320", 240, 320, 0, {"Backdrop", "Buttons", "Notice"}, ""},
    {"gallery-320x240", 240, 320, 1, {"Backdrop", "Buttons", "Notice"}, ""},
    {"gallery-480x640", 480, 640, 0, {"Backdrop", "Buttons", "Notice"}, ""},
    // The toggle switched on, the normal button held down, the dialog dragged by its title bar.
    {"buttons-pressed-240x320",
     240,
     320,
     0,
     {"Backdrop", "Buttons"},
     "down 170 117\nup 170 117\nwait 300\ndown 120 80\nmove 110 70\nmove 100 60\nup 100 60\nwait 300\n"
     "down 50 97\nwait 100\n"},
    // Picture buttons and a scroll frame: the track below the slider pressed (one page of rows),
    // the down arrow held for three steps more, then the repeating picture button held down.
    {"scrolling-240x320",
     240,
     320,
     0,
     {"Backdrop", "Scrolling"},
     "down 217 200\nup 217 200\nwait 100\ndown 217 246\nwait 360\nup 217 246\nwait 100\ndown 47 78\nwait "
     "100\n"},
    {"scrolling-320x240", 240, 320, 1, {"Backdrop", "Scrolling"}, ""},
    {"scrolling-480x640", 480, 640, 0, {"Backdrop", "Scrolling"}, ""},
    // Labels, check boxes, images and hints (Controls.dat). The check boxes are shown with the
    // stylus held on the unchecked box, then on the checked one, so that all six strip rows show.
    {"labels-240x320", 240, 320, 0, {"Backdrop", "Labels"}, ""},
    {"labels-480x640", 480, 640, 0, {"Backdrop", "Labels"}, ""},
    {"checkboxes-240x320", 240, 320, 0, {"Backdrop", "CheckBoxes"}, "down 30 130\nwait 100\n"},
    {"checkboxes-480x640", 480, 640, 0, {"Backdrop", "CheckBoxes"}, "down 60 305\nwait 100\n"},
    {"images-240x320", 240, 320, 0, {"Backdrop", "Images"}, ""},
    // The corner label's hint above it, moved left; the long hint wrapped and two fade steps on.
    {"hints-240x320", 240, 320, 0, {"Backdrop", "Hints"}, "down 200 303\nup 200 303\nwait 300\n"},
    {"hints-480x640", 480, 640, 0, {"Backdrop", "Hints"}, "down 230 510\nup 230 510\nwait 5100\n"},
};

bool Updating()
{
    const char* flag = std::getenv("MARCHFEUD_UPDATE_GOLDENS");
    return flag && std::string(flag) == "1";
}
} // namespace

TEST(GoldenTest, TheGalleryLooksAsCommitted)
{
    for (const GoldenCase& golden : Cases)
    {
        SCOPED_TRACE(golden.name);
        FormViewer viewer(golden.width, golden.height, golden.orientation);
        std::vector<std::string> folders = {MARCHFEUD_ARCHIVE_FOLDER};
        if (golden.width == 480)
            folders.push_back(std::string(MARCHFEUD_ARCHIVE_FOLDER) + "/wide");
        std::string error;
        ASSERT_TRUE(viewer.LoadProgram(folders, error)) << error;
        viewer.AddArchiveDocuments("Gallery");
        for (const char* form : golden.forms)
            ASSERT_NE(viewer.ShowForm(form), nullptr) << form;
        ViewerScript script;
        ASSERT_TRUE(script.Parse(golden.script, error)) << error;
        viewer.Run(script.steps);

        const ScreenImage actual = ScreenImage::Capture(viewer.Screen());
        const std::string file = std::string(golden.name) + ".png";
        const std::filesystem::path expectedPath = std::filesystem::path(MARCHFEUD_GOLDEN_FOLDER) / file;
        if (Updating())
        {
            EXPECT_TRUE(actual.WritePng(expectedPath.string())) << expectedPath;
            continue;
        }
        ScreenImage expected;
        const bool present = expected.ReadPng(expectedPath.string());
        const ImageDifference difference = ImageDifference::Between(actual, expected);
        if (present && difference.count == 0)
            continue;
        const std::filesystem::path output(MARCHFEUD_GOLDEN_OUTPUT);
        std::error_code failure;
        std::filesystem::create_directories(output, failure);
        const std::string stem = (output / golden.name).string();
        actual.WritePng(stem + ".actual.png");
        ImageDifference::Marked(actual, expected).WritePng(stem + ".diff.png");
        if (!present)
            ADD_FAILURE() << expectedPath << " is missing; the screen is in " << stem << ".actual.png";
        else
            ADD_FAILURE() << difference.count << " pixels differ within " << difference.box.Width() << " x "
                          << difference.box.Height() << " at " << difference.box.Left() << ", "
                          << difference.box.Top() << "; see " << stem << ".actual.png and .diff.png";
    }
}
