#pragma once

// The page of a report: "PageLabel" shows the page and the page count ("%d/%d"); "LeftButton" is
// enabled after the first page and "RightButton" before the last. The owner shows the page when
// "Default" fires.
//
// Actions, each firing "Default": "DecPage" (the page before, never below the first) and "IncPage"
// (the page after).

#include "app/controls/CompoundControl.h"
#include "ui/components/ChildBindings.h"

class Label;

class PageButtons : public CompoundControl
{
public:
    static constexpr const char* ClassNameText = "PageButtons";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    PageButtons(Frame* parent, const Node& node);

    void BindChildren() override;

    // Each stores a changed value, shows page and count and enables the buttons; nothing when the
    // value is unchanged.
    void SetPage(u16 value);
    void SetPageCount(u16 value);
    u16 Page() const { return page; }
    u16 PageCount() const { return pageCount; }

    void DecPage();
    void IncPage();

private:
    void ShowPage();

    Component* leftButton = nullptr;
    Component* rightButton = nullptr;
    Label* pageLabel = nullptr;
    u16 page = 1;
    u16 pageCount = 1;
};
