#pragma once

// The screen that holds a scroll view: its two scroll bars and its "Scroll" event. The bars keep the
// scroll position; every way of scrolling the view sets them, and the screen fires its "Scroll"
// event whenever one of them moves, which the view follows (ScrollView::OnScroll) and a mini view
// repaints on. The game screens implement it; a view on a form that does not scrolls nowhere.
//
// The bars may be missing while the screen is still binding its children; callers test them.

class Event;
class ScrollBar;

class ScrollViewOwner
{
public:
    virtual ~ScrollViewOwner() = default;

    virtual ScrollBar* HorizontalScrollBar() const = 0;
    virtual ScrollBar* VerticalScrollBar() const = 0;
    // The screen's own "Scroll" event; it lives as long as the screen.
    virtual Event* GetScrollEvent() const = 0;
};
