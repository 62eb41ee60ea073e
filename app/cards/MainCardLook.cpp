/*
 * Draws the card look: nothing for a plain card, a wash of the light colour for a highlighted one,
 * and a back-colour wash with a fore-colour edge for a selected one. Both washes are drawn at
 * opacity 128 of 255, and when both states hold, the second is drawn over the first.
 */
#include "app/cards/MainCardLook.h"

#include "app/cards/MainCard.h"
#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/filters/GlassFilter.h"
#include "media/graphics/GraphicsManager.h"

MainCardLook::MainCardLook(const Appearance& parent, const Node& node)
    : Look(parent, node), light(80, 120, 160)
{
    SetForeColor(Color(80, 160, 180));
    SetBackColor(Color(60, 120, 140));
    SetTransparent(true);
}

bool MainCardLook::ReadProperty(const Node& node)
{
    // Base properties are tried first; "Light" is the only one added.
    if (Look::ReadProperty(node))
        return true;
    if (!node.IsName("Light"))
        return false;
    light.ReadProperty(node);
    return true;
}

void MainCardLook::Draw(Component& component)
{
    // Only MainCards are drawn; any other component, or a missing canvas, draws nothing.
    const MainCard* card = dynamic_cast<const MainCard*>(&component);
    Canvas* canvas = Canvas::Current();
    if (!card || !canvas)
        return;
    const Rect whole(component.Extent());
    if (card->IsHighlighted())
    {
        // The shared glass filter also takes the light colour, when it exists.
        if (GlassFilter* glass = GraphicsManager::Defaults().glass)
            glass->SetColor(light);
        canvas->SetOpacity(128);
        canvas->SetFillColor(light);
        canvas->SetPenColor(light);
        canvas->FillRect(whole);
        canvas->FrameRect(whole);
    }
    if (card->IsSelected())
    {
        canvas->SetOpacity(128);
        canvas->SetFillColor(Current().GetBackColor());
        canvas->SetPenColor(Current().ForeColor());
        canvas->FillRect(whole);
        canvas->FrameRect(whole);
    }
    // Opacity goes back to full, so later drawing is not left half transparent.
    canvas->SetOpacity(255);
}
