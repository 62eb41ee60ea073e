/*
 * Keeps a tribute demand and its answered flag. A computer receiver weighs it at turn start,
 * Accept moves the money and answers, and EndTurn rejects the demand if it is still unanswered.
 * Every answer goes back through DiplomacyRecord::Answer.
 */
#include "world/records/DemandRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/economy/Quantity.h"
#include "world/players/CPUPlayer.h"
#include "world/records/AcceptDemandRecord.h"
#include "world/records/RejectDemandRecord.h"

DemandRecord::DemandRecord(Player* sender, u16 amount)
    : DiplomacyRecord(ClassNameText, sender, nullptr), amount(amount)
{
}

DemandRecord::DemandRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

DemandRecord::~DemandRecord() = default;

void DemandRecord::Load(InStream& stream)
{
    DiplomacyRecord::Load(stream);
    amount = stream.ReadU16();
    answered = stream.ReadU8();
}

void DemandRecord::Save(OutStream& stream) const
{
    DiplomacyRecord::Save(stream);
    stream.WriteU16(amount);
    stream.WriteU8(answered);
}

void DemandRecord::StartTurn(Player& receiver)
{
    // Only a receiver that is a CPUPlayer and not played by a person weighs the demand.
    if (auto* computer = dynamic_cast<CPUPlayer*>(&receiver); computer && !receiver.IsHuman())
        computer->ConsiderDemand(*this);
}

void DemandRecord::EndTurn(Player& receiver)
{
    // The rejection carries the full amount that was asked.
    if (!answered)
        Answer(new RejectDemandRecord(&receiver, amount));
}

u8 DemandRecord::Accept(Player& receiver)
{
    // A sender who has vanished from the game is paid nothing.
    if (answered || !sender || sender == &receiver || sender->IsVanished())
        return 0;
    Stock& payer = receiver.GetStock();
    // The payment is the smaller of the amount and the receiver's money, so 50 asked of 30 held
    // pays 30. The sender's money rises through AddQuantity.
    u16 paid = amount < payer.GetMoney() ? amount : payer.GetMoney();
    payer.SetMoney(u16(payer.GetMoney() - paid));
    Stock& payee = sender->GetStock();
    payee.SetMoney(AddQuantity(payee.GetMoney(), paid));
    Answer(new AcceptDemandRecord(&receiver, paid));
    answered = 1;
    return 1;
}
