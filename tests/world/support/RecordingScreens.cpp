/*
 * Writes each screen request as one line in `lines`, in call order, and answers the dialogs with
 * the preset answers. The constructor installs the object as the game screens, so the world's
 * screen calls arrive here. Lands and players are named through LandName and NameOf, which stand
 * in "none" and "nobody" for null, so recording never dereferences a missing land or owner.
 */
#include "tests/world/support/RecordingScreens.h"

#include "foundation/text/String.h"
#include "world/map/Land.h"
#include "world/military/Army.h"
#include "world/people/Character.h"
#include "world/players/Player.h"

namespace
{

std::string LandName(const Land* land)
{
    // A null land is written as "none", so SelectLand(nullptr) records "select none".
    return land ? land->GetName().CStr() : "none";
}

} // namespace

std::string NameOf(const Player* player)
{
    // A null player and a player without a character both give "nobody".
    Character* character = player ? player->GetCharacter() : nullptr;
    return character ? character->GetFullName().CStr() : "nobody";
}

RecordingScreens::RecordingScreens()
{
    GameScreens::Install(this);
}

RecordingScreens::~RecordingScreens() = default;

u8 RecordingScreens::RunMessageBox(const char* caption, const char* text, Picture*, u8)
{
    // A null caption or text becomes empty, so a box with neither records "message : ".
    lines.push_back(std::string("message ") + (caption ? caption : "") + ": " + (text ? text : ""));
    return messageAnswer;
}

void RecordingScreens::FlashCapture(Land* land, Player* newOwner)
{
    lines.push_back("flash " + LandName(land) + " " + NameOf(newOwner));
}

void RecordingScreens::ScrollToLand(Land* land)
{
    lines.push_back("scroll " + LandName(land));
}

void RecordingScreens::SelectLand(Land* land)
{
    lines.push_back("select " + LandName(land));
}

void RecordingScreens::DisableMapScreen()
{
    lines.push_back("turn over");
}

void RecordingScreens::SetStatus(const char* text)
{
    lines.push_back(std::string("status ") + (text ? text : ""));
}

void RecordingScreens::HideActions()
{
    lines.push_back("hide actions");
}

void RecordingScreens::RefreshStock()
{
    lines.push_back("refresh stock");
}

u8 RecordingScreens::RunDefendDialog(Land* land)
{
    lines.push_back("defend dialog " + LandName(land));
    return defendAnswer;
}

void RecordingScreens::ShowBattleResult(bool victory, Land* land, const Army& attackerLosses,
                                        const Army& defenderLosses)
{
    // Example: a victory at Ash where the attacker's losses total 3 and the defender's 5 records
    // "victory dialog Ash 3 5".
    lines.push_back(std::string(victory ? "victory" : "defeat") + " dialog " + LandName(land) + " " +
                    std::to_string(attackerLosses.TotalCount()) + " " +
                    std::to_string(defenderLosses.TotalCount()));
}

void RecordingScreens::ReturnFromBattle()
{
    lines.push_back("map screen");
}

void RecordingScreens::ShowTurnInfo(Player* player, const char* text)
{
    lines.push_back("turn dialog " + NameOf(player) + ": " + (text ? text : ""));
}

std::vector<std::string> RecordingScreens::Only(const std::vector<std::string>& prefixes) const
{
    std::vector<std::string> kept;
    for (const std::string& line : lines)
        for (const std::string& prefix : prefixes)
            if (line.rfind(prefix, 0) == 0)
            {
                kept.push_back(line);
                break;
            }
    return kept;
}
