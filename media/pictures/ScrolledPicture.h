#pragma once

// Covering an area with any picture, a bitmap or an icon, repeated endlessly: the picture is drawn
// whole as often as it takes under the current canvas's clip, narrowed to the area for the time.
// (Bitmaps alone may be cut into pieces instead: TiledDrawing.)

class Picture;
class Point;
class Rect;

// Covers the destination (in the canvas's origin coordinates) with the picture shifted so that the
// picture's point at the offset (taken modulo its size) lies at the destination's top-left corner.
// Nothing for an empty destination or picture, nor outside the clip; the clip is as it was after.
void DrawScrolledPicture(Picture& picture, const Rect& destination, const Point& offset);
