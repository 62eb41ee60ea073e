#include "world/council/AttackProposal.h"

#include "world/council/Advisor.h"
#include "world/military/Army.h"
#include "world/players/LandIntel.h"
#include "world/players/Player.h"

AttackProposal::AttackProposal(Advisor* advisor, Land* land) : TargetedProposal(advisor, 1, land) {}

AttackProposal::~AttackProposal() = default;

void AttackProposal::Renew(Land* land)
{
    Retarget(land);
}

void AttackProposal::Describe() const
{
    (void)title.Format("Attack %s", TargetName());
    (void)description.Assign(NoInformation);
}

i8 AttackProposal::Vote(Advisor& voter)
{
    return voter.VoteAttack(*this);
}

u32 AttackProposal::Perform()
{
    Army& campaign = player->GetCampaign();
    if (campaign.IsEmpty())
        return 0;
    if (LandIntel* known = player->GetIntelligence().Find(GetTargetLand()))
    {
        // The known defence in percent of the army's strength. An army without strength leaves
        // nothing behind; a defence many times the army's strength counts as 255 percent.
        u32 own = campaign.StrengthSum();
        if (own > 0)
        {
            u32 q = u32(known->GetArmy().StrengthSum()) * 100 / own;
            if (q > 255)
                q = 255;
            if (q < 50)
            {
                left = campaign;
                left.ScalePercent(u8(100 - 2 * q));
                SpreadArmy(left);
            }
        }
    }
    return player->Attack(GetTargetLand());
}
