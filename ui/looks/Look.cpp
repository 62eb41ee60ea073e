/*
 * Reads the bevel, border and state appearances of a look entry, picks the appearance for a
 * component's state, and draws the component's background. Apply must run before Draw, since Draw
 * uses Current(), which Apply sets. The look owns its disabled and selected appearances and
 * deletes them with itself.
 */
#include "ui/looks/Look.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/pictures/TiledDrawing.h"
#include "ui/components/Component.h"

#include <cstring>

Look::Look(const Appearance& parent, const Node& node)
    : Appearance(parent), name(node.GetName()), className(node.GetType())
{
}

Look::Look(const char* name, const char* className) : name(name), className(className) {}

Look::Look(const Look& other)
    : Appearance(other), bevel(other.bevel), border(other.border), disabled(CopyOf(other.disabled)),
      selected(CopyOf(other.selected)), name(other.name), className(other.className)
{
}

Look::~Look()
{
    delete disabled;
    delete selected;
}

bool Look::ReadProperty(const Node& node)
{
    if (Appearance::ReadProperty(node))
        return true;
    if (node.IsName("Bevel"))
        bevel = Margins(node);
    else if (node.IsName("Border"))
        border = Margins(node);
    else if (node.IsName("Disabled"))
        ReadStateAppearance(disabled, node);
    else if (node.IsName("Selected"))
        ReadStateAppearance(selected, node);
    else
        return false;
    return true;
}

void Look::OnLoaded(const Node&) {}

void Look::OnCopied() {}

const Appearance* Look::ChooseAppearance(const Component& component) const
{
    // The disabled state wins over the selected one. A state without its own appearance falls back
    // to the look itself.
    if (!component.IsEnabled() && disabled)
        return disabled;
    if (component.IsSelected() && selected)
        return selected;
    return this;
}

void Look::Apply(const Component& component)
{
    current = ChooseAppearance(component);
    current->Apply();
}

void Look::Draw(Component& component)
{
    const Appearance& appearance = Current();
    Canvas* canvas = Canvas::Current();
    // At opacity 0 nothing is drawn, neither the bitmap nor the fill.
    if (!canvas || appearance.Opacity() == 0)
        return;
    const Rect whole(component.Extent());
    if (appearance.Bitmap())
    {
        DrawFrame(*appearance.Bitmap(), whole, bevel);
        return;
    }
    // The fill stays inside the outline. For example, a border of 2 on a 100×20 component fills
    // the inner 96×16.
    canvas->FillRect(whole.Deflated(border));
    canvas->FrameRectMargins(whole, border);
}

bool Look::IsNamed(const char* text) const
{
    // Two null names match, and a null name never matches a non-null one.
    if (!name || !text)
        return name == text;
    // A style finds its looks by name one by one: most differ in their first letter.
    return name[0] == text[0] && std::strcmp(name, text) == 0;
}

void Look::ReadStateAppearance(Appearance*& slot, const Node& node)
{
    // Made before the slot is deleted, so it copies this look as read so far and not the old state
    // appearance.
    Appearance* made = new Appearance(*this, node);
    // Cleared so that Current() does not point at the appearance about to be deleted; it then
    // falls back to the look itself.
    if (current == slot)
        current = nullptr;
    delete slot;
    slot = made;
}

Appearance* Look::CopyOf(const Appearance* appearance)
{
    return appearance ? new Appearance(*appearance) : nullptr;
}
