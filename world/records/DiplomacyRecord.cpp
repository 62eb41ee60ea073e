/*
 * Holds the level shared by the diplomacy records, saves it by id and finds it again by id on
 * load. At the receiver's turn start it sets the sender–receiver relation to that level. It also
 * sends answers to the sender and registers the twelve record classes with the object store.
 */
#include "world/records/DiplomacyRecord.h"

#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "foundation/text/KeyText.h"
#include "foundation/text/String.h"
#include "world/diplomacy/DiplomacyLevel.h"
#include "world/diplomacy/Relation.h"
#include "world/players/Player.h"
#include "world/records/AcceptAllianceRecord.h"
#include "world/records/AcceptDemandRecord.h"
#include "world/records/AcceptPeaceRecord.h"
#include "world/records/BreakupRecord.h"
#include "world/records/DemandRecord.h"
#include "world/records/GiftRecord.h"
#include "world/records/ProposeAllianceRecord.h"
#include "world/records/ProposePeaceRecord.h"
#include "world/records/RejectAllianceRecord.h"
#include "world/records/RejectDemandRecord.h"
#include "world/records/RejectPeaceRecord.h"
#include "world/records/WarRecord.h"
#include "world/records/WorldText.h"
#include "world/rules/World.h"

DiplomacyRecord::DiplomacyRecord(const char* className, Player* sender, DiplomacyLevel* level)
    : PlayerRecord(className, sender, WorldText(className)), level(level)
{
    AddCategory("Diplomacy");
}

DiplomacyRecord::DiplomacyRecord(u32 id, LoadTag tag) : PlayerRecord(id, tag) {}

DiplomacyRecord::~DiplomacyRecord() = default;

void DiplomacyRecord::Load(InStream& stream)
{
    PlayerRecord::Load(stream);
    KeyText id(stream);
    // An empty id, or one the current world lacks, leaves the record with no level, so its turn
    // start changes nothing.
    level = id.IsEmpty() ? nullptr : FindLevel(id.CStr());
}

void DiplomacyRecord::Save(OutStream& stream) const
{
    PlayerRecord::Save(stream);
    stream.WriteText(level ? level->GetId() : nullptr);
}

void DiplomacyRecord::StartTurn(Player& receiver)
{
    // Records without a level, such as demands and paid-demand answers, change nothing. Nothing
    // changes either when the two players have no relation.
    if (!level)
        return;
    if (Relation* relation = Player::GetRelation(&receiver, sender))
        relation->SetLevel(level);
}

DiplomacyLevel* DiplomacyRecord::FindLevel(const char* id)
{
    World* world = World::Current();
    return world ? world->FindDiplomacyLevel(id) : nullptr;
}

void DiplomacyRecord::Answer(Record* answer) const
{
    // With a sender the answer goes to PostRecord; without one it is deleted here, so the caller
    // never keeps it.
    if (sender)
        sender->PostRecord(answer);
    else
        delete answer;
}

bool DiplomacyRecord::RegisterClasses(ObjectStore& store)
{
    // The && chain stops at the first class that cannot be added, so the later classes go
    // unregistered and false is returned.
    return store.AddClass(
               new PersistentClassOf<ProposeAllianceRecord>(ProposeAllianceRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<BreakupRecord>(BreakupRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<ProposePeaceRecord>(ProposePeaceRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<WarRecord>(WarRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<GiftRecord>(GiftRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<DemandRecord>(DemandRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<AcceptAllianceRecord>(AcceptAllianceRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<RejectAllianceRecord>(RejectAllianceRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<AcceptPeaceRecord>(AcceptPeaceRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<RejectPeaceRecord>(RejectPeaceRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<AcceptDemandRecord>(AcceptDemandRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<RejectDemandRecord>(RejectDemandRecord::ClassNameText));
}
