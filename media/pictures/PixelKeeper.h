#pragma once

// Keeps the pixels of pictures once read, for the programs that read the same archives' pictures
// over and over (a fuzz target plays thousands of games, each of which reads its pictures again
// after the screens empty the resource cache). The program installs none: every load of a bitmap
// then reads and scales its file as before.
//
// A bitmap that loads its pixels reads its file's header first, then asks the keeper to Restore
// them: the keeper answers from a copy it took of an earlier read of the same file with the same
// reader, header and scale (Bitmap::AdoptPixels), or returns false, and the bitmap reads the pixels
// from the file and hands the result to Keep. A restored bitmap holds a block of its own, made and
// counted as a read would make it, so the heap and the resource cache see the same figures either
// way; only the reading and the scaling are saved. What the keeper holds is its own memory, not the
// framework heap's. A keeper must only keep what the same file gives again: it serves one set of
// archives that does not change while it is installed.

#include "foundation/Hook.h"

class Bitmap;

class PixelKeeper : public Hook<PixelKeeper>
{
public:
    // Gives the bitmap (its header read and its size scaled) the pixels of an earlier read; false
    // when none is kept, or when the bitmap could not take them (it then has no pixels).
    virtual bool Restore(Bitmap& bitmap);
    // Told of the pixels a bitmap has just read and scaled.
    virtual void Keep(const Bitmap& bitmap);
};
