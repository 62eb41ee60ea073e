/*
 * Answers an input script through the running Application and the current ScreenCanvas, looking
 * both up afresh on each call; when one is missing a call returns false or changes nothing. Locate
 * turns a component path into the centre of its rectangle clipped to the canvas. ToWindow maps a
 * canvas point back to the window, and Capture copies the canvas pixels row by row while the
 * canvas is locked.
 */
#include "app/FormScriptResolver.h"

#include "app/FitCheck.h"

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "media/canvas/ScreenCanvas.h"
#include "ui/app/Application.h"
#include "ui/components/Component.h"
#include "ui/forms/Form.h"

bool FormScriptResolver::Locate(const std::string& target, int& x, int& y, std::string& why)
{
    Application* application = Application::Current();
    Component* component = application ? application->FindByPath(target.c_str(), target.size()) : nullptr;
    if (!component)
    {
        why = "no component " + target + " is there";
        return false;
    }
    const Form* form = component->GetForm();
    Rect area = component->ScreenRect();
    if (ScreenCanvas* screen = ScreenCanvas::Current())
        area.Intersect(Rect(screen->Width(), screen->Height()));
    if (!form || !form->IsOpen() || !form->IsVisible() || !component->IsVisible(true) || area.IsEmpty())
    {
        why = target + " is hidden";
        return false;
    }
    // Example: left 10 and width 31 give x = 10 + 15 = 25, because integer division rounds the
    // centre down.
    x = area.Left() + area.Width() / 2;
    y = area.Top() + area.Height() / 2;
    return true;
}

bool FormScriptResolver::IsActive(const std::string& name)
{
    Application* application = Application::Current();
    const Form* form = application ? application->ActiveForm() : nullptr;
    // A form without a name never matches.
    return form && form->IsOpen() && form->Name() && name == form->Name();
}

bool FormScriptResolver::ScreenSize(int& width, int& height)
{
    ScreenCanvas* screen = ScreenCanvas::Current();
    if (!screen || screen->Width() <= 0 || screen->Height() <= 0)
        return false;
    width = screen->Width();
    height = screen->Height();
    return true;
}

void FormScriptResolver::ToWindow(int& x, int& y)
{
    ScreenCanvas* screen = ScreenCanvas::Current();
    if (!screen)
        return;
    // The canvas maps window points onto its own by a quarter turn, perhaps after halving: an
    // affine map whose columns show in the images of two steps of two pixels. Its inverse gives
    // the window point (a halved point doubled).
    const Point origin = screen->MapPoint(Point(0, 0));
    const Point across = screen->MapPoint(Point(2, 0));
    const Point down = screen->MapPoint(Point(0, 2));
    const int ux = across.x - origin.x;
    const int uy = across.y - origin.y;
    const int vx = down.x - origin.x;
    const int vy = down.y - origin.y;
    // Example: an identity map at full size gives u = (2,0) and v = (0,2), so the determinant is 4
    // and x = 2·(2·dx)/4 = dx. A halved display gives u = (1,0) and v = (0,1), so the determinant
    // is 1 and x = 2·dx, which doubles the point.
    const int determinant = ux * vy - vx * uy;
    // A degenerate map has no inverse, so the point stays as the script gave it.
    if (determinant == 0)
        return;
    const int dx = x - origin.x;
    const int dy = y - origin.y;
    x = 2 * (vy * dx - vx * dy) / determinant;
    y = 2 * (ux * dy - uy * dx) / determinant;
}

bool FormScriptResolver::Capture(std::vector<std::uint16_t>& pixels, int& width, int& height)
{
    ScreenCanvas* screen = ScreenCanvas::Current();
    if (!screen || screen->Width() <= 0 || screen->Height() <= 0)
        return false;
    width = screen->Width();
    height = screen->Height();
    // The buffer is sized and zeroed before any read, so it holds width × height values even when
    // no pixels are copied.
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    // The lock brackets every PixelAddress read, and the unlock below is always reached because
    // nothing in between returns early.
    screen->Lock();
    // Black where the display gives no frame buffer.
    if (screen->HasPixels())
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(column)] =
                    *screen->PixelAddress(static_cast<i16>(column), static_cast<i16>(row));
    screen->Unlock();
    return true;
}

void FormScriptResolver::CheckFit(std::vector<std::string>& failures)
{
    // Each failure is appended in FitCheck's order; the vector is not cleared first.
    for (const FitCheck::Failure& failure : FitCheck::CheckShown())
        failures.push_back(failure.Line());
}
