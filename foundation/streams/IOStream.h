#pragma once

// A stream that reads and writes through one shared position and size.

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"

class IOStream : public InStream, public OutStream
{
};
