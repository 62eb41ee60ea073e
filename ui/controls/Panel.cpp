/*
 * Gives a panel the class name "Panel" after either frame constructor.
 */
#include "ui/controls/Panel.h"

Panel::Panel(Frame* parent, Alignment align) : Frame(parent, align)
{
    className = "Panel";
}

Panel::Panel(Frame* parent, const Node& node) : Frame(parent, node)
{
    className = "Panel";
}
