#pragma once

// One action of a unit seen from one direction: the frames cut from an icon family of an
// animation's picture set. A sequence named "Stand" is either the one icon of exactly that name,
// or the icons "Stand1", "Stand2", ... taken in order up to the first number that is missing; the
// single icon wins when both exist. Icons are found through the installed world resources by their
// dotted names ("Lowland.KnightNorth.Stand1") and belong to the graphics layer; headless a
// sequence has no frames.
//
// A unit keeps its own frame index and passes it to Next once per battle tick: a looping sequence
// starts over after its last frame, a non-looping one (the fall) stays on its last frame.

#include "foundation/Types.h"
#include "foundation/containers/PointerList.h"

class Icon;

class FrameSequence
{
public:
    // At most this many frames are collected.
    static constexpr u8 MaxFrames = 255;

    // The icon family `family` of the picture set `set` ("Set.Family"); either missing or empty
    // gives no frames.
    FrameSequence(const char* set, const char* family, const char* sequence, bool looping);
    virtual ~FrameSequence();

    FrameSequence(const FrameSequence&) = delete;
    FrameSequence& operator=(const FrameSequence&) = delete;

    // Advances the frame index and gives the frame it now names. Without frames: none, and the
    // index stays. An index that reaches or passes the count wraps to 0 when looping, else stays on
    // the last frame.
    Icon* Next(u8& frame) const;
    // The frame at the index; none past the last.
    Icon* GetFrame(u8 index) const;

    u8 GetCount() const { return count; }
    bool IsLooping() const { return looping != 0; }

private:
    PointerList frames;
    u8 count = 0;
    u8 looping = 1;
};
