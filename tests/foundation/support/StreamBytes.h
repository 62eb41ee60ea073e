#pragma once

// The bytes a memory stream holds, for tests that compare stored forms and images.

#include "foundation/streams/MemoryStream.h"
#include "tests/foundation/support/StoredBytes.h"

inline Bytes Contents(const MemoryStream& stream)
{
    return Bytes(stream.Data(), stream.Data() + stream.Size());
}
