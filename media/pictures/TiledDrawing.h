#pragma once

// Covering an area of any size with a small picture: tiling a rectangle of it, tiling the whole
// picture, tiling with a scroll offset (the map's moving backgrounds), and the nine-part frame with
// which controls draw borders and backgrounds that stretch without distortion. Every piece is drawn
// as a Bitmap::Blit onto the current canvas would draw it, so its origin, clip, opacity and filter
// apply throughout; an opaque piece tiled many times without filter or opacity is decoded once and
// its copies are copied rows (a dialog's background is hundreds of such copies).

#include "foundation/Types.h"

class Bitmap;
class Margins;
class Point;
class Rect;

// Covers the destination with copies of the source rectangle, row by row, left to right, each
// starting at the source's top-left corner; pieces at the right and bottom edges are cut.
void DrawTiled(Bitmap& picture, const Rect& source, const Rect& destination);
// DrawTiled of the whole picture.
void DrawTiledAt(Bitmap& picture, const Rect& destination);
// Covers the destination with the picture repeated endlessly, shifted so that the picture's point
// at the offset (taken modulo its size) lies at the destination's top-left corner.
void DrawScrolled(Bitmap& picture, const Rect& destination, const Point& offset);
// The picture stretched over the destination as a nine-part frame: the corners of the margins'
// sizes as they are, the edges and the centre tiled.
void DrawFrame(Bitmap& picture, const Rect& destination, const Margins& margins);
