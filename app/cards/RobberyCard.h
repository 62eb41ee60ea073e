#pragma once

// A robbery of one of the player's fortresses (record "RobberyCard"): the land and the money
// stolen ("StolenLabel", its caption's template filled with the amount).

#include "app/cards/LandCard.h"

class Label;
class RobberyRecord;

class RobberyCard : public LandCard
{
public:
    static constexpr const char* RecordName = "RobberyCard";
    static const BoundChild BoundChildren[];
    static const ChildBindings Bindings;

    RobberyCard(Frame* parent, RobberyRecord& record);
    ~RobberyCard() override;

    void BindChildren() override;

private:
    RobberyRecord& robbery;
    Label* stolenLabel = nullptr;
};
