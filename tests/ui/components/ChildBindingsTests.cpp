#include "tests/ui/support/BoundClasses.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/app/LoadWarnings.h"
#include "ui/forms/Form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Made
{
    Form* form;
    std::vector<std::string> warnings;
};

// The form made from the first record of the text, with the load warnings described.
Made MakeWithWarnings(UiHarness& ui, const char* text)
{
    LoadWarnings warnings;
    ui.App().SetLoadWarnings(&warnings);
    Made made{ui.MakeForm(text), {}};
    ui.App().SetLoadWarnings(nullptr);
    for (u16 i = 0; i < warnings.Count(); ++i)
    {
        char line[160];
        warnings.Describe(i, line, sizeof line);
        made.warnings.push_back(line);
    }
    return made;
}
} // namespace

// A class binds its children only when its record holds every required one, of the class its member
// takes; otherwise each missing child is noted, no control is made, and the form does not open (no
// form is handed out at all). The members take the children the table names (the log names them);
// an optional child that is absent or of another class leaves its member null.
TEST(ChildBindingsTest, ARecordLackingARequiredChildMakesNoForm)
{
    struct Case
    {
        const char* record;
        bool made;
        std::vector<std::string> warnings;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {"D: BoundDialog(100, 80) { Score: Label(0, 0, \"%d/%d\"); P: BoundPanel(0, 20, 40, 20) { Value: "
         "FlatControl(1, 1); } }",
         true,
         {},
         {"Value.Bound", "P.Bind", "Score.Bound", "D.Bind"}},
        // Found at any depth, as the class's own lookup finds it.
        {"D: BoundDialog(100, 80) { Inner: FlatFrame(0, 0, 50, 50) { Score: Label(0, 0, \"%03d of %-4d\"); } "
         "}",
         true,
         {},
         {"Score.Bound", "D.Bind"}},
        {"D: BoundDialog(100, 80) { Note: Label(0, 0, \"%d/%d\"); }",
         false,
         {"D: the required child \"Score\" is missing"},
         {}},
        {"D: BoundDialog(100, 80) { Score: Label(0, 0, \"%d/%d\"); P: BoundPanel(0, 20, 40, 20); }",
         false,
         {"D.P: the required child \"Value\" is missing"},
         {"Score.Bound", "D.Bind"}},
        // A caption that does not fit only shows as written: the form opens.
        {"D: BoundDialog(100, 80) { Score: Label(0, 0, \"%d/%s\"); }",
         true,
         {"D.Score: the template \"%d/%s\" does not fit its arguments"},
         {"Score.Bound", "D.Bind"}},
        {"D: BoundDialog(100, 80) { Score: Label(0, 0, \"Score\"); }",
         true,
         {"D.Score: the template \"Score\" does not fit its arguments"},
         {"Score.Bound", "D.Bind"}},
        // A required child of another class than its member takes counts as missing.
        {"D: BoundDialog(100, 80) { Score: Button(0, 0, \"%d/%d\"); Note: Label(0, 10); }",
         false,
         {"D: the child \"Score\" is of another class than the one bound"},
         {}},
        // An optional one is noted and left unbound; the form opens.
        {"D: BoundDialog(100, 80) { Score: Label(0, 0, \"%d/%d\"); Note: Button(0, 10); }",
         true,
         {"D: the child \"Note\" is of another class than the one bound"},
         {"Score.Bound", "D.Bind"}},
        {"D: BoundDialog(100, 80) { Score: Label(0, 0, \"%d/%d\"); Note: Label(0, 10); }",
         true,
         {},
         {"Score.Bound", "Note.Bound", "D.Bind"}},
        // The elements of a member array bind alike, each of its own row.
        {"D: BoundDialog(100, 80) { Score: Label(0, 0, \"%d/%d\"); L: BoundList(0, 20, 40, 20) { First: "
         "Label(0, 0); Second: Label(0, 10); } }",
         true,
         {},
         {"First.Bound", "Second.Bound", "L.Bind", "Score.Bound", "D.Bind"}},
        {"D: BoundDialog(100, 80) { Score: Label(0, 0, \"%d/%d\"); L: BoundList(0, 20, 40, 20) { First: "
         "Label(0, 0); Second: Button(0, 10); } }",
         true,
         {"D.L: the child \"Second\" is of another class than the one bound"},
         {"First.Bound", "L.Bind", "Score.Bound", "D.Bind"}},
        {"D: BoundDialog(100, 80) { Score: Label(0, 0, \"%d/%d\"); L: BoundList(0, 20, 40, 20) { First: "
         "Button(0, 0); Second: Label(0, 10); } }",
         false,
         {"D.L: the child \"First\" is of another class than the one bound"},
         {"Score.Bound", "D.Bind"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.record);
        UiHarness ui;
        RegisterBoundClasses(ui.App());
        const Made made = MakeWithWarnings(ui, c.record);
        EXPECT_EQ(made.form != nullptr, c.made);
        EXPECT_EQ(made.warnings, c.warnings);
        EXPECT_EQ(UiLog(), c.log);
        EXPECT_EQ(ui.App().FormCount(), c.made ? 1u : 0u);
    }
}

// A control made later in an open form is refused alike; the form stays as it is.
TEST(ChildBindingsTest, AControlMadeLaterWithoutItsRequiredChildIsRefused)
{
    UiHarness ui;
    RegisterBoundClasses(ui.App());
    Form* form = ui.ShowForm("Host: FlatScreen { }");
    ASSERT_NE(form, nullptr);
    const Node* bare = ui.Load("P: BoundPanel(0, 0, 40, 20) { Other: FlatControl(1, 1); }");
    const Node* whole = ui.Load("P: BoundPanel(0, 0, 40, 20) { Value: FlatControl(1, 1); }");
    EXPECT_EQ(ui.App().CreateControl(form, *bare), nullptr);
    EXPECT_EQ(form->ChildCount(), 0);
    EXPECT_NE(ui.App().CreateControl(form, *whole), nullptr);
    EXPECT_EQ(form->ChildCount(), 1);
    EXPECT_TRUE(form->IsOpen());
}
