#include "tools/formview/ViewerMonitor.h"

#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "ui/region/Region.h"

#include <utility>

namespace
{
std::string Text(const Rect& rect)
{
    return std::to_string(rect.Left()) + ", " + std::to_string(rect.Top()) + ", " +
           std::to_string(rect.Width()) + " x " + std::to_string(rect.Height());
}

std::string Text(const Region& region)
{
    std::string text;
    for (u16 i = 0; i < region.Count(); ++i)
        text += (i ? "; " : "") + Text(*region.Get(i));
    return text;
}
} // namespace

ViewerMonitor::ViewerMonitor(bool trace, std::function<u32()> clock,
                             std::function<void(const std::string&)> print)
    : trace(trace), clock(std::move(clock)), print(std::move(print))
{
    ApplicationMonitor::Install(this);
}

void ViewerMonitor::DirtyMerged(const Region& marked, const Region& merged)
{
    if (!trace)
        return;
    Print(std::string("dirty ").append(Text(marked)));
    Print(std::string("merged ").append(Text(merged)));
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
}

void ViewerMonitor::Print(const std::string& text) const
{
    print(std::to_string(clock()) + " ms: " + text);
}
