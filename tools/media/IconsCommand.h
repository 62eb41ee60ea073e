#pragma once

// media icons DOC SET.FAMILY [--scale N/D] [--icon-scale N/D]
//
// Reads each top-level record of DOC as a picture set over DOC's folder (a "Graphics" record gives a
// set of each child), finds the icon family
// ("Set.Family", or "Family" from the first set that has it) with the display scale and the picture
// scale given (100/100 each unless given), and prints "NAME X Y W H" for each of its icons in order:
// its rectangle of the bitmap as loaded.
//
// Every failure prints one line on stderr and gives a non-zero exit code.

class IconsCommand
{
public:
    static int Run(int argc, char** argv);
};
