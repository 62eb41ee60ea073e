#pragma once

// The record-to-card table of the turn report: which card each record class makes, keyed by the
// record's persistent class name (Persistent::ClassName), so that the world's records know nothing
// of the interface. A record of a class the table lacks, or one whose object is not of the class
// its name says, makes no card.
//
//   IncidentRecord  IncidentCard          ProposeAllianceRecord  ProposeAllianceCard
//   StockRecord     StockCard             BreakupRecord          BreakupCard
//   RobberyRecord   RobberyCard           ProposePeaceRecord     ProposePeaceCard
//   BattleRecord    BattleCard            WarRecord              WarCard
//   CaptureRecord   LandCard "CaptureCard"  GiftRecord           GiftCard
//   VanishRecord    VanishCard            DemandRecord           DemandCard
//   AcceptAllianceRecord, RejectAllianceRecord, AcceptPeaceRecord, RejectPeaceRecord,
//   AcceptDemandRecord, RejectDemandRecord: the card of the same name.

#include "foundation/Types.h"

class Frame;
class Record;
class ReportCard;

class RecordCards
{
public:
    static constexpr u16 EntryCount = 18;

    // The record's card, made with the parent (which owns it from then on); null when the record
    // makes none.
    static ReportCard* CreateCard(Frame& parent, Record& record);
    // The class name of the table's entry; null past the end.
    static const char* RecordClassAt(u16 index);
};
