#pragma once

// Enumerations that data names by keyword (Node::GetAlignment, Node::GetTextAlignment). The
// keywords are the enumerators' names, compared exactly.

#include "foundation/Types.h"

enum Alignment : u8
{
    alNone = 0,
    alFrame = 1,
    alClient = 2,
    alCenter = 3,
    alTop = 4,
    alBottom = 5,
    alLeft = 6,
    alRight = 7,
};

enum TextAlignment : u8
{
    taLeft = 0,
    taRight = 1,
    taCenter = 2,
};
