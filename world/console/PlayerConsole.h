#pragma once

// The console service of a player, named after its character: its location, treasury, income,
// shortage, market, campaign army, garrisons, recruits, forces, reach and score, and changes to its
// treasury and campaign army. Looking at another player's location, treasury, campaign army or
// reach while a player is current ("peeking") sets the current player's cheat flag; every change
// sets it, whoever's service made it. The other commands set nothing.

#include "foundation/console/Service.h"

class ConsoleLine;
class Player;

class PlayerConsole : public Service
{
public:
    explicit PlayerConsole(Player* player);
    // A service without name and prompt yet, for a player that is being loaded: the player's Load
    // calls Rename as soon as it knows its character.
    struct Unnamed
    {
    };
    PlayerConsole(Player* player, Unnamed);
    ~PlayerConsole() override;

    void HandleLine(ServiceSession& session, const char* line) override;
    // Takes the name and prompt of the player's character again (a loaded player learns its
    // character after its services were made).
    void Rename();

private:
    // The service under the name, its prompt made from it before the name is taken over.
    PlayerConsole(Player* player, String&& name);
    void Peek();
    static void MarkChange();
    void StockCommand(ServiceSession& session, const ConsoleLine& line);
    void CampaignCommand(ServiceSession& session, const ConsoleLine& line);
    void ReachableCommand(ServiceSession& session, const ConsoleLine& line);

    Player* player;
};
