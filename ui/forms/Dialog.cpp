#include "ui/forms/Dialog.h"

#include "foundation/datatree/Node.h"
#include "ui/components/ComponentWatch.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/TitleBar.h"
#include "ui/looks/DialogLook.h"

#include <cstring>

Dialog::Dialog(const char* caption) : Form(FormLayer::Dialog, alNone)
{
    className = "Dialog";
    MakeTitleBar();
    centered = 1;
    SetCaption(caption);
}

Dialog::Dialog(i16 width, i16 height, const char* caption) : Form(FormLayer::Dialog, width, height, alNone)
{
    className = "Dialog";
    MakeTitleBar();
    centered = 1;
    SetCaption(caption);
}

Dialog::Dialog(i16 x, i16 y, i16 width, i16 height, const char* caption)
    : Form(FormLayer::Dialog, x, y, width, height)
{
    className = "Dialog";
    MakeTitleBar();
    SetCaption(caption);
}

Dialog::Dialog(const Node& node) : Dialog(FormLayer::Dialog, node) {}

Dialog::Dialog(FormLayer layer, const Node& node) : Form(layer, node)
{
    MakeTitleBar();
}

Dialog::~Dialog() = default;

void Dialog::MakeTitleBar()
{
    titleBar = new TitleBar(this);
    titleBar->Realize();
}

void Dialog::ReadAlign(const Node& node)
{
    const u8 count = node.ValueCount();
    if (count >= 4)
    {
        SetBoundsRect(Rect(node));
        SetCaption(node.GetText(4));
    }
    else if (count >= 2)
    {
        centered = 1;
        SetSize(Size(node.GetScaledInteger(0, 0), node.GetScaledInteger(1, 0)));
        SetCaption(node.GetText(2));
    }
}

bool Dialog::ReadProperty(const Node& node)
{
    if (!Form::ReadProperty(node))
        return false;
    if (node.IsName("Caption"))
        titleBar->SetCaption(caption);
    return true;
}

bool Dialog::ReadChild(const Node& node)
{
    // Taken before the frame looks for a control class of that name, which would warn of none.
    if (!node.IsName("TitleBar"))
        return Form::ReadChild(node);
    titleBar->LoadBody(node);
    return true;
}

void Dialog::CaptionChanged()
{
    Form::CaptionChanged();
    if (titleBar)
        titleBar->SetCaption(caption);
}

void Dialog::ApplyLook()
{
    Form::ApplyLook();
    if (!look)
        return;
    const char* titleClass = "TitleBar";
    if (std::strcmp(look->Kind(), DialogLook::KindName) == 0)
        titleClass = static_cast<const DialogLook*>(look)->TitleClass();
    titleBar->SetClassName(titleClass);
    SetBorder(look->GetBorder());
}

namespace
{
// The start of a span of `length` at `place` moved inside the area's span from `begin` of `room` as
// little as it takes; a span longer than the room stays where it is.
i16 Within(i16 place, i16 length, i16 begin, i16 room)
{
    if (length > room)
        return place;
    if (place + length > begin + room)
        return i16(begin + room - length);
    return place < begin ? begin : place;
}
} // namespace

void Dialog::OnShow()
{
    if (align != alNone)
        return;
    if (!centered)
    {
        // A dialog placed where its record (or a drag) says stays there where the screen has room
        // for it; on a smaller or turned screen it moves in just so far that it shows whole (one
        // larger than the screen, such as a backdrop beyond its edges, stays as placed).
        SetPosition(Point(Within(topLeft.x, size.width, area.Left(), area.Width()),
                          Within(topLeft.y, size.height, area.Top(), area.Height())));
        return;
    }
    // The middle of the area the dialog was offered: the screen less the forms docked to its edges.
    SetPosition(Point(i16(area.Left() + (area.Width() - size.width) / 2),
                      i16(area.Top() + (area.Height() - size.height) / 2)));
}

void Dialog::ActiveChanged()
{
    titleBar->Invalidate();
}

bool Dialog::StylusDown(StylusEvent& event)
{
    if (align != alNone)
        return Form::StylusDown(event);
    if (!enabled)
        return false;
    ComponentWatch self(this);
    if (Form::StylusDown(event))
        return true;
    if (!self)
        return false;
    if (!movable)
        return true;
    dragging = 1;
    grabOffset = event.Position();
    grabOffset.Subtract(topLeft);
    return true;
}

bool Dialog::StylusUp(StylusEvent& event)
{
    dragging = 0;
    return Form::StylusUp(event);
}

bool Dialog::StylusMove(StylusEvent& event)
{
    if (!dragging)
        return Form::StylusMove(event);
    Point place = event.Position();
    place.Subtract(grabOffset);
    SetPosition(place);
    return true;
}
