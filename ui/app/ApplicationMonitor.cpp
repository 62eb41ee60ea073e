/*
 * Empty defaults: a monitor overrides only the notifications it wants, and the rest do nothing.
 */
#include "ui/app/ApplicationMonitor.h"

void ApplicationMonitor::ActionRun(const Action&) {}

void ApplicationMonitor::DirtyMerged(const Region&, const Region&) {}

void ApplicationMonitor::ScreenCopied(const Rect&, const Point&) {}

void ApplicationMonitor::ScreenCopyDone() {}
