#pragma once

// The game's spin: a picture button with two touch-sensitive parts, the first repeating while held.
//
// The picture is a vertical strip of six frames of equal height: normal, first part pressed, second
// part pressed, disabled, then the hit masks of the first and the second part. The control is as
// wide as the picture and one sixth of its height; a point belongs to a part where that part's mask
// is not black. A spin whose picture cannot be found has no size, is never hit, and is noted as a
// load warning.
//
// The first part fires at the press, again after five skipped ticks of 50 ms, then at every 50 ms
// tick, and after twenty such repetitions every 15 ms until it is released or the stylus slides out
// of it (sliding back in fires at once and starts the delay again). The second part fires only when
// the stylus is lifted inside it. Firing a part fires "Signal1" or "Signal2", then "Default".
//
// Record: `Name : SpinControl (x, y, "Set.Picture") { .Sounds(first, second); }` where x and y are
// the top-left corner (scaled like all geometry); no alignment is read. The sounds are found by
// their paths in the sound banks; either may be absent.

#include "ui/components/Component.h"

class Picture;
class Sound;

class SpinControl : public Component
{
public:
    static constexpr const char* ClassNameText = "SpinControl";
    static constexpr i16 FrameCount = 6;
    static constexpr u32 RepeatPeriod = 50;
    static constexpr u32 FastRepeatPeriod = 15;
    static constexpr u16 RepeatSkips = 5;
    static constexpr u16 SlowRepeats = 20;

    enum Part : u8
    {
        NoPart = 0,
        FirstPart = 1,
        SecondPart = 2,
    };

    SpinControl(Frame* parent, const Node& node);

    // The corner and the picture; the size follows the picture.
    void ReadAlign(const Node& node) override;
    // ".Sounds(first, second)".
    bool ReadProperty(const Node& node) override;
    void DrawLook() override;
    void OnTimer() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;

    ::Picture* Picture() const { return picture; }
    // Sizes the control to one frame of the picture (none without one) and repaints.
    void SetPicture(::Picture* newPicture);
    Part CurrentPart() const { return Part(part); }
    bool IsPressed() const { return pressed != 0; }
    // The frame drawn now: 3 disabled, else the pressed part, else 0.
    i16 ShownFrame() const;
    // Which part's mask the screen point hits; NoPart outside both (or without a picture).
    Part HitPart(const Point& point) const;
    Sound* FirstSound() const { return sound1; }
    Sound* SecondSound() const { return sound2; }

private:
    // One frame of the picture; none without a picture.
    Size PictureFrameSize() const;
    // Whether the screen point lies on the part's mask.
    bool Hits(const Point& point, Part which) const;
    // After every change of the pressed flag: repaints; pressed on the first part it fires and
    // starts repeating, otherwise the repetition stops.
    void PressChanged();
    void Fire(Part which);

    ::Picture* picture = nullptr;
    u8 part = NoPart;
    u8 pressed = 0;
    u16 delay = 0;
    u16 repeats = 0;
    Sound* sound1 = nullptr;
    Sound* sound2 = nullptr;
    Event* signal1 = nullptr;
    Event* signal2 = nullptr;
};
