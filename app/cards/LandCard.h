#pragma once

// A card about one of the player's lands ("LandInfo" shows it). A tap closes the report and shows
// the land on the map: the map view scrolls to it and selects it. Made as it stands for a capture
// (the record "CaptureCard") and as the base of the incident, robbery and battle cards.

#include "app/cards/ReportCard.h"

class Land;
class LandInfo;
class LandRecord;

class LandCard : public ReportCard
{
public:
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    LandCard(Frame* parent, const Node* cardRecord, LandRecord& record);
    ~LandCard() override;

    void BindChildren() override;
    void Activate() override;

    Land* GetLand() const { return land; }

private:
    Land* land = nullptr;
    LandInfo* landInfo = nullptr;
};
