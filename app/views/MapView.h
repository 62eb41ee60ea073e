#pragma once

// The world map of the current game on the map screen: the map's picture with every owned land
// tinted half over in its owner's colour, and above it, at every repaint, the highlighted lands
// (display state not 0), the selected land's outline (flashing every 250 ms while the preference
// "FlashSelected" is on), the fortress icons and the flags of the field armies. A scroll view
// registered as the control class "MapView"; the newest one is the current map view, which serves
// the world's calls (GameScreensHost) and the scripts' "@land:ID" targets.
//
// Owners' colours are baked into the surface and redrawn only for a land that changed (DrawLand);
// everything else is drawn per repaint, so a change of selection or of a display state costs an
// invalidation of the land's box. Every mark of the overlay is reported where it is drawn, so that
// a repaint copies the map only where it changed or a mark covered it. The view remembers which colour the
// surface shows for each land, so that a repaint of the whole view (RedrawChanged) redraws only the lands
// whose colour changed since and gives the pixels a whole redraw would. Lands are found by their box first
// and their spans second, in the map's order (LandAt).
//
// The selected land is the session's (Session::SetSelectedLand); only SelectLand writes it, and
// each change fires the view's "Default" event (the map screen shows the land's panels). A tap
// selects the land under it, with the sound "SelectLand": on the press, or with "AllowTapDrag" on
// the release of a stroke that did not drag. A double tap on a land fires "DoubleTap" (the map
// screen runs its most likely action) while "AllowDoubleTaps" (on by default) is set.
//
// Where the view is larger than the map's picture, the rest of the view shows the map's own
// background ("Canvas") when it has one, and otherwise the colour of the picture's top-left pixel
// (the sea around the lands), so that a small map lies in its sea rather than beside a black band.
//
// A capture blinks in the view only: the land alternates between its owner's colour and the new
// owner's four times (or, when the new owner has it already, lightened and plain); the land and the
// session are left as they were, since handing the land over is the caller's business.

#include "app/views/ScrollView.h"
#include "foundation/CurrentInstance.h"
#include "foundation/containers/ValueArray.h"
#include "media/color/Color.h"

class Fortress;
class Icon;
class Land;
class Map;
class Picture;
class Player;

class MapView : public ScrollView, public CurrentInstance<MapView>
{
public:
    using CurrentInstance<MapView>::Current;

    // The selection flashes on every fifth tick of the 50 ms timer.
    static constexpr i32 FlashTicks = 5;
    // A capture blinks four times, 100 ms each.
    static constexpr int CaptureBlinks = 4;
    static constexpr u32 CaptureBlinkMs = 100;
    // How far a highlighted land and a flashing selection are lightened, on each channel.
    static constexpr u8 HighlightLight = 32;
    static constexpr u8 FlashLight = 16;
    // Owners' colours and flags' shadows are drawn at half opacity, flags in the player's filter.
    static constexpr u8 TintOpacity = 128;

    MapView(Frame* parent, const Node& node);
    ~MapView() override;

    void OnTimer() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusDoubleTap(StylusEvent& event) override;
    // The current map's picture and its background ("Canvas"), then the scroll view's load.
    void Load() override;
    void Unload() override;
    void DrawPicture() override;
    void DrawOverlay() override;
    void FillBackground(const Rect& rect) override;

    // The land selected on the map screen; none at start.
    static Land* SelectedLand();
    // A new land (or none) becomes the selection: the flash starts again, "Default" fires, the new
    // land and the old one repaint. The same land again does nothing.
    void SelectLand(Land* land);
    // Centres the view on the land's label point.
    void ScrollToLand(Land* land);
    // Marks the land's box for repainting; the surface stays.
    void InvalidateLand(Land* land);
    // Redraws the land's box into the surface (its owner's colour changed).
    void DrawLand(Land* land);
    // Redraws the lands whose colour in the surface is not their owner's now and repaints the
    // whole view: the surface ends as RedrawAll would leave it.
    void RedrawChanged();
    // The first land of the current map, in map order, whose box holds the point (picture
    // coordinates) and one of whose spans covers it, both ends included; none otherwise.
    static Land* LandAt(const Point& point);
    // Blinks the land that the player takes (none: the land becomes free); see above.
    void FlashCapture(Land* land, Player* player);
    // Selects the land under the point with the sound "SelectLand"; nothing off every land.
    void SelectAt(const Point& point);
    // Scrolls the land's label point into view when it lies outside, or in an active scroll area
    // (where a tap would scroll); false without a map, the land or its outline, or when the label
    // still lies there. The point is then in view coordinates.
    bool LabelInView(Land* land, Point& point);

    Picture* MapPicture() const { return mapPicture; }
    // The colour around a map smaller than the view (without a background of the map's own).
    const Color& SurroundColor() const { return surround; }
    i32 FlashCounter() const { return flashCounter; }
    bool IsFlashOn() const { return flashOn != 0; }

private:
    // Whether a press at the point (view coordinates) would start scrolling rather than select.
    bool InScrollArea(const Point& point) const;
    // Whose colour the land is drawn in: its owner's, or the blink's.
    Player* TintOf(const Land* land) const;
    // The land's colour as the surface holds it: the tint's RGB, or Untinted.
    u32 TintKey(const Land* land) const;
    // Whether the record of tints belongs to the current map's lands.
    bool TintsRecorded() const;
    // The overlay's marks are all reported: the view keeps its picture on the form.
    bool KeepsPicture() const override { return true; }
    // Fills the land's spans on the current canvas (through its filter); the rectangle that holds
    // them, empty when there were none.
    static Rect FillSpans(Canvas& canvas, const Land* land);
    // Where an icon centred above the point lies; the flag's with its shadow.
    static Rect IconAbove(const Icon& icon, const Point& point);
    static Rect ShadowedFlag(const Icon& flag, const Point& label);
    // The fortress's icon above its site.
    static void DrawMark(Icon& icon, const Point& point);
    // Whether the fortress's icon, whichever it shows, may reach into the clip.
    static bool MarkMayReach(const Fortress& fortress, const Point& site, const Rect& clip);
    // Whose flag the land shows to the current player: its own where its field army stands, the
    // owner's where its scouts saw the owner's army; null elsewhere.
    static Player* FlagBearer(const Land* land, Player* current);
    // The flag of the player's nation; null for none.
    static Icon* FlagOf(const Player* player);
    // The flag with its shadow above the label.
    static void DrawFlag(Canvas& canvas, Icon& flag, Player& player, const Point& label);

    Picture* mapPicture = nullptr;
    Color surround;
    i32 flashCounter = 0;
    u8 flashOn = 0;
    // While a capture blinks: the land and the colour it shows.
    const Land* blinkLand = nullptr;
    Player* blinkOwner = nullptr;
    // What the surface shows of each land of `tintedMap`, by its place in the map's list: its
    // TintKey, or Unknown when part of it was redrawn after its colour changed.
    static constexpr u32 Untinted = 0xFF000000u;
    static constexpr u32 Unknown = 0xFF000001u;
    ValueArray<u32> tints;
    const Map* tintedMap = nullptr;
};
