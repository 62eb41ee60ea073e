/*
 * Credits a gift's money to the receiver at its turn start and moves the pair's rating by the gift
 * alteration of their current level. The amount is the only value stored after DiplomacyRecord's.
 */
#include "world/records/GiftRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/diplomacy/Alteration.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/economy/Quantity.h"
#include "world/players/Player.h"

GiftRecord::GiftRecord(Player* sender, u16 amount)
    : DiplomacyRecord(ClassNameText, sender, nullptr), amount(amount)
{
}

GiftRecord::GiftRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

GiftRecord::~GiftRecord() = default;

void GiftRecord::Load(InStream& stream)
{
    DiplomacyRecord::Load(stream);
    amount = stream.ReadU16();
}

void GiftRecord::Save(OutStream& stream) const
{
    DiplomacyRecord::Save(stream);
    stream.WriteU16(amount);
}

void GiftRecord::StartTurn(Player& receiver)
{
    Stock& stock = receiver.GetStock();
    stock.SetMoney(AddQuantity(stock.GetMoney(), amount));
    Relation* relation = Player::GetRelation(&receiver, sender);
    // Without a relation or a level there is no alteration to read, so the money still arrives but
    // the rating stays as it was.
    if (relation && relation->GetLevel())
        relation->AddRating(relation->GetLevel()->GetAlteration().GetGift());
}
