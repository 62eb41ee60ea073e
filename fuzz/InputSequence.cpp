// Feeds arbitrary stylus, key, character and tick events (0 to 510 ms) to a fixed set of forms: a
// screen whose buttons open a modal dialog and a popup, a modal dialog that closes itself or opens a
// second, transparent modal dialog inside its run, a popup menu, a passive form, a control that
// deletes itself when pressed, a dialog released by its own button, typing: two edit boxes and a
// console sharing the screen's focus (taps and Tab move it) with an on-screen keyboard whose keys
// post more keys and characters, and lists: a flashing list box and two combo boxes (one near the
// bottom, whose list opens above it) whose selections add items to their lists or clear them, while
// the drop-down list is open too; and the game's two system windows, each opened by a button: the
// statistics, floating with their 1 ms timer, and the console window over the whole screen with its
// keyboard to fold and unfold. Every run must end at depth 0 with no action call left pending;
// nothing may crash or read freed memory, and once the Application is gone the framework heap is
// back where it started.

#include "app/GameClasses.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/persistence/ObjectStore.h"
#include "fuzz/HeapBalance.h"
#include "fuzz/UiFuzzInput.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/components/Component.h"
#include "ui/controls/ComboBox.h"
#include "ui/controls/DropDownList.h"
#include "ui/controls/ListBox.h"
#include "ui/forms/Form.h"
#include "ui/looks/StyleManager.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
// Forms are made in order, so the ones that buttons open come before the screen.
const char* const Records = R"(
Inner:FlatDialog(40, 80, 100, 100) { .Modal; .Transparent; .Color(0, 255, 0);
    Close:FlatControl(10, 10, 30, 30) { .Connect(Form.Close); }
}
Modal:FlatDialog(20, 60, 200, 150) { .Modal; .Color(255, 0, 0);
    Close:FlatControl(10, 10, 40, 40) { .Connect(Form.Close); .Keys(27); }
    Nest:FlatControl(60, 10, 40, 40) { .Connect(Core.Inner.Open); }
    Quit:FlatControl(110, 10, 2, 2) { .Connect(Core.Screen.Hide); }
}
Menu:FlatPopup(60, 50, 80, 80) {
    Item:FlatControl(0, 0, 80, 20, alTop) { .Connect(Form.Close); }
    Other:FlatControl(0, 0, 80, 20, alTop) { .Connect(Core.Modal.Open); }
}
Hint:FlatPassive(0, 280, 240, 40) { .Transparent; .Keys(9); }
Stats:SystemDialog(120, 100, 110, 120, "Stats") { .Style(Lists);
    HeapLabel:Label(0, 0, 100, 12, "%u"); AllocLabel:Label(0, 12, 100, 12, "%u");
    FreeLabel:Label(0, 24, 100, 12, "%u"); MaxLabel:Label(0, 36, 100, 12, "%u");
    FeatLabel:Label(0, 48, 100, 12, "%u"); FormsLabel:Label(0, 60, 100, 12, "%u");
    DepthLabel:Label(0, 72, 100, 12, "%u"); TickLabel:Label(0, 84, 100, 12, "%u");
}
Shell:ConsoleDialog { .Style(Lists); .Align(alClient); .Caption("Console");
    Bar:Frame(0, 20, alBottom) {
        ExpandButton:Button(60, 20, alLeft) { .Caption("More"); .Connect(Form.Expand); }
        ShrinkButton:Button(60, 20, alLeft) { .Caption("Keys"); .Connect(Form.Shrink); }
        CloseButton:Button(60, 20, alRight) { .Caption("Close"); .Cancel; .Connect(Form.Close); }
    }
    KeyboardFrame:Frame(0, 20, alBottom) { Keyboard(0, 0, FuzzKeys); }
    Console(alClient);
}
Screen:FlatScreen { .Color(0, 0, 255); .Style(Lists);
    Open:FlatControl(10, 10, 40, 40) { .Connect(Core.Modal.Open); }
    Pop:FlatControl(60, 10, 40, 40) { .Connect(Core.Menu.Open); }
    Gone:FlatControl(110, 10, 40, 40) { .Vanish; }
    Name:EditBox(10, 205, 100, 20) { .MaxLength(12); .Text("name"); }
    Notes:EditBox(120, 205, 110, 40) { .MultiLine; .Filter("abc\n 123"); }
    Term:Console(0, 250, 240, 70);
    Keys:Keyboard(0, 60, FuzzKeys);
    Panel:FlatFrame(0, 100, 240, 100) { .Border(2);
        A:FlatControl(20, 20, alTop) { .Connect(Frame.B.Hide); }
        Gap:Space(5, alTop);
        B:FlatControl(20, 20, alLeft) { .Keys(13); .Connect(Frame.A.Show); }
    }
    Names:ListBox(160, 10, 80, 45) { .Flash; .ShowIcons;
        A:ListItem("Alpha"); B:ListItem("Beta") { .Selected; } C:ListItem("Gamma") { .Disabled; }
        D:ListItem("Delta"); E:ListItem("Epsilon"); F:ListItem("Zeta"); G:ListItem("Eta");
        H:ListItem("Theta"); I:ListItem("Iota"); J:ListItem("Kappa"); K:ListItem("Lambda");
    }
    Choice:ComboBox(0, 82, 100, 14) { .ShowIcons;
        A:ListItem("Alpha"); B:ListItem("Beta") { .Default; } C:ListItem("Gamma") { .Disabled; }
    }
    Bottom:ComboBox(130, 306, 100, 14) { A:ListItem("North"); B:ListItem("South"); }
    Statistics:FlatControl(110, 82, 40, 16) { .Connect(Core.Stats.Open); }
    Terminal:FlatControl(160, 82, 40, 16) { .Connect(Core.Shell.Open); }
}
Floating:FlatDialog(150, 150, 80, 80) { .Color(255, 255, 0);
    Done:FlatControl(0, 0, 40, 40) { .ReleaseForm; }
}
)";

// Connected to a box's "Default": the selection adds two items to the list while it has fewer than
// ten, and clears it at ten; a cleared list starts again with the next addition.
template <class List> class GrowOrClear : public Action
{
public:
    explicit GrowOrClear(List& list) : Action("GrowOrClear"), list(list) {}
    void ExecuteNoArg() override
    {
        if (list.ItemCount() >= 10)
            list.Clear();
        else
        {
            list.AddItem("Added", nullptr, list.ItemCount() + 1u);
            list.AddItem("More", nullptr, 0);
        }
    }
    List& list;
};

template <class List> void Connect(Component* box, List* list)
{
    if (box && list)
        box->ConnectDefault(box->AddAction(new GrowOrClear<List>(*list)));
}

// A row of every kind of key: a letter with a shifted caption, Back, Return, the two shifts, Caps,
// Ctrl and an arrow.
const char* const Layout = R"(FuzzKeys (240, 20)
{
    Row:Frame(0, 20, alTop)
    {
        A:KeyButton(20, "a", "A", 0x41);
        Back:KeyButton(20, "<", "", 0x08);
        Return:KeyButton(20, "Ret", "", 0x0D);
        LShift:KeyButton(20, "S", "", 0x10, true);
        RShift:KeyButton(20, "S", "", 0x10, true);
        Caps:KeyButton(20, "C", "", 0, true);
        Ctrl:KeyButton(20, "Ct", "", 0x11, true);
        Left:KeyButton(20, "<-", "", 0x25, true);
    }
})";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 4096)
        return 0;
    static MallocHeap heap;
    const HeapBalance balance(heap);
    {
        UiHarness ui;
        StyleKit kit;
        kit.AddStyle(ui, ListsStyle);
        Application& application = ui.App();
        if (!GameClasses::Register(*ObjectStore::Current(), application, *StyleManager::Current()))
            std::abort();
        ui.Load(Layout);
        application.CreateForms(*ui.Load(("Forms {" + std::string(Records) + "}").c_str()));
        // The system windows' records are complete: both are made.
        if (!application.FindForm("Stats") || !application.FindForm("Shell"))
            std::abort();
        // The console joins the screen's focus, as its dialog makes it.
        if (Component* console = application.FindByPath("Screen.Term"))
        {
            console->SetGroup(&console->GetForm()->FocusGroup());
            console->Select();
        }
        if (Component* screen = application.FindForm("Screen"))
        {
            Connect(screen->FindComponent("Names"), dynamic_cast<ListBox*>(screen->FindComponent("Names")));
            for (const char* name : {"Choice", "Bottom"})
                if (auto* combo = dynamic_cast<ComboBox*>(screen->FindComponent(name)))
                    Connect(combo, combo->List());
        }
        for (const char* name : {"Screen", "Hint", "Floating"})
            if (Form* form = application.FindForm(name))
                form->Show();
        application.Update();
        ScriptEvents(ui.system, data, size, 1024);
        application.Run();
        if (application.RunDepth() != 0 || application.PendingCallCount() != 0 ||
            application.ModalCount() != 0)
            std::abort();
    }
    balance.Check();
    return 0;
}
