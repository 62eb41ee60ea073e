// Builds a popup menu from arbitrary data-tree text (the first record before the input's first NUL
// byte) in a style of the four menu looks, then plays the bytes after the NUL as shows at points,
// shows beside rectangles, taps and drags. After every step each menu of the tree has at most one
// open submenu, which belongs to its selected item, and only an open menu has one; every choice
// finds the whole chain closed when its "Default" runs. Nothing may crash or read freed memory.

#include "foundation/datatree/Document.h"
#include "foundation/memory/MallocHeap.h"
#include "fuzz/FuzzInput.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/actions/Action.h"
#include "ui/app/Application.h"
#include "ui/menus/MenuItem.h"
#include "ui/menus/PopupMenu.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
const char* const MenuStyle = R"(Menus: Style
{
    Window { .Font(Kit.Blocks); }
    PopupMenu { .Border(2); }
    PopupMenuItem { .Height(20); .Separator(4); .IconSpace(10); .ExtraSpace(6); }
    ScrollBar { .Size(10); }
})";

// Every popup of the tree below the menu: at most one item with an open submenu, the selected one,
// and none in a closed menu.
void CheckTree(PopupMenu& menu)
{
    int open = 0;
    for (MenuItem* item : menu.List().Items())
    {
        PopupMenu* submenu = item->Submenu();
        if (!submenu)
            continue;
        if (submenu->IsOpen())
        {
            ++open;
            if (!menu.IsOpen() || menu.List().Current() != item)
                std::abort();
        }
        CheckTree(*submenu);
    }
    if (open > 1)
        std::abort();
}

bool AnyOpen(PopupMenu& menu)
{
    if (menu.IsOpen())
        return true;
    for (MenuItem* item : menu.List().Items())
        if (item->Submenu() && AnyOpen(*item->Submenu()))
            return true;
    return false;
}

// Connected to every item: a choice (an item without submenu) finds every menu closed.
class ChoiceCheck : public Action
{
public:
    ChoiceCheck(PopupMenu& root, MenuItem& item) : Action("Check"), root(root), item(item) {}
    void ExecuteNoArg() override
    {
        if (!item.Submenu() && AnyOpen(root))
            std::abort();
    }
    PopupMenu& root;
    MenuItem& item;
};

void ConnectChecks(PopupMenu& root, PopupMenu& menu)
{
    for (MenuItem* item : menu.List().Items())
    {
        item->ConnectDefault(item->AddAction(new ChoiceCheck(root, *item)));
        if (item->Submenu())
            ConnectChecks(root, *item->Submenu());
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 1 << 16)
        return 0;
    static MallocHeap heap;
    const TextAndRest input = SplitAtNul(data, size);
    const std::string& text = input.text;
    FuzzBytes bytes(input.rest, input.restSize);

    UiHarness ui;
    StyleKit kit;
    kit.ReadSet();
    ::Style* style = kit.AddStyle(ui, MenuStyle);
    const Node* record = ui.Load(text.c_str());
    if (!record)
        return 0;
    auto* menu = new PopupMenu(*record);
    menu->LoadFrom(*record);
    menu->SetStyle(style);
    ConnectChecks(*menu, *menu);
    for (int step = 0; step < 48 && bytes.Left() > 0; ++step)
    {
        const std::uint8_t operation = bytes.Next();
        const i16 x = i16(bytes.Next()) - 8;
        const i16 y = i16(bytes.Next() + bytes.Next() / 2) - 8;
        switch (operation % 4)
        {
        case 0:
            menu->ShowAt(Point(x, y));
            break;
        case 1:
            menu->ShowBeside(Rect(x, y, i16(bytes.Next()), i16(bytes.Next() / 4)), (operation & 4) != 0);
            break;
        case 2:
            ui.system.Press(x, y).Lift(x, y).Wait(300);
            break;
        default:
            ui.system.Press(x, y).Move(i16(x + 30), y).Lift(i16(x + 30), y).Wait(300);
            break;
        }
        ui.Run();
        CheckTree(*menu);
    }
    delete menu;
    ui.Update();
    return 0;
}
