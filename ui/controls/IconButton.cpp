/*
 * Draws one icon of an icon family it does not own, chosen by the button's state, and sizes the
 * button to the family's cell. Hit tests use the family's "Mask" icon when it has one. The family
 * comes either from the constructor or from the record header through ReadAlign. Both paths go
 * through SetIconFamily, so the size and the repaint always follow the family.
 */
#include "ui/controls/IconButton.h"

#include "foundation/datatree/Node.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/IconFamily.h"

IconButton::IconButton(Frame* parent, i16 x, i16 y, IconFamily* family) : Button(parent, x, y, 0, 0, btNormal)
{
    SetIconFamily(family);
}

IconButton::IconButton(Frame* parent, const Node& node) : Button(parent, node) {}

bool IconButton::IsTransparent() const
{
    return family && family->Source() && family->Source()->HasAlpha();
}

void IconButton::ReadAlign(const Node& node)
{
    SetPosition(Point(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0)));
    GraphicsManager* graphics = GraphicsManager::Current();
    // Without a current graphics manager the family is cleared. That shrinks the button to 0 x 0,
    // and HitTest then rejects every point.
    SetIconFamily(graphics ? graphics->FindIconFamily(node.GetText(2)) : nullptr);
}

void IconButton::SetIconFamily(IconFamily* newFamily)
{
    family = newFamily;
    // A family of the same cell size leaves the size as it is, so the button repaints itself.
    SetSize(family ? family->CellSize() : Size(0, 0));
    Invalidate();
}

void IconButton::DrawLook()
{
    if (!family)
        return;
    const char* iconName = !enabled ? "Disabled" : IsDown() ? "Pressed" : "Normal";
    if (Icon* icon = family->FindIcon(iconName))
        icon->Draw(0, 0);
}

bool IconButton::HitTest(const Point& point)
{
    Point local;
    if (!family || !ToLocal(point, local) || !Rect(size).Contains(local))
        return false;
    Icon* mask = family->FindIcon("Mask");
    if (!mask)
        return true;
    const Color color = mask->GetColor(local);
    // Only a mask pixel whose three colour channels are all zero misses; alpha is not looked at.
    return color.Red() || color.Green() || color.Blue();
}
