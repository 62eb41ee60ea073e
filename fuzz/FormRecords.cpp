// Builds forms from arbitrary data-tree text over the registered classes (the flat test classes, the
// standard ones and the game's, registered as the program registers them, with no world; a form of
// style "Lists" gives list and combo boxes their looks, and a combo box's record is read by the box
// and again by its list): every top-level record whose type names a form class is made, shown,
// painted, fed the input events encoded in the bytes after the text's first NUL byte, and deleted.
// Nothing may crash, hang or read freed memory, no action call may be left pending, every run must
// have ended, and once the Application is gone the framework heap is back where it started.

#include "app/GameClasses.h"
#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/memory/MallocHeap.h"
#include "foundation/persistence/ObjectStore.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/HeapBalance.h"
#include "fuzz/UiFuzzInput.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "ui/looks/StyleManager.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 16)
        return 0;
    static MallocHeap heap;
    const HeapBalance balance(heap);
    {
        const TextAndRest input = SplitAtNul(data, size);
        const std::string& text = input.text;
        const std::uint8_t* events = input.rest;
        const std::size_t eventSize = input.restSize;

        UiHarness ui;
        StyleKit kit;
        kit.AddStyle(ui, ListsStyle);
        Application& application = ui.App();
        if (!GameClasses::Register(*ObjectStore::Current(), application, *StyleManager::Current()))
            std::abort();
        ui.Load(text.c_str());
        // The style's document comes first; the text's is the last.
        const Library& library = *Library::Current();
        const Document* document =
            library.DocumentCount() > 1 ? library.GetDocument(u16(library.DocumentCount() - 1)) : nullptr;
        for (u16 i = 0; document && i < document->ChildCount(); ++i)
        {
            const Node* record = document->Child(i);
            Form* form = application.CreateForm(*record);
            if (!form)
                continue;
            form->Show();
            application.Update();
            ScriptEvents(ui.system, events, eventSize, 64);
            application.Run();
            if (application.RunDepth() != 0 || application.PendingCallCount() != 0)
                std::abort();
            if (application.Forms().Contains(form))
                delete form;
            application.Update();
        }
    }
    balance.Check();
    return 0;
}
