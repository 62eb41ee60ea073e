#pragma once

// The advisors that play for a player.
//
// Every player owns a council, made at the player's first call for it and never saved; only a
// computer player plays through it, and the console can drive any player's. The council's console
// service belongs to the player, so that it is there before the council is. A computer turn is one
// deliberation: the advisors act on the player's armies, then the council repeatedly convokes them (they
// assess the player's affairs and propose actions), rates every proposal by every advisor's vote, turns the
// ratings into percentages within their kind (prior or final) and draws prior proposals by chance
// in proportion to their ratings, performing each at once, until none is left within the
// advisors' allowances; last it draws one final proposal and performs it.
//
// Sorting keeps the order of equal ratings (the advisors' order, then the order of each advisor's
// proposals, lands and players), and every random number comes from rand() in a fixed order, so
// that one seed plays one game everywhere.
//
// The proposals exist from one convocation to the next: the advisors keep them, `proposals` lists
// them all and `prior` and `final` are views into it, highest rating first.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"

class Advisor;
class CouncilConsole;
class CouncilSummary;
class DiplomacyAdvisor;
class Land;
class Player;
class Proposal;
class Stock;

class Council
{
public:
    // Makes the summary and the seven advisors: Defense, Diplomacy, Intelligence, Military,
    // Offense, Security, Supply (the order of every walk over the advisors).
    explicit Council(Player* player);
    ~Council();

    Council(const Council&) = delete;
    Council& operator=(const Council&) = delete;

    // The advisor of that key (case-sensitive), or null.
    Advisor* FindAdvisor(const char* key) const;
    // The sum of every advisor's needs; the second form sums into a stock of the caller's (see
    // Stock::ClearToWorld).
    Stock GetNeeds() const;
    void GetNeeds(Stock& sum) const;
    // Refreshes the summary, then every advisor assesses it.
    void Assess();
    // Drops the last proposals, lets every advisor propose, rates the proposals and drops those
    // rated 0 or below, turns the ratings into percentages of their kind (dropping shares of 0) and sorts
    // them into the prior and final lists.
    void Propose();
    void Convoke();
    // The proposal's rating plus each advisor's vote times its weight in percent, truncated toward
    // zero.
    void RateProposal(Proposal& proposal);
    // Rates the lands (by the advisor, or by all advisors when null) into their ratings and sorts
    // the list by them, highest first.
    void RateLands(PointerArray<Land>& lands, Advisor* advisor);
    // Takes the council's own player and vanished players out of the list, rates the others into
    // their council ratings and sorts the list by them, highest first. Pass a list of one's own:
    // the list is changed.
    void RatePlayers(PointerArray<Player>& players, Advisor* advisor);
    // Keeps the first n proposals of the advisor in the list and takes its later ones out (they
    // stay in the proposals list).
    void TrimToAllowance(PointerArray<Proposal>& list, Advisor* advisor, u16 n);
    // Draws a proposal in proportion to the ratings: r = rand() % sum, and the first proposal at
    // which r minus the ratings so far falls to 0 or below. Null for an empty list (no draw).
    Proposal* PickProposal(PointerArray<Proposal>& list);
    // One computer turn: the advisors act, prior proposals are drawn and performed within the
    // allowances, then one final proposal is drawn and performed. The result is the final
    // proposal's, or 0 when none was drawn.
    u32 Deliberate();

    Player* GetPlayer() const { return player; }
    // The player's council service; null without a player.
    CouncilConsole* GetConsole() const;
    CouncilSummary& GetSummary() const { return *summary; }
    const ObjectList<Advisor>& GetAdvisors() const { return advisors; }
    Advisor* GetDefense() const { return defense; }
    DiplomacyAdvisor* GetDiplomacy() const { return diplomacy; }
    PointerArray<Proposal>& GetProposals() { return proposals; }
    const PointerArray<Proposal>& GetProposals() const { return proposals; }
    PointerArray<Proposal>& GetPrior() { return prior; }
    PointerArray<Proposal>& GetFinal() { return final; }

private:
    Player* player;
    CouncilSummary* summary;
    ObjectList<Advisor> advisors;
    Advisor* defense = nullptr;
    DiplomacyAdvisor* diplomacy = nullptr;
    PointerArray<Proposal> proposals;
    PointerArray<Proposal> prior;
    PointerArray<Proposal> final;
};
