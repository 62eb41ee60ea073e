#pragma once

// One page of a page control: a frame filling the control's page frame (its record's Align is
// ignored), hidden when made, with its tab in the control's tabs frame. Deleting the page deletes
// its tab and takes it off the control's list (the control then has no active page when it was
// this one).

#include "ui/components/Frame.h"

class Icon;
class PageControl;
class PageTab;

class Page : public Frame
{
public:
    // In code: a page of the control with a tab of that caption and icon.
    Page(PageControl* control, const char* caption, Icon* icon);
    // From a "Page" child of the control's record (see PageControl); the control loads it.
    Page(PageControl* control, const Node& node);
    ~Page() override;

    // A page always fills the page frame.
    void ReadAlign(const Node&) override {}
    // ".Default" is the control's and ".Align" ignored: both taken here.
    bool ReadProperty(const Node& node) override;

    // A hidden page becomes the control's active page.
    void Activate();

    PageControl* Control() const { return control; }
    PageTab* Tab() const { return tab; }

private:
    friend class PageControl;
    friend class PageTab;

    void Construct(const char* caption, Icon* icon);

    PageControl* control;
    PageTab* tab = nullptr;
};
