#pragma once

// A frame whose docked children form a column (or a row) longer than the frame, scrolled by a
// ScrollBar bound to it. The frame measures its content in scroll units ("Step" pixels each; a unit
// below 1 counts as 1), gives the bar its range, scrolls its children when the bar moves, and moves
// the bar when something else scrolls the frame (a child scrolled into view).
//
// Content of a vertical frame: the heights of its visible children docked alTop and the sizes of
// its "Space" items docked alTop; of a horizontal one the widths of those docked alLeft. A frame
// docked alTop or alBottom is horizontal, one docked alLeft or alRight vertical, others keep their
// orientation (vertical unless ".Type(stHorizontal)").
//
// Actions: "ScrollBack" and "ScrollForward" step the bar; "SyncScroll" scrolls the frame to the
// bar's position (the bar's "Default" runs it); "UpdateScrollBar" measures the content and updates
// the bar (the frame's own "Scroll" and "ClientChange" run it). The cycle bar -> SyncScroll ->
// Scroll -> UpdateScrollBar -> bar ends because the frame suppresses the bar's event while it sets
// the bar's position, and because an unchanged offset or position does nothing.
//
// Record: the header as any frame's; ".ScrollBar(Path)" names the bar, looked up from the frame
// (a sibling is "Frame.Bar"), ".Step(N)" a plain integer, ".Type(stHorizontal|stVertical)".
//
// The frame does not own its bar (usually a sibling docked beside it); the bar unbinds itself when
// it goes, and the frame unbinds itself from the bar when the frame goes.

#include "ui/components/Frame.h"

class Action;
class ScrollBar;

class ScrollFrame : public Frame
{
public:
    enum Orientation : u32
    {
        stHorizontal = 0,
        stVertical = 1,
    };

    explicit ScrollFrame(Frame* parent);
    ScrollFrame(Frame* parent, i16 x, i16 y, i16 width, i16 height);
    ScrollFrame(Frame* parent, const Node& node);
    ~ScrollFrame() override;

    void Load(const Node& node) override;
    // The bar applies its auto show and repaints.
    void OnShow() override;
    // The bar hides.
    void OnHide() override;

    // Binds the bar (null unbinds): its "Default" runs "SyncScroll", and the bar is updated.
    void SetScrollBar(ScrollBar* newBar);
    ScrollBar* GetScrollBar() const { return bar; }
    void SetScrollUnit(i16 unit);
    i16 ScrollUnit() const { return unit; }
    Orientation GetOrientation() const { return orientation; }
    void SetOrientation(Orientation value) { orientation = value; }

    // The frame scrolls to the bar's position.
    void SyncScroll();
    // Measures the content and gives the bar its range and position.
    void UpdateScrollBar();
    void ScrollBack();
    void ScrollForward();
    // The content's extent along the frame, in pixels.
    i32 ContentLength() const;

private:
    friend class ScrollBar;

    void Construct();
    // The bar is going: forgets it without touching it.
    void ForgetScrollBar() { bar = nullptr; }

    Orientation orientation = stVertical;
    i16 unit = 1;
    ScrollBar* bar = nullptr;
    Action* syncAction = nullptr;
};
