#pragma once

// The frame of a page control that holds the tabs of its pages. Its Align is alTop unless the record
// docks it alFrame, alBottom, alLeft or alRight (alNone, alClient and alCenter become alTop). Tabs
// line up from the left in a frame docked at the top or bottom and stack from the top in one docked
// at a side. It owns the tabs as children and lists them in order.

#include "foundation/containers/PointerArray.h"
#include "ui/components/Frame.h"

class PageTab;

class TabsFrame : public Frame
{
public:
    TabsFrame(Frame* parent, Alignment align);
    TabsFrame(Frame* parent, const Node& node);
    // Deletes the tabs while the list is still there.
    ~TabsFrame() override;

    // Through the Align rule above, from the header, ".Align" or the program alike.
    void SetAlign(Alignment value) override;
    bool ReadProperty(const Node& node) override;

    // Whether the tabs lie side by side (docked at the top or the bottom).
    bool IsRow() const { return align != alLeft && align != alRight; }
    const PointerArray<PageTab>& Tabs() const { return tabs; }
    void AddTab(PageTab* tab);
    void RemoveTab(PageTab* tab);

    // The Align a tabs frame takes for the one its record gives.
    static Alignment TabsAlign(Alignment given);

private:
    PointerArray<PageTab> tabs;
};
