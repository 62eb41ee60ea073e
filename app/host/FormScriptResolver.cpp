#include "app/host/FormScriptResolver.h"

#include "app/dialogs/EntityPopup.h"
#include "app/host/FitCheck.h"

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "media/canvas/ScreenCanvas.h"
#include "ui/app/Application.h"
#include "ui/components/Component.h"
#include "ui/forms/Form.h"

namespace
{
// Whether the component can be seen on the screen now: its form open, it and its ancestors
// visible and some of it on the screen; the visible part in `area`.
bool Shown(const Component& component, Rect& area)
{
    const Form* form = component.GetForm();
    area = component.ScreenRect();
    if (ScreenCanvas* screen = ScreenCanvas::Current())
        area.Intersect(Rect(screen->Width(), screen->Height()));
    return form && form->IsOpen() && form->IsVisible() && component.IsVisible(true) && !area.IsEmpty();
}

// The shown modal form stacked above the form that takes a press at the point instead: one that
// lies over the point, or a modal dialog anywhere, which takes every press outside itself too (a
// popup closes and lets the press through, and so does the entity popup); null when none does.
const Form* ModalOver(const Application& application, const Form& form, const Point& point)
{
    const PointerArray<Form>& forms = application.Forms();
    const i32 at = forms.IndexOf(&form);
    for (i32 i = i32(forms.Count()) - 1; i > at; --i)
    {
        const Form* above = forms.At(u16(i));
        if (!above->IsModal() || !above->IsOpen() || !above->IsVisible())
            continue;
        const bool passes = above->Layer() == FormLayer::Popup || dynamic_cast<const EntityPopup*>(above);
        if (above->ScreenRect().Contains(point) || !passes)
            return above;
    }
    return nullptr;
}
} // namespace

Component* FormScriptResolver::Find(const std::string& target, bool& shown, Rect& area)
{
    shown = false;
    Application* application = Application::Current();
    if (!application)
        return nullptr;
    // Forms of one name may be several (each game screen has its own game menu): the path names
    // the one that is shown, and the first found only when none is.
    const std::size_t dot = target.find('.');
    const std::string formName = target.substr(0, dot);
    const std::string inside = dot == std::string::npos ? std::string() : target.substr(dot + 1);
    Component* component = nullptr;
    const PointerArray<Form>& forms = application->Forms();
    for (i32 i = i32(forms.Count()) - 1; i >= 0 && !shown; --i)
    {
        Form* form = forms.At(u16(i));
        if (!form->Name() || formName != form->Name())
            continue;
        Component* found = dot == std::string::npos ? form : form->FindPath(inside.c_str(), inside.size());
        if (!found)
            continue;
        Rect visible;
        shown = Shown(*found, visible);
        if (shown || !component)
        {
            component = found;
            area = visible;
        }
    }
    return component;
}

bool FormScriptResolver::Locate(const std::string& target, int& x, int& y, std::string& why)
{
    bool shown = false;
    Rect area;
    const Component* component = Find(target, shown, area);
    if (!component)
    {
        why = "no component " + target + " is there";
        return false;
    }
    if (!shown)
    {
        why = target + " is hidden";
        return false;
    }
    x = area.Left() + area.Width() / 2;
    y = area.Top() + area.Height() / 2;
    return true;
}

bool FormScriptResolver::Pressable(const std::string& target, std::string& why)
{
    bool shown = false;
    Rect area;
    const Component* component = Find(target, shown, area);
    if (!component || !shown)
        return true;
    // A press there would be refused or swallowed: the script would not do what it says.
    if (!component->IsEnabled(true))
    {
        why = target + " is disabled";
        return false;
    }
    const Point middle(i16(area.Left() + area.Width() / 2), i16(area.Top() + area.Height() / 2));
    if (const Form* modal = ModalOver(*Application::Current(), *component->GetForm(), middle))
    {
        why = target + " is covered by " + (modal->Name() ? modal->Name() : "a modal form");
        return false;
    }
    return true;
}

bool FormScriptResolver::IsActive(const std::string& name)
{
    Application* application = Application::Current();
    const Form* form = application ? application->ActiveForm() : nullptr;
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
    const int determinant = ux * vy - vx * uy;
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
    pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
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
    for (const FitCheck::Failure& failure : FitCheck::CheckShown())
        failures.push_back(failure.Line());
}
