#pragma once

// A docked bar that shows and sets a position in a range: an arrow button at each end, a slider
// between them. The range is a maximum and a page (the part that shows at once); the position runs
// from 0 to maximum - page. The arrow buttons repeat while held and move by the step; a press on
// the track before or after the slider moves by a page; the slider can be dragged. Every change of
// the position fires the bar's "Default" event with the bar as argument (scroll frames, list boxes
// and the game's views connect to it). With "AutoShow" (on by default) the bar hides itself while
// the whole range fits in one page.
//
// Orientation follows the Align: alTop and alBottom give a horizontal bar, alLeft and alRight a
// vertical one, and any other Align a vertical one.
//
// The look ("ScrollBar", a ScrollBarLook) gives the bar's thickness (its "Size", called the side
// here) and its pictures. When it is applied the bar makes its buttons anew: picture buttons of the
// look's arrow strips (normal, pressed and disabled frames), or plain buttons side x side, docked
// at both ends; the bar takes the side as its height (horizontal) or width (vertical). Without a
// look the bar has no buttons and never hides itself. Range, position and step survive new looks.
//
// Record: the header is the Align ("alRight"); properties ".Step(N)" (a plain integer; 1),
// ".AutoShow(Bool)" (a bare key is true) and ".ScrollFrame(Path)", a scroll frame looked up from
// the bar's parent when the bar is made: only a frame written before the bar is found (a frame
// written after it names the bar with its own ".ScrollBar").
//
// The bar owns its buttons (as its children). A scroll frame bound to it keeps a pointer to it; the
// bar's destructor unbinds it.

#include "ui/components/Frame.h"

class Bitmap;
class Button;
class ScrollBarLook;
class ScrollFrame;

enum ScrollBarOrientation : u32
{
    sbHorizontal = 0,
    sbVertical = 1,
};

class ScrollBar : public Frame
{
public:
    ScrollBar(Frame* parent, Alignment align);
    ScrollBar(Frame* parent, const Node& node);
    ~ScrollBar() override;

    // The header is read by the constructor.
    void ReadAlign(const Node&) override {}
    void ApplyLook() override;
    void OnResize() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;

    // Limited to maximum - page and then to 0; when it changed, the slider follows, the bar repaints
    // and fires "Default".
    void SetPosition(i16 newPosition);
    void StepBack() { SetPosition(i16(position - step)); }
    void StepForward() { SetPosition(i16(position + step)); }
    void Home() { SetPosition(0); }
    void End() { SetPosition(i16(maximum - page)); }
    // Negative values count as 0; nothing when unchanged; otherwise the bar is updated and the
    // position limited again (firing only when that changed it).
    void SetRange(i16 newMaximum, i16 newPage);
    void SetMaximum(i16 newMaximum) { SetRange(newMaximum, page); }
    void SetPageSize(i16 newPage) { SetRange(maximum, newPage); }
    void SetStep(i16 newStep) { step = newStep; }
    void SetAutoShow(bool flag) { autoShow = flag ? 1 : 0; }
    // With auto show: shown while maximum > page, hidden otherwise.
    void UpdateAutoShow();

    i16 Maximum() const { return maximum; }
    i16 PageSize() const { return page; }
    i16 Position() const { return position; }
    i16 Step() const { return step; }
    bool IsAtStart() const { return position == 0; }
    bool IsAtEnd() const { return page > maximum || position == maximum - page; }
    bool IsAutoShow() const { return autoShow != 0; }
    ScrollBarOrientation Orientation() const { return orientation; }
    i16 Side() const { return side; }
    i16 Track() const { return track; }
    i16 SliderLength() const { return sliderLength; }
    i16 SliderPosition() const { return sliderPosition; }
    bool IsDragging() const { return dragging != 0; }
    Button* DecButton() const { return decButton; }
    Button* IncButton() const { return incButton; }

    // The orientation a bar docked that way takes.
    static ScrollBarOrientation OrientationOf(Alignment align);

private:
    friend class ScrollFrame;

    void Construct();
    // The look as a ScrollBarLook; null without one or with a look of another kind.
    const ScrollBarLook* GetScrollBarLook() const;
    Button* MakeButton(::Bitmap* picture, Alignment dock, const char* actionName);
    // After the look is applied and after every range change (only with a look).
    void UpdateBar();
    void ComputeSlider();
    // The length of the bar along its orientation.
    i16 Length() const;
    // The screen point's distance from the bar's start, along the bar.
    i16 Along(const Point& point) const;

    ScrollBarOrientation orientation = sbVertical;
    i16 side = 0;
    i16 track = 0;
    i16 sliderLength = 0;
    i16 sliderPosition = 0;
    i16 pressOffset = 0;
    u8 dragging = 0;
    i16 maximum = 100;
    i16 page = 10;
    i16 position = 0;
    i16 step = 1;
    Button* decButton = nullptr;
    Button* incButton = nullptr;
    u8 autoShow = 1;
    // The scroll frame this bar scrolls, told when the bar goes.
    ScrollFrame* boundFrame = nullptr;
};
