#pragma once

// What the tests of menus share: the harness on a 240 x 320 screen, a style with the four menu looks
// over the kit's block font, a full-screen host of that style with a flat control in its lower
// right corner (which logs the presses that reach it), popup menus made from records, and taps.

#include "foundation/datatree/Node.h"
#include "media/fonts/TextLayout.h"
#include "tests/ui/support/CountingAction.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "ui/menus/MenuItem.h"
#include "ui/menus/PopupMenu.h"

#include <gtest/gtest.h>

#include <string>

// Items 20 high with an icon column of 10, separators 4 high, popups with a border of 2, scroll bars
// 10 thick, menu bars 24 thick.
inline const char* const MenuStyle = R"(Menus: Style
{
    Window { .Font(Kit.Blocks); .ForeColor(248, 0, 0); .BackColor(0, 0, 128); .TextColor(248, 252, 248); }
    PopupMenu { .Border(2); .BackColor(0, 128, 0); }
    PopupMenuItem
    {
        .Height(20); .Separator(4); .IconSpace(10); .TextOffset(2); .ExtraSpace(6);
        .IconColor(0, 0, 248); .BackColor(248, 252, 0);
    }
    ScrollBar { .Size(10); }
    MenuBar { .Size(24); }
    MenuBarItem { .ExtraSpace(10); }
})";

class MenuFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kit.AddStyle(ui, MenuStyle);
        screen = ui.ShowForm("Host: FlatScreen { .Style(Menus); .Color(0, 0, 0);"
                             " Corner: FlatControl(200, 280, 40, 40); }");
    }

    // A standalone popup of the items (the record's body); the Application deletes what a test
    // leaves.
    PopupMenu* MakeMenu(const std::string& body)
    {
        const std::string text = "Menu: PopupMenu { .Style(Menus); " + body + " }";
        const Node* node = ui.Load(text.c_str());
        EXPECT_NE(node, nullptr);
        if (!node)
            return nullptr;
        auto* menu = new PopupMenu(*node);
        menu->LoadFrom(*node);
        return menu;
    }

    // The caption's width in the style's font.
    i16 Text(const char* caption) const { return TextWidth(kit.graphics.FindFont("Kit.Blocks"), caption); }

    // A counter of the item's "Default" event.
    CountingAction& CountDefault(Component& item)
    {
        auto* counter = new CountingAction();
        item.ConnectDefault(item.AddAction(counter));
        return *counter;
    }

    void Tap(const Point& point)
    {
        ui.system.Press(point.x, point.y).Lift(point.x, point.y).Wait(300);
        ui.Run();
    }

    // The middle of the item on the screen.
    static Point Middle(const Component& item)
    {
        const Rect rect = item.ScreenRect();
        return Point(i16(rect.Left() + rect.Width() / 2), i16(rect.Top() + rect.Height() / 2));
    }

    UiHarness ui;
    StyleKit kit;
    Form* screen = nullptr;
};
