/*
 * Maps a record's class name to the card that shows it. CreateCard looks the name up in a fixed
 * table and calls that row's maker. The maker checks the object's real type, creates the card
 * under the parent and binds it with the card's table. A null name, a name not in the table, or an
 * object whose type differs from its name gives no card. RecordClassAt lets callers walk the table
 * by index.
 */
#include "app/cards/RecordCards.h"

#include "app/cards/AcceptAllianceCard.h"
#include "app/cards/AcceptDemandCard.h"
#include "app/cards/AcceptPeaceCard.h"
#include "app/cards/BattleCard.h"
#include "app/cards/BreakupCard.h"
#include "app/cards/DemandCard.h"
#include "app/cards/GiftCard.h"
#include "app/cards/IncidentCard.h"
#include "app/cards/LandCard.h"
#include "app/cards/ProposeAllianceCard.h"
#include "app/cards/ProposePeaceCard.h"
#include "app/cards/RejectAllianceCard.h"
#include "app/cards/RejectDemandCard.h"
#include "app/cards/RejectPeaceCard.h"
#include "app/cards/RobberyCard.h"
#include "app/cards/StockCard.h"
#include "app/cards/VanishCard.h"
#include "app/cards/WarCard.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "world/records/AcceptAllianceRecord.h"
#include "world/records/AcceptDemandRecord.h"
#include "world/records/AcceptPeaceRecord.h"
#include "world/records/BattleRecord.h"
#include "world/records/BreakupRecord.h"
#include "world/records/CaptureRecord.h"
#include "world/records/DemandRecord.h"
#include "world/records/GiftRecord.h"
#include "world/records/IncidentRecord.h"
#include "world/records/ProposeAllianceRecord.h"
#include "world/records/ProposePeaceRecord.h"
#include "world/records/RejectAllianceRecord.h"
#include "world/records/RejectDemandRecord.h"
#include "world/records/RejectPeaceRecord.h"
#include "world/records/RobberyRecord.h"
#include "world/records/StockRecord.h"
#include "world/records/VanishRecord.h"
#include "world/records/WarRecord.h"

#include <cstring>

namespace
{
// One row of the table: the record class name as ClassName reports it, and the function that makes
// its card.
struct Entry
{
    const char* recordClass;
    ReportCard* (*make)(Frame& parent, Record& record);
};

// The card of the record's own class; none when the object is of another class than its name says.
template <class Card, class Kind> ReportCard* Make(Frame& parent, Record& record)
{
    // The cast guards against a record whose name and type disagree; the new card is bound before
    // it is returned.
    auto* kind = dynamic_cast<Kind*>(&record);
    return kind ? (new Card(&parent, *kind))->Bind(Card::Bindings) : nullptr;
}

// A capture has no card class of its own. It gets a plain LandCard built from the library record
// "CaptureCard", or from no record when there is no current library or no such node.
ReportCard* MakeCapture(Frame& parent, Record& record)
{
    auto* capture = dynamic_cast<CaptureRecord*>(&record);
    Library* library = Library::Current();
    return capture
               ? (new LandCard(&parent, library ? library->FindNodeOrNull("CaptureCard") : nullptr, *capture))
                     ->Bind(LandCard::Bindings)
               : nullptr;
}

// Row order sets the indexes RecordClassAt returns; lookup uses the first row whose name matches.
const Entry Entries[RecordCards::EntryCount] = {
    {IncidentRecord::ClassNameText, &Make<IncidentCard, IncidentRecord>},
    {StockRecord::ClassNameText, &Make<StockCard, StockRecord>},
    {RobberyRecord::ClassNameText, &Make<RobberyCard, RobberyRecord>},
    {BattleRecord::ClassNameText, &Make<BattleCard, BattleRecord>},
    {CaptureRecord::ClassNameText, &MakeCapture},
    {VanishRecord::ClassNameText, &Make<VanishCard, VanishRecord>},
    {ProposeAllianceRecord::ClassNameText, &Make<ProposeAllianceCard, ProposeAllianceRecord>},
    {BreakupRecord::ClassNameText, &Make<BreakupCard, BreakupRecord>},
    {ProposePeaceRecord::ClassNameText, &Make<ProposePeaceCard, ProposePeaceRecord>},
    {WarRecord::ClassNameText, &Make<WarCard, WarRecord>},
    {GiftRecord::ClassNameText, &Make<GiftCard, GiftRecord>},
    {DemandRecord::ClassNameText, &Make<DemandCard, DemandRecord>},
    {AcceptAllianceRecord::ClassNameText, &Make<AcceptAllianceCard, AcceptAllianceRecord>},
    {RejectAllianceRecord::ClassNameText, &Make<RejectAllianceCard, RejectAllianceRecord>},
    {AcceptPeaceRecord::ClassNameText, &Make<AcceptPeaceCard, AcceptPeaceRecord>},
    {RejectPeaceRecord::ClassNameText, &Make<RejectPeaceCard, RejectPeaceRecord>},
    {AcceptDemandRecord::ClassNameText, &Make<AcceptDemandCard, AcceptDemandRecord>},
    {RejectDemandRecord::ClassNameText, &Make<RejectDemandCard, RejectDemandRecord>},
};
} // namespace

ReportCard* RecordCards::CreateCard(Frame& parent, Record& record)
{
    const char* recordClass = record.ClassName();
    // A record that reports no class name gets no card.
    if (!recordClass)
        return nullptr;
    // A linear scan with exact, case-sensitive comparison. The first matching row decides, and its
    // maker may still return null.
    for (const Entry& entry : Entries)
        if (std::strcmp(entry.recordClass, recordClass) == 0)
            return entry.make(parent, record);
    return nullptr;
}

const char* RecordCards::RecordClassAt(u16 index)
{
    // An index at or past EntryCount gives null, so a caller can walk the table until it reads
    // null.
    return index < EntryCount ? Entries[index].recordClass : nullptr;
}
