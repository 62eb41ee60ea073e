#pragma once

// media picture IN [OUT] [--info] [--scale N/D] [--alpha-entries N] [--over R,G,B [--opacity N]]
//
// Reads the picture file IN as the game does: the reader by the extension (".bmp", ".png",
// ".tga"; ".bmp" files take --alpha-entries, the number of transparent palette entries from
// index 0, as a picture's node gives it), the header, then the pixels, shrunk to the scale (the
// display ratio, 100/100 unless given). OUT (".png" or ".ppm") receives every pixel's colour and
// alpha as the game reads them, RGBA in a PNG file and without alpha in a PPM file; with --over
// it receives instead a canvas of that colour after the picture was drawn onto it at the opacity
// (255 unless given). --info prints "WIDTH HEIGHT FORMAT PALETTE ALPHAENTRIES" of the picture as
// loaded; OUT may then be left out.
//
// Every failure prints one line on stderr and gives a non-zero exit code; OUT is written under a
// temporary name and renamed when complete.

class PictureCommand
{
public:
    static int Run(int argc, char** argv);
};
