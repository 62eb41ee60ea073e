#pragma once

// What the form viewer prints as the Application runs, each line starting with the time on the
// viewer's clock ("120 ms: "): with --log every action run ("action Buttons.Close": the path of the
// component whose operation it is, then its name); with --trace each update's dirty rectangles as
// marked and after merging, and every copy onto the screen.

#include "foundation/Types.h"
#include "ui/app/ApplicationMonitor.h"

#include <functional>
#include <string>

class ViewerMonitor : public ApplicationMonitor
{
public:
    // Installs itself; `clock` tells the time, `print` takes each line.
    ViewerMonitor(bool log, bool trace, std::function<u32()> clock,
                  std::function<void(const std::string&)> print);

    void ActionRun(const Action& action) override;
    void DirtyMerged(const Region& marked, const Region& merged) override;
    void ScreenCopied(const Rect& part, const Point& to) override;

private:
    void Print(const std::string& text) const;

    bool log;
    bool trace;
    std::function<u32()> clock;
    std::function<void(const std::string&)> print;
};
