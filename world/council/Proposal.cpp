/*
 * Holds the state that every proposal kind shares and writes its texts lazily through the kind's
 * Describe.
 */
#include "world/council/Proposal.h"

#include "world/council/Advisor.h"
#include "world/council/Council.h"
#include "world/military/Army.h"

Proposal::Proposal(Advisor* advisor, const char* title, u8 final)
    : advisor(advisor), player(advisor ? advisor->GetPlayer() : nullptr), final(final)
{
    if (title)
        (void)this->title.Assign(title);
}

Proposal::~Proposal() = default;

const String& Proposal::GetTitle() const
{
    if (!described)
    {
        // The flag is set before Describe, so a Describe that reads the title back does not
        // describe again.
        described = true;
        Describe();
    }
    return title;
}

const String& Proposal::GetDescription() const
{
    (void)GetTitle();
    return description;
}

void Proposal::Describe() const {}

void Proposal::Renew()
{
    rating = 0;
    mandatory = 0;
    described = false;
}

i8 Proposal::Vote(Advisor&)
{
    return 0;
}

u32 Proposal::Perform()
{
    return 0;
}

void Proposal::SpreadArmy(const Army& army)
{
    // Does nothing without an advisor or without a Defense advisor in its council.
    if (advisor)
        if (Advisor* defense = advisor->GetCouncil().GetDefense())
            defense->GarrisonLands(army);
}
