#pragma once

// The form viewer's watch over the Application's updates. It clears to black the parts of each
// update that no visible form covers: the game always shows a full-screen form below the others,
// the viewer need not, and without the clearing a dialog closed over the bare screen would stay in
// its pixels.
//
// With tracing on it prints, each line starting with the time on the viewer's clock ("120 ms: "),
// each update's dirty rectangles as marked and after merging, and every copy onto the screen.
// (The actions run go to the run's log, RunLog.) Another watcher (a benchmark's) is told everything
// this one is, after it.

#include "foundation/Types.h"
#include "ui/app/ApplicationMonitor.h"

#include <functional>
#include <string>

class ViewerMonitor : public ApplicationMonitor
{
public:
    // Installs itself; `clock` tells the time.
    explicit ViewerMonitor(std::function<u32()> clock);

    // Prints the trace from now on, each line to `print`.
    void Trace(std::function<void(const std::string&)> print);

    // Tells the watcher (not installed; null for none) everything from now on.
    void Watch(ApplicationMonitor* other) { watcher = other; }

    void ActionRun(const Action& action) override;
    void DirtyMerged(const Region& marked, const Region& merged) override;
    void ScreenCopied(const Rect& part, const Point& to) override;
    void ScreenCopyDone() override;

private:
    void ClearUncovered(const Region& merged) const;
    void Print(const std::string& text) const;

    bool trace = false;
    std::function<u32()> clock;
    std::function<void(const std::string&)> print;
    ApplicationMonitor* watcher = nullptr;
};
