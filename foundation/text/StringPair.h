#pragma once

// A name and its value, the element of StringMap and of the string entries of MemorySettings.

#include "foundation/text/String.h"

struct StringPair
{
    String name;
    String value;
};
