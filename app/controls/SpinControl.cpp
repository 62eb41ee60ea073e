/*
 * Implements the spin. ReadAlign finds the picture strip and sizes the control to one frame,
 * DrawLook shows the frame for the current state, and Hits tests a screen point against a part's
 * mask frame. The stylus handlers set part and pressed, and every change of the pressed flag goes
 * through PressChanged, which repaints and starts or stops the repeat timer. OnTimer then fires
 * the first part after a delay, speeding up later. Fire raises the part's signal and then the
 * default event, checking in between that the control still exists.
 */
#include "app/controls/SpinControl.h"

#include "foundation/datatree/Node.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Bitmap.h"
#include "media/sound/SoundSystem.h"
#include "ui/actions/Event.h"
#include "ui/app/LoadWarnings.h"
#include "ui/components/ComponentWatch.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"

namespace
{
// Frame indices in the strip; the pressed frames 1 and 2 are reached through the part value
// itself.
constexpr i16 NormalFrame = 0;
constexpr i16 DisabledFrame = 3;
constexpr i16 FirstMaskFrame = 4;

Sound* FindSound(const char* path)
{
    SoundSystem* sounds = SoundSystem::Current();
    return sounds && path ? sounds->FindSound(path) : nullptr;
}
} // namespace

SpinControl::SpinControl(Frame* parent, const Node& node) : Component(parent, node)
{
    signal1 = AddEvent("Signal1");
    signal2 = AddEvent("Signal2");
}

void SpinControl::ReadAlign(const Node& node)
{
    // Values 0 and 1 are the scaled corner, value 2 the picture's name.
    const Point corner(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0));
    const char* pictureName = node.GetText(2);
    GraphicsManager* graphics = GraphicsManager::Current();
    picture = graphics && pictureName ? graphics->FindPicture(pictureName) : nullptr;
    if (!picture)
        LoadWarnings::Note(LoadProblem::UnresolvedPath, *this, nullptr, pictureName ? pictureName : "");
    // Without a picture the size is empty, so Hits rejects every point.
    SetBounds(corner, PictureFrameSize());
}

bool SpinControl::ReadProperty(const Node& node)
{
    if (Component::ReadProperty(node))
        return true;
    if (!node.IsName("Sounds"))
        return false;
    sound1 = FindSound(node.GetText(0));
    sound2 = FindSound(node.GetText(1));
    return true;
}

void SpinControl::SetPicture(::Picture* newPicture)
{
    picture = newPicture;
    SetBounds(topLeft, PictureFrameSize());
    Invalidate();
}

Size SpinControl::PictureFrameSize() const
{
    // Example: a 40 by 120 picture gives a 40 by 20 control.
    return picture ? Size(picture->Width(), i16(picture->Height() / FrameCount)) : Size();
}

i16 SpinControl::ShownFrame() const
{
    if (!enabled)
        return DisabledFrame;
    return pressed ? i16(part) : NormalFrame;
}

void SpinControl::DrawLook()
{
    Component::DrawLook();
    if (!picture || size.height <= 0)
        return;
    // Example: pressed on the second part with a height of 20, rows 40 to 59 of the strip show.
    const i16 top = i16(ShownFrame() * size.height);
    if (auto* bitmap = dynamic_cast<Bitmap*>(picture))
        bitmap->Blit(Rect(0, top, size.width, size.height), Point(0, 0));
    else
        // The canvas is clipped to the control, so only the frame's rows show.
        picture->Draw(0, i16(-top));
}

bool SpinControl::Hits(const Point& point, Part which) const
{
    if (!picture || !form || which == NoPart || size.width <= 0 || size.height <= 0)
        return false;
    Point local = point;
    local.Subtract(form->TopLeft());
    local.Subtract(origin);
    if (!Rect(size).Contains(local))
        return false;
    // FirstPart maps to frame 4 and SecondPart to 5. Example: height 20, SecondPart, local y 7
    // reads the mask at row 107.
    const i32 maskFrame = FirstMaskFrame + i32(which) - i32(FirstPart);
    const Color color = picture->GetColor(local.x, i16(local.y + maskFrame * size.height));
    return color.Red() || color.Green() || color.Blue();
}

SpinControl::Part SpinControl::HitPart(const Point& point) const
{
    // The first part is tested first, so where both masks are set it wins.
    if (Hits(point, FirstPart))
        return FirstPart;
    return Hits(point, SecondPart) ? SecondPart : NoPart;
}

bool SpinControl::StylusDown(StylusEvent& event)
{
    if (!enabled)
        return false;
    const Part hit = HitPart(event.Position());
    if (hit == NoPart)
        return false;
    part = hit;
    pressed = 1;
    PressChanged();
    return true;
}

bool SpinControl::StylusMove(StylusEvent& event)
{
    // Only the part pressed at the start is tested. Leaving it releases; entering it again presses
    // and, for the first part, fires at once through PressChanged.
    const u8 inside = Hits(event.Position(), Part(part)) ? 1 : 0;
    if (inside != pressed)
    {
        pressed = inside;
        PressChanged();
    }
    return true;
}

bool SpinControl::StylusUp(StylusEvent&)
{
    if (!pressed)
        return true;
    ComponentWatch self(this);
    pressed = 0;
    PressChanged();
    // A spin disabled while it was held (its quantity reached a limit) no longer acts.
    if (self && part == SecondPart && enabled)
    {
        PlaySound(sound2, false);
        Fire(SecondPart);
    }
    return true;
}

void SpinControl::PressChanged()
{
    ComponentWatch self(this);
    Invalidate();
    if (!self)
        return;
    if (!pressed || part != FirstPart)
    {
        KillTimer();
        return;
    }
    // Fires at once, then waits RepeatSkips ticks and repeats SlowRepeats times before OnTimer
    // switches to the faster period.
    SetTimer(RepeatPeriod);
    repeats = SlowRepeats;
    delay = RepeatSkips;
    PlaySound(sound1, false);
    Fire(FirstPart);
}

void SpinControl::OnTimer()
{
    // The timer keeps running here; its ticks do nothing until the release kills it.
    if (!enabled || !pressed || part != FirstPart)
        return;
    if (delay > 0)
    {
        --delay;
        return;
    }
    // The twentieth slow repeat switches the period. repeats then stays 0, so later ticks just
    // fire.
    if (repeats > 0 && --repeats == 0)
        SetTimer(FastRepeatPeriod);
    Fire(FirstPart);
}

void SpinControl::Fire(Part which)
{
    ComponentWatch self(this);
    Event* signal = which == FirstPart ? signal1 : signal2;
    signal->FireWith(static_cast<Component*>(this));
    // The signal's handlers may destroy the control, so Default fires only if it survived.
    if (self)
        FireEvent(nullptr);
}
