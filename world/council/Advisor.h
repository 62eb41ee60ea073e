#pragma once

// One member of a player's council: a specialist that acts on the player's armies on its own,
// assesses the player's affairs, proposes actions, votes on every proposal and rates lands and
// players. The base does nothing and votes and rates 0; each of the seven advisors overrides what
// its judgement covers.
//
// An advisor's votes count with its weight in percent (100). Its allowance is the most of its
// prior proposals performed in one turn and the most of its final proposals that take part in the
// final draw. Its needs are what it wants to have in store; the Supply advisor trades toward the
// sum of all advisors' needs.

#include "foundation/Types.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/text/String.h"
#include "world/economy/Stock.h"
#include "world/military/Army.h"

class ArmyProposal;
class ArmyTargetProposal;
class AttackProposal;
class Council;
class CouncilSummary;
class Land;
class Player;
class Proposal;
class RecruitProposal;
class RelationshipProposal;
class RobberyProposal;
class ScoutProposal;
class TradeProposal;

class Advisor
{
public:
    // The caption is the text of the string tables' section "World" under the caption key (the
    // key itself when there is none).
    Advisor(Council& council, const char* key, const char* captionKey);
    virtual ~Advisor();

    Advisor(const Advisor&) = delete;
    Advisor& operator=(const Advisor&) = delete;

    virtual void BeginTurn();
    virtual void Assess(const CouncilSummary& summary);
    // Nonzero when the advisor changed the player's affairs.
    virtual u32 Act();
    virtual void Propose();

    virtual i8 VoteAttack(AttackProposal& proposal);
    virtual i8 VoteRelationship(RelationshipProposal& proposal);
    virtual i8 VoteArmyTarget(ArmyTargetProposal& proposal);
    virtual i8 VoteRecruit(RecruitProposal& proposal);
    virtual i8 VoteRobbery(RobberyProposal& proposal);
    virtual i8 VoteScout(ScoutProposal& proposal);
    virtual i8 VoteTrade(TradeProposal& proposal);
    virtual i8 VoteArmy(ArmyProposal& proposal);

    virtual i8 RateLand(Land& land);
    virtual i8 RatePlayer(Player& other);

    // Puts the proposal into the council's list with its initial rating. The advisor keeps the
    // proposal (in a ProposalPool); null adds nothing.
    void AddProposal(Proposal* proposal, i16 rating, bool mandatory);
    // This advisor's proposals in the council's list of all, prior or final proposals, in order.
    PointerArray<Proposal> GetProposals() const;
    PointerArray<Proposal> GetPriorProposals() const;
    PointerArray<Proposal> GetFinalProposals() const;
    // Spreads the army over the player's reachable lands as guards: each land's garrison grows by
    // an equal share, which the campaign army pays. Nothing when there is no reachable land or the
    // share is empty. The army may be the campaign army itself: the share is worked out first.
    void GarrisonLands(const Army& army);

    Council& GetCouncil() const { return council; }
    Player* GetPlayer() const { return player; }
    const String& GetKey() const { return key; }
    const String& GetCaption() const { return caption; }
    const String& GetAdvice() const { return advice; }
    u8 GetWeight() const { return weight; }
    u8 GetAllowance() const { return allowance; }
    Stock& GetNeeds() { return needs; }
    const Stock& GetNeeds() const { return needs; }

protected:
    // The live players of the session (none without a session), and every live player but this
    // advisor's, in turn order.
    static u8 CountLivePlayers();
    void LivePlayersExcept(PointerArray<Player>& out) const;

    Council& council;
    Player* player;
    String key;
    String caption;
    String advice;
    u8 weight = 100;
    u8 allowance = 1;
    Stock needs;
    // Working values of GarrisonLands and of the advisors' own steps, kept from turn to turn; a
    // step that uses them calls no other step that does.
    PointerArray<Land> workLands;
    PointerArray<Player> workPlayers;
    Army workShare{Army::Unmade()};
    Army workGarrison{Army::Unmade()};
};
