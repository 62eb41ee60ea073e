#include "ui/controls/BitmapButton.h"

#include "foundation/datatree/Node.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/Icon.h"

namespace
{
// Draws the rectangle of the picture at (0, 0): a bitmap directly, an icon from its source.
void BlitPart(Picture& picture, const Rect& part)
{
    if (auto* bitmap = dynamic_cast<::Bitmap*>(&picture))
        bitmap->Blit(part, Point(0, 0));
    else if (auto* icon = dynamic_cast<Icon*>(&picture))
    {
        // The part may not reach past the icon into its neighbours on the source.
        Rect clipped = part;
        clipped.Intersect(Rect(icon->SizeRef()));
        if (icon->Source() && !clipped.IsEmpty())
            icon->Source()->Blit(clipped.OffsetBy(icon->Offset()), Point(0, 0));
    }
}
} // namespace

BitmapButton::BitmapButton(Frame* parent, i16 x, i16 y, Picture* picture, bool hasDisabled, bool hasMask)
    : Button(parent, x, y, 0, 0, btNormal)
{
    className = "BitmapButton";
    SetBitmap(picture, hasDisabled, hasMask);
}

BitmapButton::BitmapButton(Frame* parent, const Node& node) : Button(parent, node)
{
    className = "BitmapButton";
}

bool BitmapButton::IsTransparent() const
{
    return strip && strip->HasAlpha();
}

void BitmapButton::ReadAlign(const Node& node)
{
    SetPosition(Point(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0)));
    GraphicsManager* graphics = GraphicsManager::Current();
    SetBitmap(graphics ? graphics->FindPicture(node.GetText(2)) : nullptr, node.GetBoolean(3, false),
              node.GetBoolean(4, false));
}

i16 BitmapButton::FrameHeight() const
{
    return strip ? i16(strip->Height() / frameCount) : i16(0);
}

void BitmapButton::SetBitmap(Picture* newPicture, bool withDisabled, bool withMask)
{
    strip = newPicture;
    hasDisabled = withDisabled ? 1 : 0;
    hasMask = withMask ? 1 : 0;
    frameCount = u8(2 + hasDisabled + hasMask);
    // A strip of the same frame size leaves the size as it is, so the button repaints itself.
    SetSize(strip ? Size(strip->Width(), FrameHeight()) : Size(0, 0));
    Invalidate();
}

void BitmapButton::DrawLook()
{
    if (!strip)
        return;
    const i16 frameHeight = FrameHeight();
    i16 row = 0;
    if (!enabled && hasDisabled)
        row = i16(2 * frameHeight);
    else if (IsDown())
        row = frameHeight;
    BlitPart(*strip, Rect(0, row, strip->Width(), frameHeight));
}

bool BitmapButton::HitTest(const Point& point)
{
    Point local;
    if (!strip || !ToLocal(point, local) || !Rect(size).Contains(local))
        return false;
    if (!hasMask)
        return true;
    // The mask is the last frame: below up, down and, when there is one, disabled.
    local.y = i16(local.y + (2 + hasDisabled) * FrameHeight());
    const Color color = strip->GetColor(local);
    return color.Red() || color.Green() || color.Blue();
}
