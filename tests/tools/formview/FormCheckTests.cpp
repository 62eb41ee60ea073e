/*
 * Checks that FormCheck::CheckDocument turns each request a record cannot have into one warning
 * prefixed with the given path: an unresolved connection, a class that is no control, a look of
 * the wrong kind, a dialog without size, a form or menu without style, and a style lacking a look
 * for the form. The harness loads two styles, then a document of records, which is checked as the
 * library's last; a submenu's item is named under "?".
 */
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "tools/formview/FormCheck.h"
#include "ui/app/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(FormCheckTest, ReportsWhatARecordAsksForInVain)
{
    UiHarness ui;
    StyleKit kit;
    // Mapping Button to Label is what makes Ok's look "no button look".
    kit.AddStyle(ui, "Checked: Style { Dialog { .Border(1); } Button: Label; }");
    // Having only a Frame look, Lookless gives Plain its "no look for Dialog" warning.
    kit.AddStyle(ui, "Lookless: Style { Frame; }");
    ui.Load(R"(
Buttons: Dialog(100, 80, "Buttons")
{
    .Style(Checked);
    Ok: Button(0, 0, 40, 20, "Ok") { .Connect(Form.Clse); }
    Gadget: Widget(0, 30, 10, 10);
}
Empty: Dialog(10) { .Style(Checked); }
Bare: Dialog(100, 80);
Plain: Dialog(100, 80) { .Style(Lookless); }
NotAForm: Frame;
// A submenu has no name of its own.
Menu: PopupMenu { .Style(Checked); Open: MenuItem("Open") { Gizmo: Widget; } Quit: MenuItem("Quit"); }
Styleless: PopupMenu { Quit: MenuItem("Quit"); }
)");
    Library& library = *Library::Current();
    const Document& document = *library.GetDocument(u16(library.DocumentCount() - 1));
    std::vector<std::string> warnings;
    // The path is never opened here; it appears only as each warning's prefix.
    FormCheck::CheckDocument("/Gallery/Buttons.dat", document, warnings);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "/Gallery/Buttons.dat: Buttons/Ok: \"Form.Clse\" resolves to nothing",
                            "/Gallery/Buttons.dat: Buttons/Gadget: \"Widget\" is no control class",
                            "/Gallery/Buttons.dat: Buttons/Ok: the look \"Button\" is no button look",
                            "/Gallery/Buttons.dat: Empty: the dialog has no size",
                            "/Gallery/Buttons.dat: Bare: the form has no style",
                            "/Gallery/Buttons.dat: Plain: the style \"Lookless\" has no look for \"Dialog\"",
                            "/Gallery/Buttons.dat: ?/Gizmo: \"Widget\" is no control class",
                            "/Gallery/Buttons.dat: Styleless: the menu has no style",
                        }));
    // Every form it built is gone again.
    EXPECT_EQ(ui.App().FormCount(), 0u);
}
