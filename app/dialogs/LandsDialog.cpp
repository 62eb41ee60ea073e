/*
 * Lists the current player's lands as rows in a scroll frame. Run filters the player's lands into
 * a local array and passes it to ShowList, which sorts it by name, makes one LandControl per land
 * inside the scroll frame, runs the dialog and deletes the rows once Open returns. The rows array
 * holds them only for that one run.
 */
#include "app/dialogs/LandsDialog.h"

#include "app/GameApplication.h"
#include "app/controls/LandControl.h"
#include "ui/controls/ScrollBar.h"
#include "ui/controls/ScrollFrame.h"
#include "world/map/Land.h"
#include "world/players/Player.h"
#include "world/players/PlayerSession.h"
#include "world/records/WorldText.h"

#include <algorithm>
#include <cstring>

namespace
{
// Sort key: a null land, or a land without a name, counts as the empty string and so sorts first.
const char* NameOf(const void* land)
{
    const char* name = land ? static_cast<const Land*>(land)->GetName().CStr() : nullptr;
    return name ? name : "";
}
} // namespace

const BoundChild LandsDialog::BoundChildren[] = {
    RequiredChild<&LandsDialog::scrollFrame>("ScrollFrame"),
    RequiredChild<&LandsDialog::vScroll>("VScroll"),
};

const ChildBindings LandsDialog::Bindings(BoundChildren, &CommonDialog::Bindings);

LandsDialog::LandsDialog(const Node& node) : CommonDialog(node) {}

LandsDialog::~LandsDialog()
{
    // Rows left by a run the teardown cut short are children of the scroll frame, which deletes
    // them.
    rows.Clear();
}

void LandsDialog::BindChildren()
{
    CommonDialog::BindChildren();
    scrollFrame->SetScrollBar(vScroll);
}

void LandsDialog::SortByName(PointerArray<Land>& lands)
{
    // Sorts the array's pointer storage in place; an array without storage is left as it is.
    // stable_sort keeps lands of equal names in the order given.
    void** items = lands.Items().Items();
    if (!items)
        return;
    std::stable_sort(items, items + lands.Count(),
                     [](const void* a, const void* b) { return std::strcmp(NameOf(a), NameOf(b)) < 0; });
}

void LandsDialog::ShowList(const char* text, PointerArray<Land>& lands)
{
    if (text)
        SetCaption(text);
    SortByName(lands);
    for (Land* land : lands)
    {
        auto* row = new LandControl(scrollFrame, land);
        row->SetAlign(alTop);
        // A row the array cannot take is deleted at once and never shown.
        if (!rows.Append(row))
            delete row;
    }
    // The first row's height becomes the scroll step; with no first row the step stays as it was.
    if (LandControl* first = rows.At(0))
        scrollFrame->SetScrollUnit(first->Height());
    scrollFrame->ScrollTo(Point());
    // Open returns once the dialog closes; only then are the rows deleted and the array cleared
    // for the next showing.
    Open();
    for (LandControl* row : rows)
        delete row;
    rows.Clear();
}

void LandsDialog::Run(const char* textKey, bool endangered)
{
    const Player* player = CurrentPlayer();
    GameApplication* game = GameApplication::Current();
    auto* dialog =
        player && game ? dynamic_cast<LandsDialog*>(game->Forms().ShowForm("LandsDialog")) : nullptr;
    if (!dialog)
        return;
    PointerArray<Land> lands;
    for (Land* land : player->GetLands())
        if (!endangered || player->RevoltChance(land) > 0)
            (void)lands.Append(land);
    dialog->ShowList(WorldText(textKey), lands);
}
