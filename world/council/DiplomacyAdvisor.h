#pragma once

// The advisor of the player's relations. It rates other players (kin of the same nation, smaller
// and weaker players rate lower), proposes to break with a weak ally or, with two players left,
// with anyone it cannot attack, to recess the relation with a disliked neighbour or advance it
// with a liked one, and answers the offers and demands that reach its player: it accepts by the
// record's Accept and otherwise leaves the offer unanswered (it then rejects itself at the end of
// the turn).

#include "world/council/Advisor.h"
#include "world/council/ProposalPool.h"
#include "world/council/RelationshipProposal.h"

class DemandRecord;
class ProposeAllianceRecord;
class ProposePeaceRecord;

class DiplomacyAdvisor : public Advisor
{
public:
    explicit DiplomacyAdvisor(Council& council);
    ~DiplomacyAdvisor() override;

    void Assess(const CouncilSummary& summary) override;
    void Propose() override;
    i8 RatePlayer(Player& other) override;

    void ConsiderAlliance(ProposeAllianceRecord& offer);
    void ConsiderPeace(ProposePeaceRecord& offer);
    void ConsiderDemand(DemandRecord& demand);

private:
    // Appends every player of the session, in turn order.
    static void AllPlayers(PointerArray<Player>& out);
    bool AllowsAttack(Player* other) const;
    bool IsAlly(Player* other) const;
    u8 AllianceMinimum() const;
    // The strength of the player's forces.
    u16 Strength(const Player& p);

    ProposalPool<RelationshipProposal> relationships;
    Army forces{Army::Unmade()};
};
