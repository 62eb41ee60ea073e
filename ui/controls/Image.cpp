/*
 * Draws a picture centred in the control, optionally inside a frame and through its own filter,
 * and greyed when disabled. FitPicture resizes only the dimensions flagged as automatic by the
 * constructor or ReadAlign. It takes them from GetSize, which is the picture's size plus the frame
 * on each side. A press is handled by the hinted control's PressAndFire.
 */
#include "ui/controls/Image.h"

#include "foundation/datatree/Node.h"
#include "foundation/geometry/Margins.h"
#include "media/canvas/Canvas.h"
#include "media/filters/CompositeFilter.h"
#include "media/filters/GrayFilter.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Picture.h"
#include "ui/components/ComponentWatch.h"
#include "ui/looks/Look.h"

Image::Image(Frame* parent, i16 x, i16 y, ::Picture* picture) : Image(parent, x, y, 0, 0, picture) {}

Image::Image(Frame* parent, i16 x, i16 y, i16 width, i16 height, ::Picture* picture)
    : HintedControl(parent, x, y, width, height), picture(picture)
{
    className = "Image";
    // A width or height of 0 follows the picture. For example, width 0 and height 40 with a 32 x
    // 24 picture and no frame gives 32 x 40.
    autoWidth = width == 0 ? 1 : 0;
    autoHeight = height == 0 ? 1 : 0;
    FitPicture();
}

Image::Image(Frame* parent, const Node& node) : HintedControl(parent, node)
{
    if (const Node* property = node.FindProperty("FrameWidth"))
        frameWidth = property->GetScaledInteger(0, 0);
}

Size Image::GetSize() const
{
    if (!picture)
        return Size(0, 0);
    return Size(i16(picture->Width() + 2 * frameWidth), i16(picture->Height() + 2 * frameWidth));
}

bool Image::IsTransparent() const
{
    return picture && picture->HasAlpha();
}

void Image::ReadAlign(const Node& node)
{
    const u8 count = node.ValueCount();
    // The picture name's index in the header: 0 when fewer than two values are given, so a
    // one-value header names only the picture.
    u8 pictureIndex = 0;
    if (count >= 4)
    {
        SetBoundsRect(Rect(node));
        pictureIndex = 4;
    }
    else if (count >= 2)
    {
        SetPosition(Point(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0)));
        pictureIndex = 2;
    }
    GraphicsManager* graphics = GraphicsManager::Current();
    picture = graphics ? graphics->FindGraphic(node.GetText(pictureIndex)) : nullptr;
    // The flags are decided from the size as it stands once the header is applied, so a dimension
    // still at 0 follows the picture.
    autoWidth = size.width == 0 ? 1 : 0;
    autoHeight = size.height == 0 ? 1 : 0;
    FitPicture();
}

void Image::FitPicture()
{
    if (!autoWidth && !autoHeight)
        return;
    const Size fitted = GetSize();
    SetSize(Size(autoWidth ? fitted.width : size.width, autoHeight ? fitted.height : size.height));
}

void Image::SetPicture(::Picture* newPicture)
{
    picture = newPicture;
    // The watch tells whether the image still exists after FitPicture's resize; Invalidate runs
    // only then.
    ComponentWatch self(this);
    FitPicture();
    if (self)
        Invalidate();
}

void Image::SetFilter(::Filter* newFilter)
{
    filter = newFilter;
    Invalidate();
}

void Image::DrawLook()
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    if (look)
        look->Apply(*this);
    if (filter)
        canvas->SetFilter(filter);
    if (!enabled)
    {
        const GraphicsManager::DefaultFilters& shared = GraphicsManager::Defaults();
        // When a filter is already set on the canvas, by the look or by this image, the shared
        // composite chains it with the grey filter. Otherwise the grey filter alone replaces it.
        if (canvas->Filter() && shared.composite)
        {
            shared.composite->SetFilters(canvas->Filter(), shared.gray);
            canvas->SetFilter(shared.composite);
        }
        else
            canvas->SetFilter(shared.gray);
    }
    const Rect whole(size);
    if (frameWidth > 0)
    {
        Rect framed = whole;
        if (picture)
        {
            // Where DrawCenteredIn puts the picture, grown by the frame.
            framed = Rect(i16((size.width - picture->Width()) / 2),
                          i16((size.height - picture->Height()) / 2), picture->Width(), picture->Height())
                         .Inflated(frameWidth);
        }
        canvas->FrameRectMargins(framed, Margins(frameWidth));
    }
    if (picture)
        picture->DrawCenteredIn(size);
    // Reset so that later drawing on the same canvas is not filtered by this image.
    canvas->SetFilter(nullptr);
}

bool Image::StylusDown(StylusEvent& event)
{
    return PressAndFire(event);
}
