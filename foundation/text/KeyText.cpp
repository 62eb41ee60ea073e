#include "foundation/text/KeyText.h"

#include "foundation/streams/InStream.h"

#include <cstring>

KeyText::KeyText(InStream& stream)
{
    bool failedBefore = stream.ReadFailed();
    stream.ClearReadFailed();
    u16 stored = stream.ReadU16();
    if (stream.ReadFailed() || stored == 0)
    {
        if (failedBefore)
            stream.MarkReadFailed();
        return;
    }
    // A long text goes to the String; one the heap cannot hold is skipped, as String::Read does.
    char* buffer = shortText;
    if (stored > ShortCapacity)
    {
        if (!longText.Resize(stored))
        {
            stream.Skip(stored);
            buffer = nullptr;
        }
        else
            buffer = longText.Data();
    }
    if (buffer && stream.ReadExact(buffer, stored))
    {
        if (!std::memchr(buffer, 0, stored))
            buffer[stored - 1] = 0;
        text = buffer;
    }
    if (failedBefore)
        stream.MarkReadFailed();
}
