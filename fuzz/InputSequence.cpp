// Feeds arbitrary stylus, key, character and tick events (0 to 510 ms) to a fixed set of forms: a
// screen whose buttons open a modal dialog and a popup, a modal dialog that closes itself or opens a
// second, transparent modal dialog inside its run, a popup menu, a passive form, a control that
// deletes itself when pressed, a dialog released by its own button, and typing: two edit boxes and
// a console sharing the screen's focus (taps and Tab move it) with an on-screen keyboard whose
// keys post more keys and characters. Every run must end at depth
// 0 with no action call left pending; nothing may crash or read freed memory, and once the
// Application is gone the framework heap is back where it started.

#include "foundation/memory/MallocHeap.h"
#include "fuzz/UiFuzzInput.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/components/Component.h"
#include "ui/forms/Form.h"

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
Screen:FlatScreen { .Color(0, 0, 255);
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
}
Floating:FlatDialog(150, 150, 80, 80) { .Color(255, 255, 0);
    Done:FlatControl(0, 0, 40, 40) { .ReleaseForm; }
}
)";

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
    const u32 startBlocks = heap.LiveBlocks();
    const u32 startBytes = heap.BytesInUse();
    {
        UiHarness ui;
        Application& application = ui.App();
        ui.Load(Layout);
        application.CreateForms(*ui.Load(("Forms {" + std::string(Records) + "}").c_str()));
        // The console joins the screen's focus, as its dialog makes it.
        if (Component* console = application.FindByPath("Screen.Term"))
        {
            console->SetGroup(&console->GetForm()->FocusGroup());
            console->Select();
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
    if (heap.LiveBlocks() != startBlocks || heap.BytesInUse() != startBytes)
        std::abort();
    return 0;
}
