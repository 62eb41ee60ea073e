#include "world/records/ProposePeaceRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/diplomacy/Relation.h"
#include "world/players/CPUPlayer.h"
#include "world/records/AcceptPeaceRecord.h"
#include "world/records/RejectPeaceRecord.h"

ProposePeaceRecord::ProposePeaceRecord(Player* sender) : DiplomacyRecord(ClassNameText, sender, nullptr) {}

ProposePeaceRecord::ProposePeaceRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

ProposePeaceRecord::~ProposePeaceRecord() = default;

void ProposePeaceRecord::Load(InStream& stream)
{
    DiplomacyRecord::Load(stream);
    answered = stream.ReadU8();
}

void ProposePeaceRecord::Save(OutStream& stream) const
{
    DiplomacyRecord::Save(stream);
    stream.WriteU8(answered);
}

void ProposePeaceRecord::StartTurn(Player& receiver)
{
    if (auto* computer = dynamic_cast<CPUPlayer*>(&receiver); computer && !receiver.IsHuman())
        computer->ConsiderPeace(*this);
}

void ProposePeaceRecord::EndTurn(Player& receiver)
{
    if (!answered)
        Answer(new RejectPeaceRecord(&receiver));
}

u8 ProposePeaceRecord::Accept(Player& receiver)
{
    Relation* relation = Player::GetRelation(&receiver, sender);
    if (answered || !relation)
        return 0;
    auto* answer = new AcceptPeaceRecord(&receiver);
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
