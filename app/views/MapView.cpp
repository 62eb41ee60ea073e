/*
 * Draws the world map view. The map's bitmap comes first, then each land's owner colour at one
 * opacity, then an overlay of highlights, the selected land's border and flash, fortress icons and
 * nation flags. While drawing, it records a colour key for each land, so that RedrawChanged
 * repaints only lands whose colour changed; the record is bound to one map and dropped on Unload.
 * Taps select lands through LandAt and SelectLand, the timer blinks the selected land, and
 * FlashCapture blinks a captured land by driving the view's updates itself.
 */
#include "app/views/MapView.h"

#include "foundation/settings/System.h"
#include "media/canvas/Canvas.h"
#include "media/filters/AddFilter.h"
#include "media/filters/AlphaFilter.h"
#include "media/filters/BlendFilter.h"
#include "media/filters/CompositeFilter.h"
#include "media/filters/ShadeFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/Icon.h"
#include "media/sound/SoundSystem.h"
#include "ui/app/Application.h"
#include "ui/components/ComponentWatch.h"
#include "world/fortress/Blueprint.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/map/Map.h"
#include "world/map/RegionShape.h"
#include "world/people/Character.h"
#include "world/people/Nation.h"
#include "world/players/LandIntel.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/rules/PreferenceCatalogue.h"
#include "world/session/Session.h"

#include <initializer_list>

namespace
{
const ObjectList<Land>* MapLands()
{
    Map* map = Map::Current();
    return map ? &map->GetLands() : nullptr;
}

// The clip of the canvas in its drawing coordinates.
Rect DrawingClip(const Canvas& canvas)
{
    // Land outlines and mark rectangles are in picture coordinates, so they are compared with this
    // rectangle to tell what a repaint reaches.
    return canvas.ClipRef().OffsetBack(canvas.OriginRef());
}

// Grows the box to hold the rectangle; an empty box becomes the rectangle.
void Enclose(Rect& box, const Rect& rect)
{
    if (box.IsEmpty())
        box = rect;
    else
        box.Unite(rect);
}
} // namespace

MapView::MapView(Frame* parent, const Node& node)
    : ScrollView(parent, node), CurrentInstance(CurrentWay::Nested)
{
    AddEvent("DoubleTap");
}

MapView::~MapView() = default;

Land* MapView::SelectedLand()
{
    return Session::GetSelectedLand();
}

void MapView::Load()
{
    Map* map = Map::Current();
    mapPicture = map ? map->GetBitmap().GetPicture() : nullptr;
    SetBackground(map ? map->GetCanvas().GetPicture() : nullptr);
    SetPictureSize(mapPicture ? mapPicture->Width() : i16(0), mapPicture ? mapPicture->Height() : i16(0));
    // The top-left pixel's colour fills whatever of the view the map does not cover. With no
    // picture, or an empty one, the default colour is used.
    surround = mapPicture && mapPicture->Width() > 0 && mapPicture->Height() > 0 ? mapPicture->GetColor(0, 0)
                                                                                 : Color();
    ScrollView::Load();
}

void MapView::FillBackground(const Rect& rect)
{
    Canvas* canvas = Canvas::Current();
    // A bitmap background, a missing canvas or an empty rectangle is left to the scroll view's own
    // fill.
    if (dynamic_cast<Bitmap*>(Background()) || !canvas || rect.IsEmpty())
    {
        ScrollView::FillBackground(rect);
        return;
    }
    canvas->SetFillColor(surround);
    canvas->FillRect(rect);
}

void MapView::Unload()
{
    // The record is released and unbound, so it cannot be used with a later map.
    tints.Release();
    tintedMap = nullptr;
    ScrollView::Unload();
    mapPicture = nullptr;
    SetBackground(nullptr);
}

Player* MapView::TintOf(const Land* land) const
{
    // During a capture blink the blinking land reports the blink's player instead of its owner,
    // both for drawing and for its key.
    return land == blinkLand ? blinkOwner : Player::OwnerOf(land);
}

void MapView::DrawPicture()
{
    Canvas* canvas = Canvas::Current();
    const ObjectList<Land>* lands = MapLands();
    if (!canvas || !mapPicture)
        return;
    mapPicture->Draw(0, 0);
    if (!lands)
        return;
    const Rect clip = DrawingClip(*canvas);
    // The record starts anew, with every land Unknown, whenever it is missing, belongs to another
    // map or no longer has one entry per land.
    if (!TintsRecorded())
    {
        tintedMap = Map::Current();
        // Without room for the record nothing is known of the tints: the next change redraws all.
        if (!tints.Fill(lands->Count(), Unknown))
            tints.Release();
    }
    const bool recording = TintsRecorded();
    canvas->SetOpacity(TintOpacity);
    for (u16 i = 0; i < lands->Count(); ++i)
    {
        const Land* land = lands->At(i);
        const Player* owner = TintOf(land);
        const RegionShape* outline = land->GetOutline();
        if (!outline || !outline->GetBounds().Intersects(clip))
            continue;
        // A land drawn whole shows its colour now; one drawn in part keeps what it showed only
        // when that was the same colour.
        const u32 key = TintKey(land);
        // Example: a land now red and drawn half inside the clip keeps red if red was recorded,
        // and becomes Unknown if blue was recorded, so RedrawChanged repaints it.
        if (recording && clip.ContainsRect(outline->GetBounds()))
            tints[i] = key;
        else if (recording && tints[i] != key)
            tints[i] = Unknown;
        if (!owner)
            continue;
        canvas->SetPenColor(owner->GetColor());
        FillSpans(*canvas, land);
    }
    canvas->SetOpacity(255);
}

u32 MapView::TintKey(const Land* land) const
{
    const Player* owner = TintOf(land);
    if (!owner)
        return Untinted;
    const Color& color = owner->GetColor();
    // Owners are told apart by colour: the key packs red, green and blue into the low 24 bits, so
    // (255, 128, 0) gives 0xFF8000. A change between two players of one colour is not redrawn.
    return u32(color.Red()) << 16 | u32(color.Green()) << 8 | u32(color.Blue());
}

bool MapView::TintsRecorded() const
{
    const ObjectList<Land>* lands = MapLands();
    return lands && tintedMap == Map::Current() && tints.Count() == lands->Count();
}

void MapView::RedrawChanged()
{
    if (!IsPictureLoaded())
        return;
    // Before the first draw, or without a valid record, what shows is unknown, so everything is
    // redrawn.
    if (!IsDrawn() || !TintsRecorded())
    {
        RedrawAll();
        return;
    }
    const ObjectList<Land>* lands = MapLands();
    // Each land whose recorded key differs from its current key is redrawn over its bounds. The
    // whole picture, moved into view coordinates, is then invalidated.
    for (u16 i = 0; i < lands->Count(); ++i)
        if (tints[i] != TintKey(lands->At(i)))
            DrawLand(lands->At(i));
    InvalidateRect(Rect(PictureWidth(), PictureHeight()).OffsetBack(ScrollOrigin()));
}

Rect MapView::FillSpans(Canvas& canvas, const Land* land)
{
    const RegionShape* outline = land ? land->GetOutline() : nullptr;
    const u16 count = outline ? outline->GetSpanCount() : 0;
    Rect box;
    // Each span becomes a one-pixel row from first to last inclusive, drawn with the current pen
    // and filter, so the same routine tints, highlights and flashes. A span on row 10 from 4 to 9
    // is the rectangle (4, 10, 6, 1). Spans not given, or reversed, are skipped. The result is the
    // box of the spans drawn, empty when there are none.
    for (u16 i = 0; i < count; ++i)
    {
        i16 row = 0;
        i16 first = 0;
        i16 last = 0;
        if (outline->GetSpan(i, row, first, last) && last >= first)
        {
            const Rect span(first, row, i16(last - first + 1), 1);
            canvas.HLine(span.Left(), span.Top(), span.Width());
            Enclose(box, span);
        }
    }
    return box;
}

void MapView::DrawOverlay()
{
    Canvas* canvas = Canvas::Current();
    const ObjectList<Land>* lands = MapLands();
    if (!canvas || !lands)
        return;
    const Rect clip = DrawingClip(*canvas);
    const GraphicsManager::DefaultFilters& shared = GraphicsManager::Defaults();

    // Lands with a nonzero display state are brightened through the shared add filter, and each
    // filled box goes to MarkOverlay.
    if (shared.add)
    {
        shared.add->SetColor(Color(HighlightLight, HighlightLight, HighlightLight));
        canvas->SetFilter(shared.add);
        for (const Land* land : *lands)
            if (land->GetDisplayState() != 0 && land->GetOutline() &&
                land->GetOutline()->GetBounds().Intersects(clip))
                MarkOverlay(FillSpans(*canvas, land));
        canvas->SetFilter(nullptr);
    }

    if (const Land* selected = SelectedLand(); selected && selected->GetOutline())
    {
        const RegionShape* outline = selected->GetOutline();
        canvas->SetPenColor(Color::white);
        Rect border;
        // The selected border is drawn as single white pixels at the outline's points. On the
        // timer's flash phase the land is also brightened by FlashLight.
        for (u16 i = 0; i < outline->GetPointCount(); ++i)
        {
            const Point point = outline->GetPoint(i);
            canvas->PutPixel(point.x, point.y);
            Enclose(border, Rect(point, Size(1, 1)));
        }
        MarkOverlay(border);
        if (flashOn && shared.add)
        {
            shared.add->SetColor(Color(FlashLight, FlashLight, FlashLight));
            canvas->SetFilter(shared.add);
            MarkOverlay(FillSpans(*canvas, selected));
            canvas->SetFilter(nullptr);
        }
    }

    Player* current = CurrentPlayer();
    for (const Land* land : *lands)
    {
        const RegionShape* outline = land->GetOutline();
        if (!outline)
            continue;
        // A mark wholly outside the clip would draw nothing: a repaint of part of the view draws
        // only the marks of the lands it reaches.
        const Fortress* fortress = land->GetFortress();
        // All three blueprint icons are tested first, so the fortress is asked for its icon only
        // when one of them could reach the clip. The icon it gives is then tested itself.
        Icon* icon = fortress && MarkMayReach(*fortress, outline->GetFortressPosition(), clip)
                         ? fortress->GetIcon()
                         : nullptr;
        if (icon && !IconAbove(*icon, outline->GetFortressPosition()).Intersects(clip))
            icon = nullptr;
        Player* bearer = current ? FlagBearer(land, current) : nullptr;
        Icon* flag = FlagOf(bearer);
        if (flag && !ShadowedFlag(*flag, outline->GetLabelPosition()).Intersects(clip))
            flag = nullptr;
        // Whichever stands higher on the picture is drawn first, so that the lower one covers it.
        if (icon)
            MarkOverlay(IconAbove(*icon, outline->GetFortressPosition()));
        if (flag)
            MarkOverlay(ShadowedFlag(*flag, outline->GetLabelPosition()));
        // Example: a fortress at y 40 and a label at y 55 draw the icon first, and the flag, lower
        // on the picture, over it.
        if (outline->GetFortressPosition().y < outline->GetLabelPosition().y)
        {
            if (icon)
                DrawMark(*icon, outline->GetFortressPosition());
            if (flag)
                DrawFlag(*canvas, *flag, *bearer, outline->GetLabelPosition());
        }
        else
        {
            if (flag)
                DrawFlag(*canvas, *flag, *bearer, outline->GetLabelPosition());
            if (icon)
                DrawMark(*icon, outline->GetFortressPosition());
        }
    }
}

Rect MapView::IconAbove(const Icon& icon, const Point& point)
{
    // Centred on the point, with its bottom edge on it: a 16 x 12 icon at (100, 50) covers x 92 to
    // 107 and y 38 to 49.
    return Rect(i16(point.x - icon.Width() / 2), i16(point.y - icon.Height()), icon.Width(), icon.Height());
}

bool MapView::MarkMayReach(const Fortress& fortress, const Point& site, const Rect& clip)
{
    // The icon is one of the blueprint's three; which one takes a walk over the fortress's parts.
    const Blueprint* blueprint = fortress.GetBlueprint();
    if (!blueprint)
        return false;
    // Any one icon reaching the clip is enough. A fortress without a blueprint shows no mark.
    for (const Icon* icon :
         {blueprint->GetFoundationIcon(), blueprint->GetPartialIcon(), blueprint->GetCompleteIcon()})
        if (icon && IconAbove(*icon, site).Intersects(clip))
            return true;
    return false;
}

Rect MapView::ShadowedFlag(const Icon& flag, const Point& label)
{
    // The shadow lies a pixel to the right and below.
    const Rect at = IconAbove(flag, label);
    // Example: a 16 x 12 flag gives a 17 x 13 rectangle from the same corner.
    return Rect(at.Left(), at.Top(), i16(at.Width() + 1), i16(at.Height() + 1));
}

void MapView::DrawMark(Icon& icon, const Point& point)
{
    const Rect at = IconAbove(icon, point);
    icon.Draw(at.Left(), at.Top());
}

Player* MapView::FlagBearer(const Land* land, Player* current)
{
    if (land == current->GetLocation())
        return current;
    // The owner is looked up last: most lands show no flag, and every repaint asks for each.
    const LandIntel* intel = current->IsHuman() ? current->GetIntelligence().Find(land) : nullptr;
    // Otherwise, only a human who has seen an army there gets the owner's flag. An unowned land
    // gives none through FlagOf.
    return intel && intel->GetSeenArmy() ? Player::OwnerOf(land) : nullptr;
}

Icon* MapView::FlagOf(const Player* player)
{
    const Character* character = player ? player->GetCharacter() : nullptr;
    const Nation* nation = character ? character->GetNation() : nullptr;
    return nation ? nation->GetFlag() : nullptr;
}

void MapView::DrawFlag(Canvas& canvas, Icon& flag, Player& player, const Point& label)
{
    const Rect at = IconAbove(flag, label);
    const i16 x = at.Left();
    const i16 y = at.Top();
    const GraphicsManager::DefaultFilters& shared = GraphicsManager::Defaults();
    // The shadow is drawn only when all three shared filters exist, with alpha at TintOpacity
    // combined with shade. The flag itself then goes through the player's filter.
    if (shared.composite && shared.alpha && shared.shade)
    {
        shared.alpha->SetAlpha(TintOpacity);
        shared.composite->SetFilters(shared.alpha, shared.shade);
        canvas.SetFilter(shared.composite);
        flag.Draw(i16(x + 1), i16(y + 1));
    }
    canvas.SetFilter(&player.GetFilter());
    flag.Draw(x, y);
    canvas.SetFilter(nullptr);
}

void MapView::SelectLand(Land* land)
{
    Land* old = SelectedLand();
    // Selecting the selected land again does nothing. Otherwise the flash restarts in its off
    // phase.
    if (land == old)
        return;
    Session::SetSelectedLand(land);
    flashCounter = 0;
    flashOn = 0;
    // The default event's handlers may destroy the view, so the watch is checked before
    // invalidating.
    ComponentWatch self(this);
    FireDefault(land);
    if (!self)
        return;
    if (land)
        InvalidateLand(land);
    if (old)
        InvalidateLand(old);
}

void MapView::ScrollToLand(Land* land)
{
    if (land && land->GetOutline())
        CenterOn(land->GetOutline()->GetLabelPosition());
}

void MapView::InvalidateLand(Land* land)
{
    const RegionShape* outline = land ? land->GetOutline() : nullptr;
    if (!outline)
        return;
    // The border's points lie on the edges of the land's pixels, those on the right and below a
    // pixel past its box: the selection's outline drawn there goes with the land's repaint.
    Rect area = outline->GetBounds();
    for (u16 i = 0; i < outline->GetPointCount(); ++i)
        Enclose(area, Rect(outline->GetPoint(i), Size(1, 1)));
    // The border points can lie a pixel past the bounds, so their boxes widen the area before it
    // moves into view coordinates.
    InvalidateRect(area.OffsetBack(ScrollOrigin()));
}

void MapView::DrawLand(Land* land)
{
    if (land && land->GetOutline())
        RedrawArea(land->GetOutline()->GetBounds());
}

Land* MapView::LandAt(const Point& point)
{
    const ObjectList<Land>* lands = MapLands();
    if (!lands)
        return nullptr;
    // Lands are tried in list order, and the first whose outline holds the picture point wins.
    for (Land* land : *lands)
    {
        const RegionShape* outline = land->GetOutline();
        if (outline && outline->ContainsPoint(point.x, point.y))
            return land;
    }
    return nullptr;
}

void MapView::SelectAt(const Point& point)
{
    Land* land = LandAt(point);
    if (!land)
        return;
    if (SoundSystem* sounds = SoundSystem::Current())
        sounds->PlayNamed("SelectLand", false);
    SelectLand(land);
}

bool MapView::LabelInView(Land* land, Point& point)
{
    const RegionShape* outline = land ? land->GetOutline() : nullptr;
    if (!outline || !IsPictureLoaded())
        return false;
    const Point& label = outline->GetLabelPosition();
    // The view scrolls to the land when its label is off the view or under a live scroll strip.
    // The answer is measured again after the scroll.
    if (!Rect(size).Contains(label.Minus(ScrollOrigin())) || InScrollArea(label.Minus(ScrollOrigin())))
        ScrollToLand(land);
    point = label.Minus(ScrollOrigin());
    return Rect(size).Contains(point) && !InScrollArea(point);
}

bool MapView::InScrollArea(const Point& point) const
{
    if (!ShowsScrollAreas())
        return false;
    // As the scroll view takes a press: a strip scrolls only toward where the picture goes on.
    const i16 s = ScrollSize();
    const Point& origin = ScrollOrigin();
    // A strip counts only while the picture can scroll that way. Example: strip 16, view 160 high,
    // picture 400 high, origin.y 0: only y of 144 or more is in a strip.
    return (origin.y > 0 && point.y < s) ||
           (origin.y < PictureHeight() - size.height && point.y >= size.height - s) ||
           (origin.x > 0 && point.x < s) ||
           (origin.x < PictureWidth() - size.width && point.x >= size.width - s);
}

void MapView::FlashCapture(Land* land, Player* player)
{
    if (!land)
        return;
    ComponentWatch self(this);
    ScrollToLand(land);
    if (Application* application = Application::Current())
        application->Update();
    System* system = System::Current();
    const bool ownLand = Player::OwnerOf(land) == player;
    // Even passes turn the blink on and odd passes off. The loop stops early if the view goes away
    // during a redraw or an update.
    for (int i = 0; self && i < CaptureBlinks; ++i)
    {
        const bool on = i % 2 == 0;
        // A land that already belongs to the player blinks by its display state, which the overlay
        // brightens. Otherwise the view shows the player as its owner on the on passes.
        if (ownLand)
            land->SetDisplayState(on ? 1 : 0);
        else
        {
            // The view alone shows the new owner's colour; the land keeps its owner.
            blinkLand = on ? land : nullptr;
            blinkOwner = on ? player : nullptr;
            DrawLand(land);
        }
        if (!self)
            return;
        Update();
        if (system)
            system->Delay(CaptureBlinkMs);
    }
    blinkLand = nullptr;
    blinkOwner = nullptr;
}

void MapView::OnTimer()
{
    ComponentWatch self(this);
    ScrollView::OnTimer();
    // The base timer may destroy the view, so the selection is read only while the view still
    // exists.
    Land* selected = self ? SelectedLand() : nullptr;
    if (!selected)
        return;
    ++flashCounter;
    // Every FlashTicks ticks the phase flips while FlashSelected is on. With it off, a lit flash
    // is still turned off once, so the land never stays lit.
    if (flashCounter % FlashTicks == 0 && (PreferenceCatalogue::GetBoolean("FlashSelected") || flashOn))
    {
        flashOn = flashOn ? 0 : 1;
        InvalidateLand(selected);
    }
}

bool MapView::StylusDown(StylusEvent& event)
{
    if (ScrollView::StylusDown(event))
        return true;
    // A press the scroll view does not take selects the land under it, in picture coordinates. The
    // press counts as handled either way.
    SelectAt(PressPoint().Plus(ScrollOrigin()));
    return true;
}

bool MapView::StylusUp(StylusEvent& event)
{
    if (ScrollView::StylusUp(event))
        return true;
    SelectAt(PressPoint().Plus(ScrollOrigin()));
    return true;
}

bool MapView::StylusDoubleTap(StylusEvent&)
{
    if (IsScrolling())
        return true;
    if (PreferenceCatalogue::GetBoolean("AllowDoubleTaps"))
        if (Land* land = LandAt(PressPoint().Plus(ScrollOrigin())))
            FireEventOf("DoubleTap", land);
    return true;
}
