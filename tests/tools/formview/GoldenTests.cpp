#include "app/dialogs/SystemDialog.h"
#include "tests/media/support/GoldenPicture.h"
#include "tools/formview/FormViewer.h"
#include "ui/app/Application.h"
#include "ui/controls/Console.h"
#include "ui/controls/EditBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/Page.h"
#include "ui/controls/PageControl.h"
#include "ui/controls/ProgressBar.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

// Golden pictures: each case shows forms of the gallery over the program's archives on one screen
// and plays an input script on the virtual clock whose last step takes the picture ("shot" at the
// script's end: a script ending in "+MS " lets that much time pass first); the picture must equal
// the committed tests/goldens/<case>.png exactly (GoldenPicture).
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
    // What no record gives, set once the forms show; none for most.
    void (*prepare)() = nullptr;
};

template <class T> T* Find(const char* path)
{
    return dynamic_cast<T*>(Application::Current()->FindByPath(path));
}

// The bars empty, partly filled and filled beyond their maximum; the narrow edit box scrolled to
// its end.
void PrepareBars()
{
    Find<ProgressBar>("Bars.Partial")->SetPosition(35);
    Find<ProgressBar>("Bars.Full")->SetPosition(140);
}

void PrepareTabs()
{
    auto* side = Find<PageControl>("Tabs.Side");
    side->SetActivePage(side->Pages().At(2));
}

void PrepareEdits()
{
    auto* narrow = Find<EditBox>("Edits.Narrow");
    narrow->SetCaretPosition(0);
    narrow->SetCaretPosition(narrow->Length());
}

// A session's worth of output, an answer of several lines and a line being typed.
void PrepareConsole(const char* path)
{
    auto* console = Find<Console>(path);
    console->Print("connect system");
    console->Print("system> memory");
    console->Print("heap 1843200 of 8388608 bytes\nblocks 412 free 6545408");
    for (int i = 1; i <= 12; ++i)
        console->Print(("line " + std::to_string(i) + " of the output").c_str());
    console->SetInput("battery");
}

// The statistics with figures of their own: the real ones differ from build to build, so the
// dialog's timer stops and the labels show a device's.
void PrepareStatistics()
{
    Find<SystemDialog>("SystemDialog")->KillTimer();
    const std::pair<const char*, u32> figures[] = {
        {"SystemDialog.HeapLabel", 8192u}, {"SystemDialog.AllocLabel", 2214u},
        {"SystemDialog.FreeLabel", 5978u}, {"SystemDialog.MaxLabel", 5978u},
        {"SystemDialog.FeatLabel", 1536u}, {"SystemDialog.FormsLabel", 4u},
        {"SystemDialog.DepthLabel", 1u},   {"SystemDialog.TickLabel", 734100u},
    };
    for (const auto& [path, figure] : figures)
        Find<Label>(path)->SetCaption(nullptr, figure);
}

const GoldenCase Cases[] = {
    {"gallery-240x320", 240, 320, 0, {"Backdrop", "Buttons", "Notice"}, ""},
    {"gallery-320x240", 240, 320, 1, {"Backdrop", "Buttons", "Notice"}, ""},
    {"gallery-480x640", 480, 640, 0, {"Backdrop", "Buttons", "Notice"}, ""},
    // Once the dialog is the active form: the toggle switched on, the dialog dragged by its title
    // bar, the normal button held down.
    {"buttons-pressed-240x320",
     240,
     320,
     0,
     {"Backdrop", "Buttons"},
     "0 wait @Buttons 100\n+0 tap @Buttons.Toggle\n+300 down 120 80\n+0 move 110 70\n+0 move 100 60\n+0 up "
     "100 60\n"
     "+300 down @Buttons.Normal\n+100 "},
    // Picture buttons and a scroll frame: the track below the slider pressed (one page of rows),
    // the down arrow held for three steps more, then the repeating picture button held down. The
    // bar's arrows have no names: the track and the arrow are pressed at their points.
    {"scrolling-240x320",
     240,
     320,
     0,
     {"Backdrop", "Scrolling"},
     "0 tap 217 200\n+100 down 217 246\n+360 up 217 246\n+100 down @Scrolling.Pictures.Down\n+100 "},
    {"scrolling-320x240", 240, 320, 1, {"Backdrop", "Scrolling"}, ""},
    {"scrolling-480x640", 480, 640, 0, {"Backdrop", "Scrolling"}, ""},
    // Labels, check boxes, images and hints (Controls.dat). The check boxes are shown with the
    // stylus held on the unchecked box, then on the checked one, so that all six strip rows show.
    {"labels-240x320", 240, 320, 0, {"Backdrop", "Labels"}, ""},
    {"labels-480x640", 480, 640, 0, {"Backdrop", "Labels"}, ""},
    {"checkboxes-240x320", 240, 320, 0, {"Backdrop", "CheckBoxes"}, "0 down @CheckBoxes.Unchecked\n+100 "},
    {"checkboxes-480x640", 480, 640, 0, {"Backdrop", "CheckBoxes"}, "0 down @CheckBoxes.Checked\n+100 "},
    {"images-240x320", 240, 320, 0, {"Backdrop", "Images"}, ""},
    // The corner label's hint above it, moved left; the long hint wrapped and two fade steps on.
    {"hints-240x320", 240, 320, 0, {"Backdrop", "Hints"}, "0 tap @Hints.Corner\n+300 "},
    {"hints-480x640", 480, 640, 0, {"Backdrop", "Hints"}, "0 tap @Hints.Long\n+5100 "},
    // List boxes (Lists.dat): the resources with their icons, one selected and one disabled; the
    // names after a tap on a row, its flash over.
    {"lists-240x320", 240, 320, 0, {"Backdrop", "Lists"}, "0 tap @Lists.Names.*.Cedric\n+300 "},
    {"lists-480x640", 480, 640, 0, {"Backdrop", "Lists"}, ""},
    // Combo boxes (Lists.dat): closed; the resources dropped with their icons; the names taller than
    // the screen, cut to it with a bar and scrolled to the selected name; the box near the bottom
    // opened above itself.
    {"combos-240x320", 240, 320, 0, {"Backdrop", "Combos"}, ""},
    {"combos-dropped-240x320", 240, 320, 0, {"Backdrop", "Combos"}, "0 tap @Combos.Resource\n+300 "},
    {"combos-dropped-480x640", 480, 640, 0, {"Backdrop", "Combos"}, "0 tap @Combos.Resource\n+300 "},
    {"combos-tall-240x320", 240, 320, 0, {"Backdrop", "Combos"}, "0 tap @Combos.Name\n+300 "},
    {"combos-tall-480x640", 480, 640, 0, {"Backdrop", "Combos"}, "0 tap @Combos.Name\n+300 "},
    {"combos-bottom-240x320", 240, 320, 0, {"Backdrop", "Combos"}, "0 tap @Combos.Bottom\n+300 "},
    // Menus.dat: the bar's "File" opened, then "Recent" in its popup and "Older" in the submenu,
    // whose own submenu opens to the left where the right edge is near.
    {"menus-240x320",
     240,
     320,
     0,
     {"Backdrop", "Menus"},
     "0 wait @Menus 100\n+0 tap @Menus.Bar.File\n+300 tap 60 164\n+300 tap 140 212\n+300 "},
    {"menus-480x640",
     480,
     640,
     0,
     {"Backdrop", "Menus"},
     "0 wait @Menus 100\n+0 tap @Menus.Bar.File\n+300 tap 120 328\n+300 tap 270 424\n+300 "},
    // Panels, bars, page controls, edit boxes, the keyboard and the console (Toolkit.dat). The side
    // tabs show their last page; the keyboard is shifted; the console with its output filled, alone
    // and above the keyboard.
    {"bars-240x320", 240, 320, 0, {"Backdrop", "Bars"}, "", &PrepareBars},
    {"bars-480x640", 480, 640, 0, {"Backdrop", "Bars"}, "", &PrepareBars},
    {"tabs-240x320", 240, 320, 0, {"Backdrop", "Tabs"}, "", &PrepareTabs},
    {"tabs-480x640", 480, 640, 0, {"Backdrop", "Tabs"}, "", &PrepareTabs},
    {"edits-240x320", 240, 320, 0, {"Backdrop", "Edits"}, "", &PrepareEdits},
    {"edits-480x640", 480, 640, 0, {"Backdrop", "Edits"}, "", &PrepareEdits},
    {"keyboard-shifted-240x320",
     240,
     320,
     0,
     {"Backdrop", "KeyboardForm"},
     "0 tap @KeyboardForm.Keyboard.Lower.LShift\n+100 "},
    {"keyboard-shifted-480x640",
     480,
     640,
     0,
     {"Backdrop", "KeyboardForm"},
     "0 tap @KeyboardForm.Keyboard.Lower.LShift\n+100 "},
    {"console-240x320",
     240,
     320,
     0,
     {"Backdrop", "Terminal"},
     "",
     [] { PrepareConsole("Terminal.Console"); }},
    {"console-480x640",
     480,
     640,
     0,
     {"Backdrop", "Terminal"},
     "",
     [] { PrepareConsole("Terminal.Console"); }},
    {"console-keys-240x320",
     240,
     320,
     0,
     {"Backdrop", "TerminalKeys"},
     "",
     [] { PrepareConsole("TerminalKeys.Console"); }},
    {"console-keys-480x640",
     480,
     640,
     0,
     {"Backdrop", "TerminalKeys"},
     "",
     [] { PrepareConsole("TerminalKeys.Console"); }},
    // The game's console window with a session's output: as it opens, the keyboard folded away, and
    // with the keyboard brought back by its button.
    {"console-dialog-240x320",
     240,
     320,
     0,
     {"Backdrop", "ConsoleDialog"},
     "",
     [] { PrepareConsole("ConsoleDialog.Console"); }},
    {"console-dialog-480x640",
     480,
     640,
     0,
     {"Backdrop", "ConsoleDialog"},
     "",
     [] { PrepareConsole("ConsoleDialog.Console"); }},
    {"console-dialog-keys-240x320",
     240,
     320,
     0,
     {"Backdrop", "ConsoleDialog"},
     "0 tap @ConsoleDialog.BottomBar.ShrinkButton\n+300 ",
     [] { PrepareConsole("ConsoleDialog.Console"); }},
    // The statistics floating above a screen.
    {"statistics-240x320", 240, 320, 0, {"Backdrop", "SystemDialog"}, "", &PrepareStatistics},
    {"statistics-480x640", 480, 640, 0, {"Backdrop", "SystemDialog"}, "", &PrepareStatistics},
};
} // namespace

TEST(GoldenTest, TheGalleryLooksAsCommitted)
{
    for (const GoldenCase& golden : Cases)
    {
        SCOPED_TRACE(golden.name);
        FormViewer viewer(golden.width, golden.height, golden.orientation);
        std::vector<std::string> folders = {MARCHFEUD_ARCHIVE_FOLDER};
        std::string error;
        ASSERT_TRUE(viewer.LoadProgram(folders, error)) << error;
        viewer.AddArchiveDocuments("Gallery");
        for (const char* form : golden.forms)
            ASSERT_NE(viewer.ShowForm(form), nullptr) << form;
        if (golden.prepare)
        {
            golden.prepare();
            viewer.App().Update();
        }
        std::string script = golden.script;
        if (script.empty())
            script = "0 ";
        script += "shot " + GoldenPicture::ShotPath(golden.name) + "\n";
        ASSERT_TRUE(viewer.Play(script, error)) << error;
        EXPECT_EQ(GoldenPicture::Compare(golden.name), "");
    }
}
