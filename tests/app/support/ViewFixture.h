#pragma once

// The scrolling views over a small world of their own: the user-interface harness (240 x 320
// unless asked), the style kit with the pictures of a map, fortress icons and flags, the game's
// classes as the program registers them, a screen that owns two scroll bars and its "Scroll" event
// as the game screens do ("ViewScreen"), and a scroll view that paints a known pattern
// ("PatternView", its ".Picture(W, H)" the picture's size). Preferences live in memory.
//
// The world: nations North and South with flags (green and blue 6 x 6 icons), the unit types
// Knight and Elite (an army's elite is one unit on the battle field), a 360 x 200 map
// "Vale" with three lands in map order (Ash, Birch, Cedar): Ash a 60 x 60 square at (10, 10);
// Birch an L whose box (80, 10)-(159, 69) holds Cedar's box; Cedar a 31 x 30 square at (110, 10).
// Ash's fortress site (40, 36) lies above its label (40, 40), Cedar's (125, 24) below its label
// (125, 20), each close enough for icon and flag to overlap. Both carry complete fortresses of the
// blueprint "Keep" (one tower four levels high), drawn with the red 8 x 8 "Complete" icon; its
// "Foundation" icon is white and its "Partial" icon yellow. Players: Anna (North, human, red), at her turn,
// and Carl (South, cyan); Anna owns Ash and stands there, Carl owns Cedar and stands there, which Anna's
// scouts saw; Birch is free.

#include "app/GameResources.h"
#include "app/views/ScrollView.h"
#include "app/views/ScrollViewOwner.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "tests/ui/support/StyleKit.h"
#include "tests/ui/support/UiHarness.h"
#include "tests/world/support/PlayerFixture.h"
#include "ui/forms/Form.h"

#include <memory>
#include <string>
#include <vector>

class Blueprint;
class Map;
class MapView;
class MiniView;
class ScrollBar;
class World;
class WorldInfo;

// A screen as the game screens hold their views: two bars docked at its edges whose moves fire its
// "Scroll" event.
class ViewScreen : public Form, public ScrollViewOwner
{
public:
    explicit ViewScreen(const Node& node);

    void Load(const Node& node) override;
    ScrollBar* HorizontalScrollBar() const override { return horizontal; }
    ScrollBar* VerticalScrollBar() const override { return vertical; }
    Event* GetScrollEvent() const override { return scrollEvent; }

    // The bars' ranges for the view's picture and size, as the game screens set them.
    void AdjustScrollBars(const ScrollView& view);

private:
    void FireScroll();

    ScrollBar* horizontal = nullptr;
    ScrollBar* vertical = nullptr;
    Event* scrollEvent = nullptr;
};

// A view whose picture is a pattern known pixel by pixel; it counts what it redraws.
class PatternView : public ScrollView
{
public:
    PatternView(Frame* parent, const Node& node) : ScrollView(parent, node) {}

    bool ReadProperty(const Node& node) override;
    void Load() override;
    void DrawPicture() override;

    // The pattern's pixel at (x, y).
    static u16 PatternPixel(i32 x, i32 y);

    std::vector<Rect> redrawn;
    i16 width = 0;
    i16 height = 0;
};

class ViewFixture
{
public:
    // With a grid side the map is instead a picture of the grid's size filled row by row with side
    // x side square lands ("L0", "L1"...), owned in turn by Anna and Carl (each standing on the
    // first of hers or his), every other pair fortified; the Vale's three lands do not exist then.
    explicit ViewFixture(i16 screenWidth = 240, i16 screenHeight = 320, i16 gridWidth = 0, i16 gridHeight = 0,
                         i16 gridSide = 0);
    ~ViewFixture();

    // A screen from the record's children, shown; its bars fire its "Scroll" event. Step 8.
    ViewScreen* ShowScreen(const std::string& children);
    // The screen with a pattern view of the picture size, loaded, and the bars set for it.
    PatternView* ShowPattern(i16 width, i16 height, const std::string& viewProperties = "");
    // The screen with the map view of the Vale, loaded, and the bars set for it; a mini view among
    // the extra children, named "Mini", shows the map view.
    MapView* ShowMap(const std::string& extraChildren = "");

    // Gives the screen the look of an opaque window in a colour of its own, as the game's screens
    // have: without a style it has no look and is transparent, so that every repaint of one of its
    // children repaints the screen beneath it first.
    void MakeScreenOpaque();

    // Stylus and keys through the application's loop.
    void Tap(i16 x, i16 y);
    void Run() { ui.Run(); }
    // The pixel of the screen.
    u16 Pixel(i16 x, i16 y) { return ui.screen.Pixel(x, y); }

    UiHarness ui;
    StyleKit kit;
    MemoryInstalledSettings settings;
    MemoryFileSystem files;
    std::unique_ptr<WorldInfo> info;
    std::unique_ptr<World> world;
    std::unique_ptr<Blueprint> keep;
    std::unique_ptr<Map> vale;
    std::unique_ptr<TestSession> session;
    Player* anna = nullptr;
    Player* carl = nullptr;
    Land* ash = nullptr;
    Land* birch = nullptr;
    Land* cedar = nullptr;
    ViewScreen* screen = nullptr;

private:
    // The map's picture and the fortress icons from the kit, the rest as the game finds it.
    class Resources : public GameResources
    {
    public:
        explicit Resources(StyleKit& kit) : kit(kit) {}
        Picture* CreatePicture(const Node& node, Directory* folder) override;
        IconFamily* CreateIconFamily(const Node& node, Directory* folder) override;
        // The kit owns what it gave.
        void Release(Picture*) override {}
        void Release(IconFamily*) override {}

    private:
        StyleKit& kit;
    };

    Resources resources{kit};
};
