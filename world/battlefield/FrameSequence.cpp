#include "world/battlefield/FrameSequence.h"

#include "foundation/text/String.h"
#include "world/rules/WorldResources.h"

#include <cstring>

FrameSequence::FrameSequence(const char* set, const char* family, const char* sequence, bool looping)
    : looping(looping ? 1 : 0)
{
    // Without resources installed no icon can be found, so no name need be made.
    if (!WorldResources::Current())
        return;
    // "Set.Family.Sequence" with room for up to three digits after it, made once: the numbered
    // names are written into it in place. A text holds at most 0xFFFF bytes with its NUL; a name
    // with no room left for a number has no numbered frames.
    if (!set || !*set || !family || !*family || !sequence || !*sequence)
        return;
    const size_t setLength = std::strlen(set);
    const size_t familyLength = std::strlen(family);
    const size_t sequenceLength = std::strlen(sequence);
    // The family's dotted name alone must fit a text, as it did when it was made as one.
    if (setLength + 1 + familyLength + 1 > 0xFFFF)
        return;
    const u32 length = u32(setLength + 1 + familyLength + 1 + sequenceLength);
    if (sequenceLength > 0xFFFF || length + 1 > 0xFFFF)
        return;
    const u32 capacity = length + 4 < 0xFFFFu ? length + 4 : 0xFFFFu;
    String name;
    if (!name.Resize(u16(capacity)))
        return;
    char* at = name.Data();
    std::memcpy(at, set, setLength);
    at += setLength;
    *at++ = '.';
    std::memcpy(at, family, familyLength);
    at += familyLength;
    *at++ = '.';
    std::memcpy(at, sequence, sequenceLength);
    name.Data()[length] = '\0';
    if (Icon* single = FindWorldIcon(name.CStr()))
    {
        if (frames.Append(single))
            count = 1;
        return;
    }
    char* digits = name.Data() + length;
    for (u32 number = 1; number <= MaxFrames; number++)
    {
        const u32 width = number >= 100 ? 3 : number >= 10 ? 2 : 1;
        if (length + width + 1 > capacity)
            break;
        char* end = digits + width;
        *end = '\0';
        for (u32 rest = number; end > digits; rest /= 10)
            *--end = char('0' + rest % 10);
        Icon* frame = FindWorldIcon(name.CStr());
        if (!frame || !frames.Append(frame))
            break;
    }
    count = static_cast<u8>(frames.Count());
}

FrameSequence::~FrameSequence() = default;

Icon* FrameSequence::Next(u8& frame) const
{
    if (count == 0)
        return nullptr;
    u32 next = static_cast<u32>(frame) + 1;
    if (next >= count)
        next = looping ? 0 : count - 1u;
    frame = static_cast<u8>(next);
    return GetFrame(frame);
}

Icon* FrameSequence::GetFrame(u8 index) const
{
    return index < count ? static_cast<Icon*>(frames.At(index)) : nullptr;
}
