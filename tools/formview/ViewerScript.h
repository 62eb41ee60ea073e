#pragma once

// The input script of the form viewer and of the golden pictures: one step a line, on a virtual
// clock that starts at 0 and moves only by "wait".
//
//   down X Y     the stylus presses at the screen point      move X Y   it moves there
//   up X Y       it lifts there                              wait MS    ticks of 10 ms for that long
//   key CODE     a key goes down (a virtual-key code)        keyup CODE it comes up
//   char C       a character: one printable character, or its decimal code
//   png FILE     the screen as it is at that moment, written as a PNG file
//
// Blank lines and lines starting with "#" are skipped. Anything else is refused with its line.

#include "foundation/Types.h"

#include <string>
#include <vector>

struct ScriptStep
{
    enum Kind
    {
        Down,
        Move,
        Up,
        Wait,
        Key,
        KeyUp,
        Char,
        Png,
    };
    Kind kind = Wait;
    i32 x = 0;
    i32 y = 0;
    std::string file;
    int line = 0;
};

class ViewerScript
{
public:
    // False with the line and what is wrong in `error`.
    bool Parse(const std::string& text, std::string& error);

    std::vector<ScriptStep> steps;
};
