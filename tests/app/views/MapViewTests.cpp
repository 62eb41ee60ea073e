// The map view over the fixture's Vale: lands found by box then spans, selection by taps, the
// owners' colours, highlights, flags and fortresses in their order, the flash, the capture's blink,
// the world's calls, scripts' land targets, golden pictures, and the picture kept on the screen.

#include "app/GameScreensHost.h"
#include "app/host/GameScriptResolver.h"
#include "app/views/MapView.h"
#include "media/canvas/BlockCanvas.h"
#include "media/canvas/HeapCanvas.h"
#include "media/filters/BlendFilter.h"
#include "media/pictures/Icon.h"
#include "tests/app/support/ViewFixture.h"
#include "tests/media/support/GoldenPicture.h"
#include "tests/media/support/ScreenImage.h"
#include "tests/ui/support/CountingAction.h"
#include "ui/actions/Event.h"
#include "ui/events/StylusEvent.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/fortress/FortressPart.h"
#include "world/fortress/PieceObject.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/players/Player.h"
#include "world/session/Session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
// The map picture's pixel: bands of green, yellow, green and blue.
u16 MapPixel(i32 x, i32 y)
{
    const Color bands[] = {Color(0, 252, 0), Color(248, 252, 0), Color(0, 252, 0), Color(0, 0, 248)};
    return bands[((x + y) / 20) % 4].ToRGB565();
}

u16 Tinted(u16 pixel, const Color& color)
{
    Color::BlendOnto(pixel, color, MapView::TintOpacity);
    return pixel;
}

u16 Lightened(u16 pixel, u8 by)
{
    Color color(pixel);
    color.AddSaturated(Color(by, by, by));
    return color.ToRGB565();
}

// A pixel of the player's flag as the map draws it, through the player's filter.
u16 FlagPixel(Player* player)
{
    Icon* flag = player->GetCharacter()->GetNation()->GetFlag();
    HeapCanvas canvas(flag->SizeRef());
    canvas.MakeCurrent();
    canvas.SetFilter(&player->GetFilter());
    flag->Draw(0, 0);
    return *canvas.PixelAddress(2, 2);
}

CountingAction& Count(Component& view, const char* eventName)
{
    auto* counter = new CountingAction();
    view.AddAction(counter);
    view.FindEvent(eventName)->Connect(counter);
    return *counter;
}
} // namespace

// A land is found by its box first and its spans second, both ends of a span included, in map
// order: a point in Birch's box but off its spans belongs to Cedar, whose box lies inside Birch's.
TEST(MapViewTest, LandAtTakesTheBoxThenTheSpans)
{
    ViewFixture fixture;
    struct Case
    {
        Point point;
        Land* land;
    };
    const Case cases[] = {
        {{120, 20}, fixture.cedar}, {{120, 60}, fixture.birch}, {{99, 10}, fixture.birch},
        {{100, 10}, nullptr},       {{69, 69}, fixture.ash},    {{70, 10}, nullptr},
        {{159, 69}, fixture.birch}, {{160, 60}, nullptr},       {{140, 39}, fixture.cedar},
        {{10, 9}, nullptr},         {{-1, -1}, nullptr},
    };
    for (const Case& test : cases)
        EXPECT_EQ(MapView::LandAt(test.point), test.land) << test.point.x << "," << test.point.y;
}

// A tap on a land selects it and fires "Default" once; the same land again changes nothing, and a
// tap off every land keeps the selection. With tap drag the land is chosen at the release of a
// stroke that did not drag.
TEST(MapViewTest, TapsSelectLands)
{
    ViewFixture fixture;
    MapView* view = fixture.ShowMap();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(MapView::Current(), view);
    CountingAction& selections = Count(*view, "Default");
    fixture.Tap(120, 60);
    EXPECT_EQ(MapView::SelectedLand(), fixture.birch);
    EXPECT_EQ(Session::GetSelectedLand(), fixture.birch);
    EXPECT_EQ(selections.count, 1);
    fixture.Tap(90, 20);
    EXPECT_EQ(selections.count, 1) << "the same land again";
    fixture.Tap(100, 10);
    EXPECT_EQ(MapView::SelectedLand(), fixture.birch) << "off every land";
    fixture.Tap(120, 20);
    EXPECT_EQ(MapView::SelectedLand(), fixture.cedar);
    EXPECT_EQ(selections.count, 2);

    fixture.settings.SetBoolean("AllowTapDrag", true);
    view->ReadSettings();
    fixture.ui.system.Press(40, 40).Move(60, 60).Move(90, 30).Lift(90, 30).Wait(300);
    fixture.Run();
    EXPECT_EQ(MapView::SelectedLand(), fixture.cedar) << "a drag selects nothing";
    fixture.ui.system.Press(40, 40).Move(42, 42).Lift(42, 42).Wait(300);
    fixture.Run();
    EXPECT_EQ(MapView::SelectedLand(), fixture.ash) << "a tap selects at its press";
}

// A double tap on a land fires "DoubleTap" (the map screen's likeliest action) while the preference
// "AllowDoubleTaps" is on; off every land, in a scroll area or with the preference off nothing fires.
TEST(MapViewTest, ADoubleTapOnALandAsksForItsAction)
{
    ViewFixture fixture;
    MapView* view = fixture.ShowMap();
    ASSERT_NE(view, nullptr);
    CountingAction& asked = Count(*view, "DoubleTap");
    struct Case
    {
        Point point;
        bool allowed;
        int count;
    };
    const Case cases[] = {
        {{120, 60}, true, 1},  {{100, 10}, true, 1}, {{234, 160}, true, 1},
        {{120, 60}, false, 1}, {{40, 50}, true, 2},
    };
    for (const Case& test : cases)
    {
        fixture.settings.SetBoolean("AllowDoubleTaps", test.allowed);
        StylusEvent press(test.point);
        view->StylusDown(press);
        EXPECT_TRUE(view->StylusDoubleTap(press));
        view->StylusUp(press);
        EXPECT_EQ(asked.count, test.count) << test.point.x << "," << test.point.y;
    }
}

// Owned lands are tinted half over in their owners' colours, highlighted lands lightened by 32, the
// selected land outlined in white; flags and fortresses stack by the site's height against the
// label.
TEST(MapViewTest, ColoursHighlightsAndTheOrderOfFlagsAndFortresses)
{
    ViewFixture fixture;
    fixture.settings.SetBoolean("ShowScrollAreas", false);
    MapView* view = fixture.ShowMap();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(fixture.Pixel(20, 20), Tinted(MapPixel(20, 20), fixture.anna->GetColor()));
    EXPECT_EQ(fixture.Pixel(90, 20), MapPixel(90, 20)) << "Birch is free";
    EXPECT_EQ(fixture.Pixel(135, 35), Tinted(MapPixel(135, 35), fixture.carl->GetColor()));
    EXPECT_TRUE(fixture.ui.screen.IsFilled(Rect(0, 200, 240, 120), MapPixel(0, 0)))
        << "below the map, the colour of the map's corner";

    // Ash: the site above the label, so the flag covers the fortress; the fortress alone is red.
    EXPECT_EQ(fixture.Pixel(40, 35), FlagPixel(fixture.anna));
    EXPECT_EQ(fixture.Pixel(40, 29), Color(248, 0, 0).ToRGB565());
    // Cedar: the site below the label, so the fortress covers Carl's flag, seen by Anna's scouts.
    EXPECT_EQ(fixture.Pixel(125, 18), Color(248, 0, 0).ToRGB565());
    EXPECT_EQ(fixture.Pixel(125, 15), FlagPixel(fixture.carl));
    EXPECT_EQ(fixture.ash->GetFortress()->GetIcon(), fixture.keep->GetCompleteIcon());

    fixture.birch->SetDisplayState(1);
    view->SelectLand(fixture.ash);
    view->Invalidate();
    fixture.ui.Update();
    EXPECT_EQ(fixture.Pixel(90, 20), Lightened(MapPixel(90, 20), 32));
    EXPECT_EQ(fixture.Pixel(10, 10), 0xFFFF) << "an outline point of Ash";
    EXPECT_EQ(fixture.Pixel(20, 20), Tinted(MapPixel(20, 20), fixture.anna->GetColor())) << "not flashing";
}

// A repaint of part of the view draws the marks that reach into it, as a repaint of the whole view
// does: strips a pixel wide, across and down, over Ash's and Cedar's fortresses and flags (the
// flag's shadow a pixel right of and below it) leave the screen as the whole repaint left it.
TEST(MapViewTest, APartialRepaintDrawsTheMarksThatReachIt)
{
    ViewFixture fixture;
    fixture.settings.SetBoolean("ShowScrollAreas", false);
    MapView* view = fixture.ShowMap();
    ASSERT_NE(view, nullptr);
    view->Invalidate();
    fixture.ui.Update();
    const Rect marks(20, 0, 130, 50);
    std::vector<u16> whole;
    for (i16 y = marks.Top(); y <= marks.Bottom(); ++y)
        for (i16 x = marks.Left(); x <= marks.Right(); ++x)
            whole.push_back(fixture.Pixel(x, y));
    std::vector<Rect> strips;
    for (i16 y = marks.Top(); y <= marks.Bottom(); ++y)
        strips.push_back(Rect(marks.Left(), y, marks.Width(), 1));
    for (i16 x = marks.Left(); x <= marks.Right(); ++x)
        strips.push_back(Rect(x, marks.Top(), 1, marks.Height()));
    for (const Rect& strip : strips)
    {
        view->InvalidateRect(strip);
        fixture.ui.Update();
    }
    size_t at = 0;
    for (i16 y = marks.Top(); y <= marks.Bottom(); ++y)
        for (i16 x = marks.Left(); x <= marks.Right(); ++x, ++at)
            ASSERT_EQ(fixture.Pixel(x, y), whole[at]) << x << ", " << y;
}

// A fortress shows its blueprint's icon by how much of it stands: the foundation's below a fifth of
// its levels, the partial one from a fifth, the complete one from four fifths; the view draws the
// icon of the state.
TEST(MapViewTest, AFortressShowsTheIconOfItsState)
{
    ViewFixture fixture;
    fixture.settings.SetBoolean("ShowScrollAreas", false);
    MapView* view = fixture.ShowMap();
    ASSERT_NE(view, nullptr);
    Fortress* fortress = fixture.ash->GetFortress();
    ASSERT_NE(fortress, nullptr);
    ASSERT_EQ(fortress->GetParts().Count(), 1);
    struct Case
    {
        u8 height;
        Icon* icon;
        Color drawn;
    };
    const Case cases[] = {
        {0, fixture.keep->GetFoundationIcon(), Color(248, 252, 248)},
        {1, fixture.keep->GetPartialIcon(), Color(248, 252, 0)},
        {3, fixture.keep->GetPartialIcon(), Color(248, 252, 0)},
        {4, fixture.keep->GetCompleteIcon(), Color(248, 0, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.height));
        ASSERT_NE(c.icon, nullptr);
        for (PieceObject* piece : fortress->GetParts().At(0)->GetObjects())
            piece->SetHeight(c.height);
        EXPECT_EQ(fortress->GetIcon(), c.icon);
        view->Invalidate();
        fixture.ui.Update();
        EXPECT_EQ(fixture.Pixel(40, 29), c.drawn.ToRGB565()) << "the fortress below Anna's flag";
    }
}

// With "FlashSelected" the selection lightens by 16 every fifth tick; switching it off ends a
// running flash at its next fifth tick.
TEST(MapViewTest, TheSelectionFlashesEveryFifthTick)
{
    ViewFixture fixture;
    fixture.settings.SetBoolean("ShowScrollAreas", false);
    fixture.settings.SetBoolean("FlashSelected", true);
    MapView* view = fixture.ShowMap();
    ASSERT_NE(view, nullptr);
    view->SelectLand(fixture.birch);
    fixture.ui.system.Wait(240);
    fixture.Run();
    EXPECT_FALSE(view->IsFlashOn());
    fixture.ui.system.Wait(10);
    fixture.Run();
    EXPECT_TRUE(view->IsFlashOn());
    EXPECT_EQ(fixture.Pixel(90, 20), Lightened(MapPixel(90, 20), 16));
    fixture.settings.SetBoolean("FlashSelected", false);
    fixture.ui.system.Wait(250);
    fixture.Run();
    EXPECT_FALSE(view->IsFlashOn());
    EXPECT_EQ(fixture.Pixel(90, 20), MapPixel(90, 20));
    fixture.ui.system.Wait(500);
    fixture.Run();
    EXPECT_FALSE(view->IsFlashOn());
}

// A capture blinks in the view only: the land keeps its owner and the surface ends as it began. A
// land the player owns already blinks lightened and ends plain.
TEST(MapViewTest, TheCaptureBlinksWithoutChangingTheLand)
{
    ViewFixture fixture;
    MapView* view = fixture.ShowMap();
    ASSERT_NE(view, nullptr);
    CountingAction& updates = Count(*view, "Update");
    const u16 before = *view->Surface().PixelAddress(90, 20);
    view->FlashCapture(fixture.birch, fixture.anna);
    EXPECT_EQ(updates.count, 4) << "four redraws of the land";
    EXPECT_EQ(fixture.birch->GetOwner(), nullptr);
    EXPECT_EQ(*view->Surface().PixelAddress(90, 20), before);
    const u16 owned = *view->Surface().PixelAddress(135, 35);
    view->FlashCapture(fixture.cedar, nullptr);
    EXPECT_EQ(fixture.cedar->GetOwner(), fixture.carl) << "a revolt's blink leaves the owner";
    EXPECT_EQ(*view->Surface().PixelAddress(135, 35), owned);

    view->FlashCapture(fixture.ash, fixture.anna);
    EXPECT_EQ(updates.count, 8) << "an own land is not redrawn";
    EXPECT_EQ(fixture.ash->GetDisplayState(), 0);
}

// The world's calls reach the current map view through the game's screens.
TEST(MapViewTest, TheWorldsCallsReachTheMapView)
{
    ViewFixture fixture;
    GameScreensHost host;
    host.SelectLand(fixture.birch);
    EXPECT_EQ(MapView::SelectedLand(), nullptr) << "no map view: nothing";
    MapView* view = fixture.ShowMap();
    ASSERT_NE(view, nullptr);
    host.SelectLand(fixture.birch);
    EXPECT_EQ(MapView::SelectedLand(), fixture.birch);
    host.SelectLand(nullptr);
    EXPECT_EQ(MapView::SelectedLand(), nullptr);
    host.ScrollToLand(fixture.cedar);
    EXPECT_EQ(view->ScrollOrigin().x, 5) << "Cedar's label 125 in the middle of 240";
    host.RefitMapView();
    EXPECT_TRUE(view->IsPictureLoaded());
    EXPECT_EQ(view->PictureWidth(), 360);
    CountingAction& updates = Count(*view, "Update");
    host.DrawLand(fixture.birch);
    EXPECT_EQ(updates.count, 1);
    host.InvalidateMapView();
    EXPECT_EQ(updates.count, 1) << "no land changed its colour: nothing is redrawn";
    // A land that changed hands without its own redraw is redrawn by the next repaint of the view,
    // and only that one, giving the surface a whole redraw gives.
    fixture.cedar->SetOwner(fixture.anna);
    host.InvalidateMapView();
    EXPECT_EQ(updates.count, 2);
    const u16 tinted = *view->Surface().PixelAddress(135, 35);
    view->RedrawAll();
    EXPECT_EQ(*view->Surface().PixelAddress(135, 35), tinted);
    EXPECT_EQ(tinted, Tinted(MapPixel(135, 35), fixture.anna->GetColor()));
    host.FlashCapture(fixture.birch, fixture.carl);
    EXPECT_EQ(fixture.birch->GetOwner(), nullptr);
}

// "@land:ID" finds the land's label point, scrolled into view.
TEST(MapViewTest, ScriptsTapLandsByTheirLabels)
{
    ViewFixture fixture;
    MapView* view = fixture.ShowMap();
    ASSERT_NE(view, nullptr);
    GameScriptResolver resolver;
    int x = 0;
    int y = 0;
    std::string why;
    ASSERT_TRUE(resolver.Locate("land:Cedar", x, y, why)) << why;
    EXPECT_EQ(x, 125);
    EXPECT_EQ(y, 20);
    view->SetScrollBars(120, 0);
    ASSERT_TRUE(resolver.Locate("land:Ash", x, y, why)) << why;
    EXPECT_EQ(view->ScrollOrigin().x, 0) << "scrolled so that the label shows";
    EXPECT_EQ(x, 40);
    EXPECT_EQ(y, 40);
    EXPECT_FALSE(resolver.Locate("land:Nowhere", x, y, why));
    EXPECT_NE(why.find("Nowhere"), std::string::npos) << why;
}

// The map with its colours, a highlighted and a selected land, flags and fortresses, and the scroll
// areas, on the small and the large screen.
TEST(MapViewTest, TheMapLooksAsCommitted)
{
    const i16 screens[][2] = {{240, 320}, {480, 640}};
    for (const auto& size : screens)
    {
        const std::string name = "map-view-" + std::to_string(size[0]) + "x" + std::to_string(size[1]);
        SCOPED_TRACE(name);
        ViewFixture fixture(size[0], size[1]);
        MapView* view = fixture.ShowMap();
        ASSERT_NE(view, nullptr);
        fixture.birch->SetDisplayState(1);
        view->SelectLand(fixture.cedar);
        view->SetScrollBars(20, 0);
        fixture.ui.Update();
        ScreenImage image;
        image.width = size[0];
        image.height = size[1];
        for (i16 y = 0; y < size[1]; ++y)
            for (i16 x = 0; x < size[0]; ++x)
                image.pixels.push_back(fixture.Pixel(x, y));
        ASSERT_TRUE(image.WritePng(GoldenPicture::ShotPath(name)));
        EXPECT_EQ(GoldenPicture::Compare(name), "");
    }
}

namespace
{
// The view's pixels on the screen, row by row.
std::vector<u16> ShownPixels(ViewFixture& fixture, const MapView& view)
{
    const Point at = view.Origin().Plus(fixture.screen->TopLeft());
    std::vector<u16> pixels;
    for (i16 y = 0; y < view.Height(); ++y)
        for (i16 x = 0; x < view.Width(); ++x)
            pixels.push_back(fixture.Pixel(i16(at.x + x), i16(at.y + y)));
    return pixels;
}

// What a repaint of the whole view draws now, drawn into a canvas of its own.
std::vector<u16> WholeRepaint(MapView& view)
{
    HeapCanvas canvas(view.Extent());
    Canvas* previous = Canvas::Current();
    canvas.MakeCurrent();
    view.DrawLook();
    if (previous)
        previous->MakeCurrent();
    std::vector<u16> pixels;
    for (i16 y = 0; y < view.Height(); ++y)
        for (i16 x = 0; x < view.Width(); ++x)
            pixels.push_back(*canvas.PixelAddress(x, y));
    return pixels;
}

Land* LandNumber(u16 index)
{
    return Map::Current()->GetLands().At(index);
}
} // namespace

// The view keeps its picture on the screen's surface and copies it again only where something
// covered or changed it: after every change the screen shows what a repaint of the whole view
// would draw, on the Vale (smaller than the screen, the sea around it) and on a map larger than the
// screen, with the scroll areas' marks shown.
TEST(MapViewTest, AfterEveryChangeTheScreenShowsAWholeRepaint)
{
    struct Step
    {
        const char* what;
        std::function<void(ViewFixture&, MapView&)> act;
    };
    const std::vector<Step> steps = {
        {"the whole view repainted", [](ViewFixture&, MapView& view) { view.Invalidate(); }},
        // The border's points on the right and below lie a pixel past the land's box.
        {"a land selected", [](ViewFixture&, MapView& view) { view.SelectLand(LandNumber(1)); }},
        {"another land selected", [](ViewFixture&, MapView& view) { view.SelectLand(LandNumber(2)); }},
        {"a land highlighted",
         [](ViewFixture&, MapView& view)
         {
             LandNumber(1)->SetDisplayState(1);
             view.InvalidateLand(LandNumber(1));
         }},
        {"the highlight gone",
         [](ViewFixture&, MapView& view)
         {
             LandNumber(1)->SetDisplayState(0);
             view.InvalidateLand(LandNumber(1));
         }},
        {"the selection flashing",
         [](ViewFixture& fixture, MapView& view)
         {
             fixture.settings.SetBoolean("FlashSelected", true);
             for (i32 i = 0; i < MapView::FlashTicks; ++i)
                 view.OnTimer();
         }},
        {"the flash over",
         [](ViewFixture&, MapView& view)
         {
             for (i32 i = 0; i < MapView::FlashTicks; ++i)
                 view.OnTimer();
         }},
        {"a land taken, the view redrawn where it changed",
         [](ViewFixture& fixture, MapView& view)
         {
             LandNumber(1)->SetOwner(fixture.carl);
             view.RedrawChanged();
         }},
        {"a land taken, drawn alone",
         [](ViewFixture& fixture, MapView& view)
         {
             LandNumber(1)->SetOwner(fixture.anna);
             view.DrawLand(LandNumber(1));
         }},
        {"the army moved, its flag with it",
         [](ViewFixture& fixture, MapView& view)
         {
             fixture.anna->SetLocation(LandNumber(1));
             view.Invalidate();
         }},
        {"a fortress fallen to its foundation",
         [](ViewFixture&, MapView& view)
         {
             for (Land* land : Map::Current()->GetLands())
                 if (Fortress* fortress = land->GetFortress())
                     for (FortressPart* part : fortress->GetParts())
                         for (PieceObject* piece : part->GetObjects())
                             piece->SetHeight(0);
             view.Invalidate();
         }},
        {"a fortress razed",
         [](ViewFixture&, MapView& view)
         {
             for (Land* land : Map::Current()->GetLands())
                 if (land->GetFortress())
                 {
                     land->RemoveFortress();
                     break;
                 }
             view.Invalidate();
         }},
        {"a part repainted", [](ViewFixture&, MapView& view) { view.InvalidateRect(Rect(30, 8, 60, 3)); }},
        {"the screen repainted beneath",
         [](ViewFixture& fixture, MapView&) { fixture.screen->Invalidate(); }},
        {"a scroll area pressed", [](ViewFixture& fixture, MapView&) { fixture.ui.system.Press(2, 100); }},
        {"the scroll area let go", [](ViewFixture& fixture, MapView&) { fixture.ui.system.Lift(2, 100); }},
        {"scrolled", [](ViewFixture&, MapView& view) { view.SetScrollBars(24, 40); }},
        {"scrolled back a little", [](ViewFixture&, MapView& view) { view.SetScrollBars(16, 32); }},
        {"a selection after the scroll", [](ViewFixture&, MapView& view) { view.SelectLand(LandNumber(0)); }},
        {"the screen hidden and shown",
         [](ViewFixture& fixture, MapView&)
         {
             fixture.screen->Hide();
             fixture.screen->Show();
         }},
    };
    const i16 maps[][2] = {{0, 0}, {640, 720}};
    for (const auto& map : maps)
    {
        SCOPED_TRACE(map[0] ? "the large map" : "the Vale");
        ViewFixture fixture(240, 320, map[0], map[1], map[0] ? 6 : 0);
        MapView* view = fixture.ShowMap();
        ASSERT_NE(view, nullptr);
        fixture.MakeScreenOpaque();
        for (const Step& step : steps)
        {
            SCOPED_TRACE(step.what);
            step.act(fixture, *view);
            fixture.Run();
            fixture.ui.Update();
            const std::vector<u16> shown = ShownPixels(fixture, *view);
            const std::vector<u16> whole = WholeRepaint(*view);
            ASSERT_EQ(shown.size(), whole.size());
            for (size_t i = 0; i < shown.size(); ++i)
                ASSERT_EQ(shown[i], whole[i])
                    << "at " << i % size_t(view->Width()) << ", " << i / size_t(view->Width());
        }
    }
}
