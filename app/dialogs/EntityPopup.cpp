/*
 * Builds, sizes, places and runs the entity popup. Show constructs a popup from the entity. If its
 * record bound every child, Show places it, starts the hide timer, runs it modally, stops the
 * timer once Open returns, and then deletes it. The timer's callback and any press simply close
 * it. The constructor loads the record's children and properties, fills the caption, picture and
 * description, sizes itself with FitContent, and only then creates the timer.
 */
#include "app/dialogs/EntityPopup.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Size.h"
#include "media/pictures/Icon.h"
#include "ui/app/Application.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/timers/MethodTimer.h"
#include "world/rules/Entity.h"

#include <algorithm>

namespace
{
// A missing property reads as size 0 by 0, so a record without Extent or MinSize adds nothing and
// sets no least size.
Size RecordSize(const Node& record, const char* name)
{
    const Node* property = record.FindProperty(name);
    return property ? Size(*property) : Size(0, 0);
}

// Sizes are added in 32 bits and kept within what a size can hold, so that no record can wrap them.
i16 Fit(i32 value, i32 least)
{
    // For example, 40000 with a least of 10 becomes 32767, and -5 with a least of -3 becomes 0.
    return i16(std::clamp(std::max(value, least), i32(0), i32(0x7FFF)));
}

bool HasText(const char* text)
{
    return text && text[0];
}

::Picture* ShownPicture(const Entity& entity)
{
    if (entity.GetPicture())
        return entity.GetPicture();
    return entity.GetIcon();
}
} // namespace

const BoundChild EntityPopup::BoundChildren[] = {
    RequiredChild<&EntityPopup::captionLabel>("CaptionLabel"),
    RequiredChild<&EntityPopup::description>("Description"),
    RequiredChild<&EntityPopup::picture>("Picture"),
    RequiredChild<&EntityPopup::divider>("Divider"),
};

const ChildBindings EntityPopup::Bindings(BoundChildren, &Dialog::Bindings);

void EntityPopup::Show(Entity* entity, const Point& at)
{
    // An entity with only an icon and no description shows nothing, since the icon is not checked
    // here.
    if (!entity || (!entity->GetPicture() && !HasText(entity->GetDescription())))
        return;
    auto* popup = new EntityPopup(*entity);
    if (!popup->IsIncomplete())
    {
        popup->PlaceAt(at);
        popup->hideTimer->Start();
        popup->Open();
        // Open returns only after the popup closes, so the timer is stopped before the popup and
        // its timer are released.
        popup->hideTimer->Stop();
    }
    delete popup;
}

EntityPopup::EntityPopup(const Entity& entity) : Dialog(0, 0, 0, 0, "")
{
    SetClassName("EntityPopup");
    SetModal(true);
    const Node& record = *Library::Current()->FindNode("EntityPopup");
    if (record.GetName())
        SetName(record.GetName());
    // The geometry after the children, so that taking it lays them out.
    LoadBody(record);
    ReadAlign(record);
    if (!Bindings.CheckAndBind(*this))
    {
        MarkIncomplete();
        return;
    }
    SetCaption(entity.GetName());
    ::Picture* shown = ShownPicture(entity);
    if (shown)
        picture->SetPicture(shown);
    else
    {
        picture->SetVisible(false);
        divider->SetVisible(false);
    }
    description->SetCaption(entity.GetDescription());
    FitContent(record, shown);
    hideTimer = new MethodTimer<EntityPopup>(ShowTime, false, this, &EntityPopup::OnHideTimer);
}

EntityPopup::~EntityPopup()
{
    if (hideTimer)
        hideTimer->Release();
}

void EntityPopup::FitContent(const Node& record, const ::Picture* shown)
{
    const Size extent = RecordSize(record, "Extent");
    const Size least = RecordSize(record, "MinSize");
    // Width is summed in 32 bits from the controls' current widths; for example, 40 + 120 + 16 for
    // Extent + 4 for the divider gives 180 before Fit.
    i32 width = i32(picture->Width()) + description->Width() + extent.width;
    if (shown)
        width += divider->Width();
    const i32 height = std::max<i32>(shown ? shown->Height() : 0, description->Height()) + extent.height;
    SetSize(Size(Fit(width, least.width), Fit(height, least.height)));
}

void EntityPopup::PlaceAt(const Point& at)
{
    // Placed here, not centred when shown.
    SetCentered(false);
    const Application* application = Application::Current();
    const Rect area = application ? application->ClientRect() : Rect();
    // For example, a point at x 150 with a width of 80 starts at 110; on a 160-wide area 110 + 80
    // overflows, so left becomes 80.
    i32 left = i32(at.x) - Width() / 2;
    i32 top = i32(at.y) - Height() / 2;
    if (left + Width() > area.Width())
        left = i32(area.Width()) - Width();
    if (top + Height() > area.Height())
        top = i32(area.Height()) - Height();
    SetPosition(Point(i16(std::max(left, i32(0))), i16(std::max(top, i32(0)))));
}

bool EntityPopup::StylusDown(StylusEvent&)
{
    Close();
    return true;
}

bool EntityPopup::StylusOutside(StylusEvent&)
{
    Close();
    return false;
}
