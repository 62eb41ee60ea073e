/*
 * Implements the viewer's ApplicationMonitor. On each merged dirty region it blanks the screen
 * wherever no visible form lies. With tracing on it prints the dirty regions and each screen copy,
 * stamped with the clock. Every callback is then passed on to the optional second watcher, after
 * this monitor's own work.
 */
#include "tools/formview/ViewerMonitor.h"

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "media/canvas/ScreenCanvas.h"
#include "ui/app/Application.h"
#include "ui/forms/Form.h"
#include "ui/region/Region.h"

#include <utility>

namespace
{
// Written as "left, top, width x height".
std::string Text(const Rect& rect)
{
    return std::to_string(rect.Left()) + ", " + std::to_string(rect.Top()) + ", " +
           std::to_string(rect.Width()) + " x " + std::to_string(rect.Height());
}

// Rectangles are joined by "; "; an empty region gives an empty string.
std::string Text(const Region& region)
{
    std::string text;
    for (u16 i = 0; i < region.Count(); ++i)
        text += (i ? "; " : "") + Text(*region.Get(i));
    return text;
}
} // namespace

ViewerMonitor::ViewerMonitor(std::function<u32()> clock) : clock(std::move(clock))
{
    ApplicationMonitor::Install(this);
}

void ViewerMonitor::Trace(std::function<void(const std::string&)> lines)
{
    print = std::move(lines);
    // Passing an empty function turns tracing off again.
    trace = print != nullptr;
}

void ViewerMonitor::ActionRun(const Action& action)
{
    if (watcher)
        watcher->ActionRun(action);
}

void ViewerMonitor::DirtyMerged(const Region& marked, const Region& merged)
{
    // The screen is cleared first, so the trace and the watcher see the update after the clearing.
    ClearUncovered(merged);
    if (trace)
    {
        Print(std::string("dirty ").append(Text(marked)));
        Print(std::string("merged ").append(Text(merged)));
    }
    if (watcher)
        watcher->DirtyMerged(marked, merged);
}

void ViewerMonitor::ScreenCopyDone()
{
    if (watcher)
        watcher->ScreenCopyDone();
}

void ViewerMonitor::ScreenCopied(const Rect& part, const Point& to)
{
    if (trace)
        Print(std::string("copy ")
                  .append(Text(part))
                  .append(" to ")
                  .append(std::to_string(to.x))
                  .append(", ")
                  .append(std::to_string(to.y)));
    if (watcher)
        watcher->ScreenCopied(part, to);
}

void ViewerMonitor::ClearUncovered(const Region& merged) const
{
    Application* application = Application::Current();
    ScreenCanvas* screen = ScreenCanvas::Current();
    if (!application || !screen)
        return;
    // What is left of the merged region once every visible form's rectangle is taken out.
    Region bare(merged);
    for (const Form* form : application->Forms())
        if (form->IsVisible())
            bare.Subtract(Rect(form->TopLeft(), form->GetSize()));
    const Rect bounds(screen->SizeRef());
    for (u16 i = 0; i < bare.Count(); ++i)
    {
        Rect part(*bare.Get(i));
        // Clipped to the screen, so the loops stay inside it; a null pixel address is skipped.
        part.Intersect(bounds);
        // Pixel by pixel through the screen's address rule, which follows a turned screen.
        for (i16 y = part.Top(); y <= part.Bottom(); ++y)
            for (i16 x = part.Left(); x <= part.Right(); ++x)
                if (u16* pixel = screen->PixelAddress(x, y))
                    *pixel = 0;
    }
}

void ViewerMonitor::Print(const std::string& text) const
{
    // Prefixes the clock's time, for example "120 ms: merged ...".
    print(std::to_string(clock()) + " ms: " + text);
}
