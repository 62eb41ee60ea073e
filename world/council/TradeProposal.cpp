/*
 * Carries the sell and buy stocks of a trade. Describe writes them into the description, voting is
 * handed to each advisor's VoteTrade, and Perform passes both stocks to the player's Trade.
 */
#include "world/council/TradeProposal.h"

#include "world/council/Advisor.h"
#include "world/players/Player.h"

TradeProposal::TradeProposal(Advisor* advisor, const Stock& sell, const Stock& buy)
    : Proposal(advisor, "Trade goods", 0), sell(sell), buy(buy)
{
}

TradeProposal::~TradeProposal() = default;

void TradeProposal::Renew(const Stock& sellValue, const Stock& buyValue)
{
    Proposal::Renew();
    sell = sellValue;
    buy = buyValue;
}

void TradeProposal::Describe() const
{
    String text;
    // Each part that is not empty starts with a line break. With only buying the text is
    // "\nBuy:\n..."; with both empty the description is empty.
    if (!sell.IsEmpty())
    {
        (void)text.Append("\nSell:\n");
        (void)text.Append(sell.ToText().CStr());
    }
    if (!buy.IsEmpty())
    {
        (void)text.Append("\nBuy:\n");
        (void)text.Append(buy.ToText().CStr());
    }
    // Without the leading line break.
    (void)description.Assign(text.Length() > 0 ? text.CStr() + 1 : "");
}

i8 TradeProposal::Vote(Advisor& voter)
{
    return voter.VoteTrade(*this);
}

u32 TradeProposal::Perform()
{
    return player->Trade(sell, buy);
}
