#pragma once

// The army and trade dialogs find their quantity controls by class, wherever the record put them
// (in a scroll frame, in frames of rows): every descendant of the frame that is a T, in the order
// of the child tree, depth first. The list does not own them; the frame's tree does.

#include "foundation/containers/PointerArray.h"
#include "ui/components/Frame.h"

template <class T> void CollectControls(const Frame& frame, PointerArray<T>& found)
{
    for (u16 i = 0; i < frame.ChildCount(); ++i)
    {
        Component* child = frame.ChildAt(i);
        if (T* control = dynamic_cast<T*>(child))
            (void)found.Append(control);
        else if (const Frame* inner = dynamic_cast<const Frame*>(child))
            CollectControls(*inner, found);
    }
}
