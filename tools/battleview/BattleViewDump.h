#pragma once

// The battle viewer's --dump: the battle view's layout as one JSON object on one line.
//
//   {"screen":[W,H],"rotation":R,"wallsLowered":B,"shades":B,
//    "picture":[W,H],"margins":[LEFT,TOP,RIGHT,BOTTOM],"scroll":[X,Y],"visible":[W,H],
//    "cells":[{"view":[VX,VY],"field":[X,Y],"rect":[X,Y,W,H],"shade":B},...],
//    "rows":[[[X,Y,W,H],...],...],
//    "units":[{"side":"invader"|"defender","type":ID,"soldiers":N,"cell":[X,Y],"at":[X,Y],
//              "frame":F,"placed":B},...]}
//
// Cells go by view row, then view column; "rect" is the cell's rectangle on the picture (its
// ground and what rises over it), "shade" whether its top face is darkened when shades are shown.
// "rows" holds each view row's region, the rectangles in which its moving things are painted.
// "scroll" is the picture point at the view's top-left corner. Units are the battle's, in its
// order; "at" is the unit's point on the picture.

#include <string>

class BattleView;

class BattleViewDump
{
public:
    static std::string Json(const BattleView& view);
};
