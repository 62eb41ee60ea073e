#include "media/canvas/ScreenCanvas.h"

#include "foundation/Verify.h"
#include "media/canvas/ScreenApplication.h"
#include "media/filters/Filter.h"

namespace
{
constexpr u32 KeyLeft = 37;
constexpr u32 KeyUp = 38;
constexpr u32 KeyRight = 39;
constexpr u32 KeyDown = 40;

// A turned copy reads the source by rows, but one source row runs across the frame buffer's rows,
// a pixel in each. Copying pixel by pixel in that order touches a new frame-buffer line with every
// pixel, which costs an order of magnitude more than the copy itself. Instead the source is taken
// in bands of rows: each column of a band becomes Band adjacent pixels of the frame buffer (32
// bytes, a cache line of the device's processor, one burst of its write buffer), and the band's
// source rows stay in the cache while the columns are walked.
constexpr i32 Band = 16;

// One band of `rows` source rows (at most Band); Step is the frame buffer's step from one source
// row to the next (the row step, 1 or -1), pixelStep its step along a source row.
template <i32 Step>
void CopyBand(const u16* source, i32 sourcePitch, u16* destination, i32 pixelStep, i32 width, i32 rows)
{
    for (i32 x = 0; x < width; ++x, destination += pixelStep)
    {
        const u16* from = source + x;
        u16* to = destination;
        for (i32 k = 0; k < rows; ++k, from += sourcePitch, to += Step)
            *to = *from;
    }
}

template <i32 Step>
void CopyTurned(const u16* source, i32 sourcePitch, u16* destination, i32 pixelStep, i32 width, i32 height)
{
    i32 y = 0;
    for (; y + Band <= height; y += Band, source += Band * sourcePitch, destination += Band * Step)
        CopyBand<Step>(source, sourcePitch, destination, pixelStep, width, Band);
    if (y < height)
        CopyBand<Step>(source, sourcePitch, destination, pixelStep, width, height - y);
}
} // namespace

// Nested: tests compare two screens side by side; the program makes one.
ScreenCanvas::ScreenCanvas() : CurrentInstance<ScreenCanvas>(CurrentWay::Nested) {}

ScreenCanvas::~ScreenCanvas() = default;

ScreenCanvas::Turn ScreenCanvas::Layout() const
{
    if (orientation == landscape)
        return Turn::Upright;
    return orientation == Landscape ? Turn::LandscapeOnPortrait : Turn::PortraitOnLandscape;
}

void ScreenCanvas::UpdateSteps()
{
    const i32 pitch = Pitch();
    switch (Layout())
    {
    case Turn::Upright:
        pixelStep = 1;
        rowStep = pitch;
        break;
    case Turn::LandscapeOnPortrait:
        pixelStep = -pitch;
        rowStep = 1;
        break;
    case Turn::PortraitOnLandscape:
        pixelStep = pitch;
        rowStep = -1;
        break;
    }
}

u16* ScreenCanvas::PixelAddress(i16 x, i16 y) const
{
    u16* pixels = FirstPixel();
    if (!pixels)
        return nullptr;
    const i32 pitch = Pitch();
    switch (Layout())
    {
    case Turn::Upright:
        break;
    case Turn::LandscapeOnPortrait:
        return pixels + ((i32(Width()) - 1 - x) * pitch + y);
    case Turn::PortraitOnLandscape:
        return pixels + (i32(x) * pitch + (i32(Height()) - 1 - y));
    }
    return pixels + (i32(y) * pitch + x);
}

bool ScreenCanvas::IsTurned() const
{
    return Layout() != Turn::Upright;
}

bool ScreenCanvas::MayStepRows() const
{
    // Nothing in the program draws onto a turned screen except through Blit.
    Verify(!IsTurned());
    return !IsTurned();
}

void ScreenCanvas::HLine(i16 x, i16 y, i16 length)
{
    if (MayStepRows())
        Canvas::HLine(x, y, length);
}

void ScreenCanvas::VLine(i16 x, i16 y, i16 length)
{
    if (MayStepRows())
        Canvas::VLine(x, y, length);
}

void ScreenCanvas::FillRect(const Rect& rect)
{
    if (MayStepRows())
        Canvas::FillRect(rect);
}

void ScreenCanvas::Scroll(const Rect& rect, const Point& to)
{
    if (MayStepRows())
        Canvas::Scroll(rect, to);
}

void ScreenCanvas::Blit(const Canvas& source, const Rect& rect, const Point& to)
{
    if (!IsTurned())
    {
        Canvas::Blit(source, rect, to);
        return;
    }
    if (&source == this || !HasPixels() || !source.HasPixels())
        return;
    Rect area;
    Point at;
    if (!ClipCopy(source, rect, to, area, at))
        return;
    u16* destinationRow = PixelAddress(at.x, at.y);
    const u16* sourceRow = source.PixelAddress(area.Left(), area.Top());
    const i32 width = area.Width();
    ::Filter* filter = Filter();
    if (!filter)
    {
        if (rowStep == 1)
            CopyTurned<1>(sourceRow, source.Pitch(), destinationRow, pixelStep, width, area.Height());
        else
            CopyTurned<-1>(sourceRow, source.Pitch(), destinationRow, pixelStep, width, area.Height());
        return;
    }
    // Filters see the pixels in the source's order.
    for (i32 y = 0; y < area.Height(); ++y)
    {
        u16* destination = destinationRow;
        for (i32 x = 0; x < width; ++x, destination += pixelStep)
            *destination = filter->TransformPixel(sourceRow[x]);
        sourceRow += source.Pitch();
        destinationRow += rowStep;
    }
}

bool ScreenCanvas::CanRotate() const
{
    return Width() != Height();
}

bool ScreenCanvas::IsLandscape() const
{
    return landscape != 0;
}

void ScreenCanvas::Suspend()
{
    suspended = 1;
}

void ScreenCanvas::Resume()
{
    suspended = 0;
}

Point ScreenCanvas::MapPoint(const Point& point) const
{
    switch (Layout())
    {
    case Turn::Upright:
        break;
    case Turn::LandscapeOnPortrait:
        return Point(i16(Width() - 1 - point.y), point.x);
    case Turn::PortraitOnLandscape:
        return Point(point.y, i16(Height() - 1 - point.x));
    }
    return point;
}

Rect ScreenCanvas::MapRect(const Rect& rect) const
{
    switch (Layout())
    {
    case Turn::Upright:
        break;
    case Turn::LandscapeOnPortrait:
        return Rect(i16(Width() - rect.Top() - rect.Height()), rect.Left(), rect.Height(), rect.Width());
    case Turn::PortraitOnLandscape:
        return Rect(rect.Top(), i16(Height() - rect.Left() - rect.Width()), rect.Height(), rect.Width());
    }
    return rect;
}

u32 ScreenCanvas::MapKey(u32 key) const
{
    if (orientation == Portrait)
        return key;
    switch (key)
    {
    case KeyLeft:
        return KeyUp;
    case KeyUp:
        return KeyRight;
    case KeyRight:
        return KeyDown;
    case KeyDown:
        return KeyLeft;
    default:
        return key;
    }
}

void ScreenCanvas::SetSize(const Size& size)
{
    SetLayout(orientation == landscape ? size.width : size.height, size);
    UpdateSteps();
    if (ScreenApplication* application = ScreenApplication::Current())
        application->ScreenChanged();
}

void ScreenCanvas::ResetSize() {}

void ScreenCanvas::SetOrientation(u32 value)
{
    const u32 wanted = value != Portrait ? Landscape : Portrait;
    if (wanted == orientation)
        return;
    if (wanted == Landscape && !CanRotate())
        return;
    orientation = wanted;
    UpdateSteps();
    ResetSize();
    if (ScreenApplication* application = ScreenApplication::Current())
    {
        application->InvalidateScreen();
        application->Update();
    }
}

void ScreenCanvas::SetLandscape(u32 value)
{
    landscape = value != 0 ? 1 : 0;
    UpdateSteps();
}
