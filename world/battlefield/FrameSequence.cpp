#include "world/battlefield/FrameSequence.h"

#include "foundation/text/String.h"
#include "world/rules/WorldResources.h"

FrameSequence::FrameSequence(const String& family, const char* sequence, bool looping)
    : looping(looping ? 1 : 0)
{
    String name = DottedName(family.CStr(), sequence);
    if (name.IsEmpty())
        return;
    if (Icon* single = FindWorldIcon(name.CStr()))
    {
        if (frames.Append(single))
            count = 1;
        return;
    }
    String numbered;
    for (i32 number = 1; number <= MaxFrames; number++)
    {
        numbered.Assign(name);
        String digits;
        (void)digits.FromInt(number);
        numbered.Append(digits.CStr());
        Icon* frame = FindWorldIcon(numbered.CStr());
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
