#pragma once

// The console service of a player's council, named after the player's character followed by
// ".council": convoke the advisors, read their advice and needs, list the proposals with their
// ids (their places in the council's list of all proposals, good until the next convocation), show
// one, and perform one or a whole deliberation. Performing is refused outside the player's own open
// turn ("not this player's turn"): the actions it runs belong to that turn.

#include "foundation/console/Service.h"

class Council;

class CouncilConsole : public Service
{
public:
    explicit CouncilConsole(Council* council);
    ~CouncilConsole() override;

    void HandleLine(ServiceSession& session, const char* line) override;
    // Takes the name and prompt of the player's character again (a loaded player learns its
    // character after its council was made).
    void Rename();

private:
    void List(ServiceSession& session, const char* key);
    void Info(ServiceSession& session, const char* id);
    void Perform(ServiceSession& session, bool withId, const char* id);

    Council* council;
};
