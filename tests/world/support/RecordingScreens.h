#pragma once

// Game screens for tests that write down, one line each, what the world asks them to show, in
// order. Installed while it lives. The defend dialog answers `defendAnswer`, the
// message boxes `messageAnswer`.
//
// Lines: "message CAPTION: TEXT", "status TEXT", "hide actions", "scroll LAND", "select LAND"
// ("select none"), "flash LAND PLAYER", "refresh stock", "defend dialog LAND", "victory dialog
// LAND A D" and "defeat dialog LAND A D" (A and D the total losses of attacker and defender),
// "map screen", "turn dialog PLAYER: TEXT", "turn over". A player is named by its character's
// full name.

#include "world/rules/GameScreens.h"

#include <string>
#include <vector>

class RecordingScreens : public GameScreens
{
public:
    RecordingScreens();
    ~RecordingScreens() override;

    u8 RunMessageBox(const char* caption, const char* text, Picture* picture, u8 mode) override;
    void FlashCapture(Land* land, Player* newOwner) override;
    void ScrollToLand(Land* land) override;
    void SelectLand(Land* land) override;
    void DisableMapScreen() override;
    void SetStatus(const char* text) override;
    void HideActions() override;
    void RefreshStock() override;
    u8 RunDefendDialog(Land* land) override;
    void ShowBattleResult(bool victory, Land* land, const Army& attackerLosses,
                          const Army& defenderLosses) override;
    void ReturnFromBattle() override;
    void ShowTurnInfo(Player* player, const char* text) override;

    // The lines that start with one of the prefixes, in order.
    std::vector<std::string> Only(const std::vector<std::string>& prefixes) const;

    std::vector<std::string> lines;
    u8 defendAnswer = 1;
    u8 messageAnswer = 0;
};

// A player's name in the lines: its character's full name.
std::string NameOf(const Player* player);
