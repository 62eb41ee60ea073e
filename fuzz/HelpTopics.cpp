// Shows fuzzed help topics in the game's help dialog: the text before the first NUL byte is a
// document of topic records (a title, "Page" entries with controls, and anything else a topic may
// hold); the bytes after it choose, one by one, a topic to show (shown again when it is the
// current one), the page before or after (through the page buttons, as taps would), or the dialog
// closed. The dialog runs without a
// loop of its own and is deleted at the end. Nothing may crash or read freed memory, the dialog's
// page buttons must always name a page it has, and once the Application is gone the framework heap
// is back where it started.

#include "app/GameClasses.h"
#include "app/controls/PageButtons.h"
#include "app/dialogs/HelpDialog.h"
#include "app/dialogs/HelpPage.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/persistence/ObjectStore.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/HeapBalance.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/looks/StyleManager.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// The common dialog's layout, the page buttons' parts and the help dialog, in small sizes.
const char* const Records = R"(
CommonDialog : Dialog
{
    BottomFrame : Frame (0, 12, alBottom)
    {
        ButtonsFrame : Frame (alClient)
        {
            AcceptButton : Button (30, 12, alLeft) { .Connect(Form.Accept); }
            CancelButton : Button (30, 12, alLeft) { .Connect(Form.Close); }
            HelpButton : Button (12, 12, alRight);
        }
    }
}
PageButtons : Frame (120, 12)
{
    LeftButton : Button (0, 0, 30, 12, "<") { .Connect(Frame.DecPage); }
    PageLabel : Label (32, 0, 56, 12, "%d/%d", taCenter);
    RightButton : Button (90, 0, 30, 12, ">") { .Connect(Frame.IncPage); }
}
HelpDialog : HelpDialog (200, 200, "Help")
{
    .NoAccept;
    PageButtons : PageButtons { .Align(alBottom); }
}
)";

const char* const HelpStyle = R"(Helps: Style
{
    Window { .Font(Kit.Blocks); }
    TitleBar { .Height(10); }
    Button { .Height(12); }
})";
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 15)
        return 0;
    static MallocHeap heap;
    const HeapBalance balance(heap);
    {
        const TextAndRest input = SplitAtNul(data, size);
        const std::string& text = input.text;
        const std::uint8_t* steps = input.rest;
        const std::size_t stepCount = input.restSize;

        UiHarness ui;
        StyleKit kit;
        kit.AddStyle(ui, HelpStyle);
        Application& application = ui.App();
        if (!GameClasses::Register(*ObjectStore::Current(), application, *StyleManager::Current()))
            std::abort();
        ui.Load(Records);
        ui.Load(text.c_str());
        const Library& library = *Library::Current();
        const Document* topics =
            library.DocumentCount() > 2 ? library.GetDocument(u16(library.DocumentCount() - 1)) : nullptr;
        auto* help = dynamic_cast<HelpDialog*>(application.CreateForm(*library.FindNode("HelpDialog")));
        if (!help || help->IsIncomplete())
            std::abort();
        help->SetModal(false);
        PageButtons& buttons = *help->GetPageButtons();
        const Component* back = buttons.FindChild("LeftButton");
        const Component* next = buttons.FindChild("RightButton");
        for (std::size_t i = 0; i < stepCount && i < 256; ++i)
        {
            const std::uint8_t step = steps[i];
            const u16 count = topics ? topics->ChildCount() : 0;
            switch (step % 4)
            {
            case 0:
                if (count > 0)
                    help->ShowTopic(*topics->Child(u16((step / 4) % count)));
                break;
            case 1:
                // As a tap would: only through an enabled button.
                if (next && next->IsEnabled(true))
                    buttons.IncPage();
                break;
            case 2:
                if (back && back->IsEnabled(true))
                    buttons.DecPage();
                break;
            default:
                help->Close();
                break;
            }
            application.Run();
            if (help->PageCount() > 0 && (buttons.Page() < 1 || buttons.Page() > help->PageCount() ||
                                          buttons.PageCount() != help->PageCount()))
                std::abort();
            application.Update();
        }
        delete help;
        application.Update();
    }
    balance.Check();
    return 0;
}
