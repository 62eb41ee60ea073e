#pragma once

// What a tool that watches the Application is told (formview's --log and --trace, the user
// interface's benchmark). It sits above the user interface, which calls it: the tool installs one
// ApplicationMonitor (see Hook); with none installed, and in the base, nobody is told anything.

#include "foundation/Hook.h"

class Action;
class Point;
class Rect;
class Region;

class ApplicationMonitor : public Hook<ApplicationMonitor>
{
public:
    // A queued call of the action is about to run.
    virtual void ActionRun(const Action& action);
    // An update copies the dirty areas to the screen: as they were marked, and as they are after
    // merging.
    virtual void DirtyMerged(const Region& marked, const Region& merged);
    // A form copies that part of its surface (in the form's frame) to the screen at `to`.
    virtual void ScreenCopied(const Rect& part, const Point& to);
    // The copy ScreenCopied announced is done (the benchmark times copies between the two).
    virtual void ScreenCopyDone();
};
