#pragma once

// One action that an advisor puts before its player's council.
//
// A proposal carries the advisor that made it, the player it is carried out for, a title and a
// description for the console, a rating and two flags: final (the action closes a computer
// player's turn; prior ones, scouting and trading, do not) and mandatory (when any final proposal
// is mandatory the council draws among those only). The advisor that makes a proposal keeps it
// (in a ProposalPool) and renews it for another action at a later convocation, so a proposal
// pointer stands for its action only until the council's next convocation. Proposals are never
// saved.
//
// The title and the description are written when they are first asked for (the console asks; a
// turn makes many proposals that nobody reads), from what the proposal holds then.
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
    const String& GetTitle() const;
    const String& GetDescription() const;
    u8 IsFinal() const { return final; }
    i16 GetRating() const { return rating; }
    void SetRating(i16 value) { rating = value; }
    u8 IsMandatory() const { return mandatory; }
    void SetMandatory(u8 value) { mandatory = value; }

protected:
    // Writes the title and the description of the kind into `title` and `description`; the base
    // keeps the title it was made with and no description.
    virtual void Describe() const;
    // Makes the proposal new for another action of its kind: no rating, not mandatory, and the
    // texts written again when next asked for. Each kind's Renew sets its action and calls this.
    void Renew();
    // Spreads a copy of the army over the player's reachable lands as guards, through the
    // council's Defense advisor.
    void SpreadArmy(const Army& army);
    // The description of most kinds.
    static constexpr const char* NoInformation = "No additional information";

    Advisor* advisor;
    Player* player;
    mutable String title;
    mutable String description;

private:
    mutable bool described = false;
    u8 final;
    i16 rating = 0;
    u8 mandatory = 0;
};
