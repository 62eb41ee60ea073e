/*
 * Reads the look's history icon and lays an army panel out with one routine, Lay, which both draws
 * at the panel's width and measures on an unbounded row for the auto size. Lay walks the shown
 * army's entries, skipping filtered-out types and hidden zeroes, then adds the empty text and the
 * report's age.
 */
#include "app/panels/ArmyInfoLook.h"

#include "app/panels/ArmyInfo.h"
#include "foundation/datatree/Node.h"
#include "media/fonts/TextLayout.h"
#include "media/graphics/GraphicsManager.h"
#include "media/pictures/Icon.h"
#include "world/military/Army.h"
#include "world/military/UnitType.h"
#include "world/players/LandIntel.h"
#include "world/players/PlayerSession.h"

#include <cstdint>

bool ArmyInfoLook::ReadProperty(const Node& node)
{
    if (InfoLook::ReadProperty(node))
        return true;
    if (!node.IsName("HistoryIcon"))
        return false;
    GraphicsManager* graphics = GraphicsManager::Current();
    // An unknown name or a missing graphics manager leaves no icon, yet the property still counts
    // as read.
    historyIcon = graphics ? graphics->FindIcon(node.GetText(0)) : nullptr;
    return true;
}

void ArmyInfoLook::Draw(Component& component)
{
    if (const auto* panel = dynamic_cast<const ArmyInfo*>(&component))
        Lay(*panel, panel->Width(), true);
}

void ArmyInfoLook::AutoSize(InfoPanel& panel)
{
    if (const auto* army = dynamic_cast<const ArmyInfo*>(&panel))
        panel.Resize(ClampWidth(Lay(*army, INT32_MAX, false)), FontHeight());
}

i32 ArmyInfoLook::ReportAge(const ArmyInfo& panel)
{
    const LandIntel* intel = panel.GetIntel();
    const PlayerSession* session = PlayerSession::Current();
    // With both a report and a session, counter 3 and report turn 65534 give 5 after the 16-bit
    // wrap; a report dated after the counter gives a negative age, which Lay hides.
    if (!intel || !session)
        return 0;
    // Turns compare as signed 16-bit values, as the reports themselves do.
    return i16(u16(session->GetTurnCounter() - intel->GetTurn()));
}

i32 ArmyInfoLook::Lay(const ArmyInfo& panel, i32 width, bool draw) const
{
    const Army* army = panel.ShownArmy();
    if (!army)
    {
        if (draw)
            DrawCentred(panel, panel.NullText());
        return TextWidthOf(panel.NullText());
    }
    const PointerArray<UnitType>& filter = panel.Filter();
    i32 x = 0;
    i32 y = 0;
    // Stays true when no entry passes the filter too, so an army left empty by the filter also
    // gets the empty text.
    bool allZero = true;
    for (u16 i = 0; i < army->Count(); ++i)
    {
        const ArmyEntry* entry = army->At(i);
        UnitType* type = entry->GetUnitType();
        if (!filter.IsEmpty() && !filter.Contains(type))
            continue;
        const u16 count = entry->GetCount();
        if (count != 0)
            allZero = false;
        else if (!panel.ShowsZeroes())
            continue;
        char text[12];
        NumberText(text, count);
        FlowItem(type ? type->GetIcon() : nullptr, text, width, x, y, draw);
    }
    const bool report = panel.GetIntel() != nullptr;
    if (allZero && !panel.ShowsZeroes())
    {
        if (draw && report)
            DrawTextAt(GetFont(), 0, 0, panel.EmptyText());
        else if (draw)
            DrawCentred(panel, panel.EmptyText());
        // No item was laid in this case, so x restarts at the text's width plus the spacing that
        // the return takes off again.
        x = i32(TextWidthOf(panel.EmptyText())) + HorizSpace();
    }
    if (const i32 age = report ? ReportAge(panel) : 0; age > 0)
    {
        if (historyIcon)
        {
            if (draw)
                historyIcon->Draw(ClampWidth(x), ClampWidth(y));
            x += IconWidth(historyIcon) + IconSpace();
        }
        char text[12];
        NumberText(text, age);
        if (draw)
            DrawTextAt(GetFont(), ClampWidth(x), ClampWidth(y), text);
        x += i32(TextWidthOf(text)) + HorizSpace();
    }
    // One HorizSpace is dropped, the spacing the texts above add after themselves; with nothing
    // laid the width is 0.
    return x >= 1 ? x - HorizSpace() : 0;
}
