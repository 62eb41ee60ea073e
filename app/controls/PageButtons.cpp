#include "app/controls/PageButtons.h"

#include "ui/controls/Label.h"

const BoundChild PageButtons::BoundChildren[] = {
    RequiredChild<&PageButtons::leftButton>("LeftButton"),
    RequiredChild<&PageButtons::rightButton>("RightButton"),
    RequiredChild<&PageButtons::pageLabel>("PageLabel", "dd"),
};

const ChildBindings PageButtons::Bindings(BoundChildren);

PageButtons::PageButtons(Frame* parent, const Node& node) : CompoundControl(parent, node)
{
    AddMethod("DecPage", this, &PageButtons::DecPage);
    AddMethod("IncPage", this, &PageButtons::IncPage);
    LoadClassRecord(ClassNameText);
}

void PageButtons::BindChildren()
{
    ShowPage();
}

void PageButtons::SetPage(u16 value)
{
    if (value == page)
        return;
    page = value;
    ShowPage();
}

void PageButtons::SetPageCount(u16 value)
{
    if (value == pageCount)
        return;
    pageCount = value;
    ShowPage();
}

void PageButtons::ShowPage()
{
    ShowNumbers(pageLabel, page, pageCount);
    Enable(leftButton, page > 1);
    Enable(rightButton, page < pageCount);
}

void PageButtons::DecPage()
{
    // A record may wire a press straight here, past the disabled button: the first page stays.
    if (page > 1)
        SetPage(u16(page - 1));
    Changed();
}

void PageButtons::IncPage()
{
    // Likewise the last page stays: an owner reading page - 1 as an index never passes its pages.
    if (page < pageCount)
        SetPage(u16(page + 1));
    Changed();
}
