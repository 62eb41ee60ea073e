/*
 * Reads a scroll bar's size, its cap size and one set of pictures for each orientation, and draws
 * the track and slider. The track is a tiled pane or a plain look. The slider is a three-part
 * picture or a fore-colour fill.
 */
#include "ui/looks/ScrollBarLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/TiledDrawing.h"
#include "ui/controls/ScrollBar.h"

namespace
{
::Bitmap* ReadPicture(const Node& node, const char* name)
{
    // A picture can be named either as a property or as a child node of the same name.
    const Node* entry = node.FindProperty(name);
    if (!entry)
        entry = node.FindChild(name);
    GraphicsManager* graphics = GraphicsManager::Current();
    if (!entry || !graphics)
        return nullptr;
    // A picture that is not a bitmap gives null, just like a missing one.
    return dynamic_cast<::Bitmap*>(graphics->FindPicture(entry->GetText(0)));
}
} // namespace

void ScrollBarLook::ReadPictures(Pictures& pictures, const Node& node)
{
    // Every field is overwritten, so a later "Horizontal" or "Vertical" entry clears any picture
    // it does not name.
    pictures.decButton = ReadPicture(node, "DecButton");
    pictures.incButton = ReadPicture(node, "IncButton");
    pictures.pane = ReadPicture(node, "Pane");
    pictures.slider = ReadPicture(node, "Slider");
}

bool ScrollBarLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    if (node.IsName("Size"))
        size = node.GetScaledInteger(0, 0);
    else if (node.IsName("Side"))
        side = node.GetScaledInteger(0, 0);
    else if (node.IsName("Horizontal"))
        ReadPictures(horizontal, node);
    else if (node.IsName("Vertical"))
        ReadPictures(vertical, node);
    else
        return false;
    return true;
}

void ScrollBarLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    const ScrollBar* bar = dynamic_cast<const ScrollBar*>(&component);
    if (!canvas || !bar)
    {
        Look::Draw(component);
        return;
    }
    const bool isHorizontal = bar->Orientation() == sbHorizontal;
    // The orientation chooses which of the two picture sets is used.
    const Pictures& pictures = isHorizontal ? horizontal : vertical;
    if (pictures.pane)
        DrawTiledAt(*pictures.pane, Rect(component.Extent()));
    else
        Look::Draw(component);

    const i16 start = bar->SliderPosition();
    const i16 length = bar->SliderLength();
    // No slider is drawn when it is empty or fills the whole track.
    if (length <= 0 || length >= bar->Track())
        return;
    // The bar gives the slider's thickness, while the look's "Side" gives the length of the slider
    // picture's ends.
    const i16 thickness = bar->Side();
    if (!pictures.slider)
    {
        const Rect slider =
            isHorizontal ? Rect(start, 0, length, thickness) : Rect(0, start, thickness, length);
        canvas->SetFillColor(Current().ForeColor());
        canvas->FillRect(slider);
        return;
    }
    ::Bitmap& picture = *pictures.slider;
    const i16 cap = side;
    if (isHorizontal)
    {
        const i16 width = picture.Width();
        picture.Blit(Rect(0, 0, cap, thickness), Point(start, 0));
        // For example, with a picture 30 wide, a side of 5 and a slider 40 long at x 10: the ends
        // go at x 10 and 45, and the middle 20 of the picture is tiled over x 15 to 45.
        DrawTiled(picture, Rect(cap, 0, i16(width - 2 * cap), thickness),
                  Rect(i16(start + cap), 0, i16(length - 2 * cap), thickness));
        picture.Blit(Rect(i16(width - cap), 0, cap, thickness), Point(i16(start + length - cap), 0));
    }
    else
    {
        const i16 height = picture.Height();
        // The vertical slider mirrors the horizontal one, with the ends cut from the picture's top
        // and bottom rows.
        picture.Blit(Rect(0, 0, thickness, cap), Point(0, start));
        DrawTiled(picture, Rect(0, cap, thickness, i16(height - 2 * cap)),
                  Rect(0, i16(start + cap), thickness, i16(length - 2 * cap)));
        picture.Blit(Rect(0, i16(height - cap), thickness, cap), Point(0, i16(start + length - cap)));
    }
}
