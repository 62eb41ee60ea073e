#include "world/records/ProposeAllianceRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/diplomacy/Relation.h"
#include "world/players/CPUPlayer.h"
#include "world/records/AcceptAllianceRecord.h"
#include "world/records/RejectAllianceRecord.h"

ProposeAllianceRecord::ProposeAllianceRecord(Player* sender) : DiplomacyRecord(ClassNameText, sender, nullptr)
{
}

ProposeAllianceRecord::ProposeAllianceRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

ProposeAllianceRecord::~ProposeAllianceRecord() = default;

void ProposeAllianceRecord::Load(InStream& stream)
{
    DiplomacyRecord::Load(stream);
    answered = stream.ReadU8();
}

void ProposeAllianceRecord::Save(OutStream& stream) const
{
    DiplomacyRecord::Save(stream);
    stream.WriteU8(answered);
}

void ProposeAllianceRecord::StartTurn(Player& receiver)
{
    if (auto* computer = dynamic_cast<CPUPlayer*>(&receiver); computer && !receiver.IsHuman())
        computer->ConsiderAlliance(*this);
}

void ProposeAllianceRecord::EndTurn(Player& receiver)
{
    if (!answered)
        Answer(new RejectAllianceRecord(&receiver));
}

u8 ProposeAllianceRecord::Accept(Player& receiver)
{
    Relation* relation = Player::GetRelation(&receiver, sender);
    if (answered || !relation)
        return 0;
    // An oath binds to one ruler only, on either side.
    Player* receiverAlly = Player::FindAlly(&receiver);
    Player* senderAlly = Player::FindAlly(sender);
    if ((receiverAlly && receiverAlly != sender) || (senderAlly && senderAlly != &receiver))
        return 0;
    auto* answer = new AcceptAllianceRecord(&receiver);
    if (!answer->GetLevel())
    {
        delete answer;
        return 0;
    }
    relation->SetLevel(answer->GetLevel());
    receiver.RefreshShared();
    Answer(answer);
    answered = 1;
    return 1;
}
