/*
 * Answers a diplomatic offer. Accept checks the offer and both players, asks the subclass for an
 * acceptance, applies its level to the relation and sends it back. EndTurn sends the subclass's
 * rejection when Accept has not run. The answered flag, set only by Accept and stored after
 * DiplomacyRecord's values, stops a second acceptance and the end-of-turn rejection.
 */
#include "world/records/OfferRecord.h"

#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/diplomacy/Relation.h"
#include "world/players/Player.h"

OfferRecord::OfferRecord(const char* className, Player* sender) : DiplomacyRecord(className, sender, nullptr)
{
}

OfferRecord::OfferRecord(u32 id, LoadTag tag) : DiplomacyRecord(id, tag) {}

OfferRecord::~OfferRecord() = default;

void OfferRecord::Load(InStream& stream)
{
    DiplomacyRecord::Load(stream);
    answered = stream.ReadU8();
}

void OfferRecord::Save(OutStream& stream) const
{
    DiplomacyRecord::Save(stream);
    stream.WriteU8(answered);
}

void OfferRecord::EndTurn(Player& receiver)
{
    if (!answered)
        Answer(MakeRejection(receiver));
}

bool OfferRecord::MayAccept(Player&) const
{
    return true;
}

u8 OfferRecord::Accept(Player& receiver)
{
    Relation* relation = Player::GetRelation(&receiver, sender);
    // No alliance or peace with a ruler who has vanished from the game.
    if (answered || !relation || !sender || sender->IsVanished() || !MayAccept(receiver))
        return 0;
    DiplomacyRecord* answer = MakeAcceptance(receiver);
    // An acceptance carrying no level was never handed to Answer, so it is deleted here and
    // neither the relation nor the flag changes.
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
