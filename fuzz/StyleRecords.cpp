// Reads a fuzzed style record: every entry becomes a look of the class its type names (all 23
// standard classes and unknown ones), every look is copied and derived with every entry of the
// record, and a gallery dialog (title bar, buttons of each kind, picture buttons, scroll bars of
// both orientations with their scroll frames, a frame of every look class) is shown, painted,
// pressed and dragged in the style; then a second dialog of labels, check boxes and images, where a
// hint is opened and left to fade.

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
    Pictures: Frame(0, 120, 200, 20)
    {
        Arrow: BitmapButton(0, 0, Kit.Strip, true, false) { .Type(btRepeat); }
        Masked: BitmapButton(10, 0, Kit.Strip, false, true);
        Icon: IconButton(20, 0, Kit.Icons);
        Sparse: IconButton(30, 0, Kit.Sparse) { .Disabled; }
    }
    Scroller: Frame(0, 140, 200, 60)
    {
        Bar: ScrollBar(alRight) { .Step(2); }
        Across: ScrollBar(alBottom) { .AutoShow(false); }
        List: ScrollFrame { .ScrollBar(Frame.Bar); .Step(3); R1: Frame(0, 30, alTop); Space(5, alTop); R2: Frame(0, 40, alTop); }
        Row: ScrollFrame(0, 10, alTop) { .ScrollBar(Frame.Across); C1: Frame(150, 0, alLeft); C2: Frame(150, 0, alLeft); }
    }
})";

const char* const Texts = R"(Texts: Dialog(0, 200, 240, 120, "Texts")
{
    Text: Label(0, 0, 0, 0, "Text %d") { .Hint("A hint long enough to wrap somewhere"); .WordWrap; }
    Outlined: Label(100, 0, "Out") { .Class(Outline); .Align(alBottom); }
    Check: CheckBox(0, 30, "Check", true);
    Boxless: CheckBox(0, 50, "Boxless") { .Class(Boxless); }
    Picture: Image(100, 30, "Kit.Strip") { .FrameWidth(2); .Hint("Picture"); .Disabled; }
})";

struct Environment
{
    Environment()
    {
        kit.AddPicture("Strip", {"rrgg", "ggbb", "bb##", "#..#"}, true);
        kit.AddPicture("Solid", {"##", "##"}, false);
        kit.AddFamily("Icons", {"rg#.", "gb#."}, true, {"Normal", "Pressed", "Disabled", "Mask"});
        kit.AddFamily("Sparse", {"r.", "rb"}, false, {"Normal", "Null"});
        kit.ReadSet();
        gallery = ui.Load(Gallery);
        texts = ui.Load(Texts);
    }
    UiHarness ui;
    StyleKit kit;
    const Node* gallery = nullptr;
    const Node* texts = nullptr;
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
    // The picture buttons, the bar's arrows, its track and a drag of its slider.
    environment.ui.system.Press(2, 121).Wait(400).Lift(2, 121).Press(195, 142).Wait(100).Lift(195, 142);
    environment.ui.system.Press(195, 170).Move(195, 150).Move(195, 300).Lift(195, 300).Wait(100);
    environment.ui.Run();
    delete form;

    Form* texts = environment.ui.App().CreateForm(*environment.texts);
    if (!texts)
        return 0;
    texts->SetStyle(&style);
    texts->Show();
    environment.ui.Update();
    environment.ui.system.Press(2, 235).Lift(2, 235).Press(2, 262).Move(90, 190).Lift(2, 262).Wait(5700);
    environment.ui.Run();
    delete texts;
    return 0;
}
