#pragma once

// One action that an advisor puts before its player's council.
//
// A proposal carries the advisor that made it, the player it is carried out for, a title and a
// description for the console, a rating and two flags: final (the action closes a computer
// player's turn; prior ones, scouting and trading, do not) and mandatory (when any final proposal
// is mandatory the council draws among those only). The council owns every proposal and deletes
// them all at its next convocation, so a proposal pointer is good only until then. Proposals are
// never saved.
//
// Perform returns the result of the action it carries out: nonzero when the action was done. A
// final proposal that acts has ended the turn; one that returns 0 has left it open for its caller
// to end.

#include "foundation/Types.h"
#include "foundation/text/String.h"

class Advisor;
class Army;
class Player;

class Proposal
{
public:
    // The title may be null (an empty title).
    Proposal(Advisor* advisor, const char* title, u8 final);
    virtual ~Proposal();

    Proposal(const Proposal&) = delete;
    Proposal& operator=(const Proposal&) = delete;

    // The advisor's vote on this proposal: the vote operation of the proposal's kind; 0 in the
    // base.
    virtual i8 Vote(Advisor& voter);
    // Carries the proposal out for its player; 0 and nothing in the base.
    virtual u32 Perform();

    Advisor* GetAdvisor() const { return advisor; }
    Player* GetPlayer() const { return player; }
    const String& GetTitle() const { return title; }
    const String& GetDescription() const { return description; }
    u8 IsFinal() const { return final; }
    i16 GetRating() const { return rating; }
    void SetRating(i16 value) { rating = value; }
    u8 IsMandatory() const { return mandatory; }
    void SetMandatory(u8 value) { mandatory = value; }

protected:
    // Spreads a copy of the army over the player's reachable lands as guards, through the
    // council's Defense advisor.
    void SpreadArmy(const Army& army);
    // The description of most kinds.
    static constexpr const char* NoInformation = "No additional information";

    Advisor* advisor;
    Player* player;
    String title;
    String description;

private:
    u8 final;
    i16 rating = 0;
    u8 mandatory = 0;
};
