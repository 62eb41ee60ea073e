#pragma once

// What the form viewer prints with --trace as the Application runs, each line starting with the
// time on the viewer's clock ("120 ms: "): each update's dirty rectangles as marked and after
// merging, and every copy onto the screen. (The actions run go to the run's log, RunLog.)

#include "foundation/Types.h"
#include "ui/app/ApplicationMonitor.h"

#include <functional>
#include <string>

class ViewerMonitor : public ApplicationMonitor
{
public:
    // Installs itself; `clock` tells the time, `print` takes each line.
    ViewerMonitor(bool trace, std::function<u32()> clock, std::function<void(const std::string&)> print);

    void DirtyMerged(const Region& marked, const Region& merged) override;
    void ScreenCopied(const Rect& part, const Point& to) override;

private:
    void Print(const std::string& text) const;

    bool trace;
    std::function<u32()> clock;
    std::function<void(const std::string&)> print;
};
