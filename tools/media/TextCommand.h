#pragma once

// media text DOC FONT TEXT OUT [--width W] [--align left|right|center] [--color R,G,B] [--scale N/D]
//     [--measure]
//
// Reads each top-level record of the document DOC as a picture set over DOC's folder (as the game
// reads its "GraphicsSet" records; a "Graphics" record gives a set of each child), takes the font named by
// FONT ("Set.Font", or "Font" from the first set that has it), shrunk to the display scale (100/100 unless
// given), and draws TEXT with it as the game does: in-text codes, blanks, line feeds, and wrapping at the
// width when one is given. Lines are aligned within the width (or the widest line) in the colour (white
// unless given). OUT receives an RGBA PNG of the text's size (the width's, when given): each pixel's colour
// and coverage, found by drawing on black and on white. --measure prints "WIDTH HEIGHT" of the laid-out text
// instead, and OUT may then be left out.
//
// Every failure prints one line on stderr and gives a non-zero exit code.

class TextCommand
{
public:
    static int Run(int argc, char** argv);
};
