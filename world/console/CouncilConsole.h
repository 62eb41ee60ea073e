#pragma once

// The console service of a player's council, named after the player's character followed by
// ".council": convoke the advisors, read their advice and needs, list the proposals with their
// ids (their places in the council's list of all proposals, good until the next convocation), show
// one, and perform one or a whole deliberation. Performing is refused outside the player's own open
// turn ("not this player's turn"): the actions it runs belong to that turn.

#include "foundation/console/Service.h"

class Council;
class Player;

class CouncilConsole : public Service
{
public:
    // The player's council is made when a command first needs it.
    explicit CouncilConsole(Player* player);
    // A service without name and prompt yet, for a player that is being loaded: the player's Load
    // calls Rename as soon as it knows its character.
    struct Unnamed
    {
    };
    CouncilConsole(Player* player, Unnamed);
    ~CouncilConsole() override;

    void HandleLine(ServiceSession& session, const char* line) override;
    // Takes the name and prompt of the player's character again (a loaded player learns its
    // character after its console was made).
    void Rename();

private:
    // The service under the name, its prompt made from it before the name is taken over.
    CouncilConsole(Player* player, String&& name);
    void List(ServiceSession& session, const char* key);
    void Info(ServiceSession& session, const char* id);
    void Perform(ServiceSession& session, bool withId, const char* id);

    Council* TheCouncil() const;

    Player* player;
};
