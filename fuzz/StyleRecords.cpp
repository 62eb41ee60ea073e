// Reads a fuzzed style record: every entry becomes a look of the class its type names (all 23
// standard classes and unknown ones), every look is copied and derived with every entry of the
// record, and a gallery dialog (title bar, buttons of each kind, a frame of every look class,
// labels, check boxes and an image, one with a hint) is shown, painted and pressed in the style.

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/FuzzInput.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "ui/looks/Look.h"
#include "ui/looks/Style.h"
#include "ui/looks/StyleManager.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace
{
const char* const Gallery = R"(Gallery: Dialog(200, 200, "Gallery")
{
    Normal: Button(0, 0, 0, 20, "Normal");
    Toggle: Button(60, 0, 50, 20, "Toggle") { .Type(btToggle); .Default; }
    Repeat: Button(0, 30, 50, 20, "Repeat", "Kit.Strip") { .Type(btRepeat); .Cancel; }
    Off: Button(60, 30, 50, 20, "Off") { .Disabled; }
    Own: Button(0, 60, 50, 20, "Own") { .Look { .Mask; .Height(3); .Side(1); } }
    Frame(0, 90, 20, 20);
    Combo: Frame(20, 90, 20, 20) { .Class(ComboBox); }
    Label: Frame(40, 90, 20, 20) { .Class(Label); }
    Bar: Frame(60, 90, 20, 20) { .Class(TitleBar); }
    Panel: Frame(80, 90, 20, 20) { .Class(Panel); .Selected; }
    Menu: Frame(100, 90, 20, 20) { .Class(PopupMenuItem); .Disabled; }
    Text: Label(0, 115, 0, 0, "Text %d") { .Hint("A hint long enough to wrap somewhere"); .WordWrap; }
    Outlined: Label(40, 115, "Out") { .Class(Outline); .Align(alBottom); }
    Check: CheckBox(0, 140, "Check", true);
    Boxless: CheckBox(0, 160, "Boxless") { .Class(Boxless); }
    Picture: Image(60, 140, "Kit.Strip") { .FrameWidth(2); .Hint("Picture"); .Disabled; }
})";

struct Environment
{
    Environment()
    {
        kit.AddPicture("Strip", {"rrgg", "ggbb", "bb##", "#..#"}, true);
        kit.AddPicture("Solid", {"##", "##"}, false);
        kit.ReadSet();
        gallery = ui.Load(Gallery);
    }
    UiHarness ui;
    StyleKit kit;
    const Node* gallery = nullptr;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static MallocHeap heap;
    static Environment environment;
    MemoryStream input;
    if (!FillInput(input, data, size))
        return 0;
    Document document(input);
    const Node* record = document.FirstChild();
    if (!record)
        return 0;
    StyleManager& styles = *StyleManager::Current();
    Style style(*record);
    for (Look* look : style.Looks())
    {
        std::unique_ptr<Look> copy(styles.CopyLook(*look));
        for (u16 i = 0; i < record->ChildCount(); ++i)
            std::unique_ptr<Look> derived(styles.DeriveLook(*copy, *record->Child(i)));
    }
    Form* form = environment.ui.App().CreateForm(*environment.gallery);
    if (!form)
        return 0;
    form->SetStyle(&style);
    form->Show();
    environment.ui.Update();
    environment.ui.system.Press(5, 5).Move(150, 150).Lift(150, 150).Press(30, 120).Lift(30, 120).Wait(100);
    environment.ui.system.Press(2, 117).Lift(2, 117).Press(2, 142).Move(90, 190).Lift(2, 142).Wait(5700);
    environment.ui.Run();
    delete form;
    return 0;
}
