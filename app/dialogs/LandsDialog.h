#pragma once

// A list of the current player's lands, one LandControl row each in the scroll frame
// "ScrollFrame" (scrolled by the bar "VScroll", one row a step): the land's card, its production
// and its guard level, secured or endangered. A tap on a row shows the land on the map and closes
// the dialog. The map screen shows all the player's lands and the endangered ones with it.
//
// The rows exist only while the dialog runs: ShowList makes them, runs the dialog and deletes them
// when the run returns, so that each showing reflects the lands of that moment. One exists at a
// time; it lives in its form-cache slot.
//
// Required children (besides the common dialog's): "ScrollFrame" (a scroll frame) and "VScroll"
// (a scroll bar).

#include "app/dialogs/CommonDialog.h"
#include "foundation/CurrentInstance.h"
#include "foundation/containers/PointerArray.h"

class Land;
class LandControl;
class ScrollBar;
class ScrollFrame;

class LandsDialog : public CommonDialog, public CurrentInstance<LandsDialog>
{
public:
    explicit LandsDialog(const Node& node);
    ~LandsDialog() override;

    using CurrentInstance<LandsDialog>::Current;

    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;
    void BindChildren() override;

    // With a caption text (which must outlive the showing) the dialog's caption becomes it. The
    // caller's list (the lands are not owned; it may be empty) is sorted by the lands' names in byte
    // order, capitals first; then a row per land, the dialog run until it is closed, and the rows
    // deleted.
    void ShowList(const char* text, PointerArray<Land>& lands);
    // The dialog of the game's form cache over a copy of the current player's lands (with
    // endangered, only those that may revolt), under the "World" text of the key; nothing without a
    // game or a current player.
    static void Run(const char* textKey, bool endangered);
    // Sorts the lands by name, compared as byte strings.
    static void SortByName(PointerArray<Land>& lands);

    const PointerArray<LandControl>& Rows() const { return rows; }
    ::ScrollFrame* GetScrollFrame() const { return scrollFrame; }

private:
    PointerArray<LandControl> rows;
    ::ScrollFrame* scrollFrame = nullptr;
    ScrollBar* vScroll = nullptr;
};
