#pragma once

// The form viewer, for authors and reviewers of form records:
//
//   formview FILE... --form NAME [--screen WxH] [--orientation 1] [--archives DIR]...
//            [--headless] [--script SCRIPT] [--log] [--layout] [--trace]
//   formview check FILE... [--screen WxH] [--orientation 1] [--archives DIR]...
//
// The documents join the program's data, read from the archives of DIR (by default the folder the
// build packs the program's archives into, Wide.wad among them, whose records apply on a screen
// whose shorter side is 480 or more, as in the program). The form of the record NAME is shown on a screen of
// WxH (240x320 by default), turned to landscape with --orientation 1, in a window on the desktop
// (the left mouse button is the stylus) until the window is closed. With --headless it runs on the
// platform's headless backend instead and needs a script (see ViewerScript.h), played on the
// virtual clock; a script given without --headless plays in the window in real time, and the
// viewer ends with it. --log prints each step and each action run with its time, --layout every
// component's path and screen rectangle at the end, --trace each update's dirty rectangles before
// and after merging and every copy onto the screen. `check` builds every form record of the
// documents and prints what would come to nothing, as "FILE: RECORD/PATH: message", ending with 1
// when it printed anything; it opens no window.
//
// Failures (among them no display to open a window on) are one line on stderr,
// "formview: <message>", and the exit code 1.

class FormviewTool
{
public:
    static int Run(int argc, char** argv);
};
