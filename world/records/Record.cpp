/*
 * Base of every report record. It holds the text, picture and category words and stores the text
 * and categories as its values, and subclasses load and save these first before appending their
 * own. It gives empty turn hooks and registers each leaf record class with the object store, so
 * loading can create a record by its class name.
 */
#include "world/records/Record.h"

#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/OutStream.h"
#include "world/records/BattleRecord.h"
#include "world/records/CaptureRecord.h"
#include "world/records/DiplomacyRecord.h"
#include "world/records/IncidentRecord.h"
#include "world/records/RobberyRecord.h"
#include "world/records/StockRecord.h"
#include "world/records/VanishRecord.h"

Record::Record(const char* className, const char* text, Picture* picture)
    : Persistent(className), text(text), picture(picture)
{
    // Every new record is in the category "All". The loading constructor skips this because the
    // categories come from the stream.
    categories.Add("All");
}

Record::Record(u32 id, LoadTag tag) : Persistent(id, tag) {}

Record::~Record() = default;

void Record::Load(InStream& stream)
{
    stream.ReadString(text);
    // A stream that already ran short holds no categories: their count would be garbage.
    if (!stream.ReadFailed())
        categories.Read(stream);
}

void Record::Save(OutStream& stream) const
{
    text.Write(stream);
    categories.Write(stream);
}

void Record::StartTurn(Player&) {}

void Record::EndTurn(Player&) {}

void Record::AddCategory(const char* word)
{
    categories.Add(word);
}

bool Record::HasCategory(const char* word) const
{
    // A null word matches nothing rather than reaching the list.
    return word && categories.Contains(word);
}

bool Record::RegisterClasses(ObjectStore& store)
{
    // The && chain stops at the first class that cannot be added, leaving the later classes
    // unregistered, the diplomacy ones included.
    return store.AddClass(new PersistentClassOf<IncidentRecord>(IncidentRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<StockRecord>(StockRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<RobberyRecord>(RobberyRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<BattleRecord>(BattleRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<CaptureRecord>(CaptureRecord::ClassNameText)) &&
           store.AddClass(new PersistentClassOf<VanishRecord>(VanishRecord::ClassNameText)) &&
           DiplomacyRecord::RegisterClasses(store);
}
