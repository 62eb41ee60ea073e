#pragma once

// A random event that may strike a player's land at its turn start: a definition of the world's
// "Incidents" section, of one of four kinds (NegativeIncident, PositiveIncident, PenaltyIncident,
// RevoltIncident; see IncidentFactory). Each tells how likely it is for a land, 0 when it cannot
// happen there, and applies itself to an owned land, reporting to the owner in an IncidentRecord.
//
// Quantities are computed in 32 bits and clamped to what exists: an incident never takes more
// people or troops than a land has, nor gives more than its limits hold.

#include "foundation/Types.h"
#include "foundation/text/String.h"
#include "world/military/Army.h"
#include "world/rules/Entity.h"

class IncidentRecord;
class Land;
class Player;
class Product;

class IncidentType : public Entity
{
public:
    // Caption and Details (first values, empty when absent) and Likehood (0 when absent).
    explicit IncidentType(const Node* node);
    ~IncidentType() override;

    // The weight of the incident for the land this turn, out of at least 100; Likehood here.
    virtual u8 Likelihood(const Land& land) const;
    // Applies the incident to a land that has an owner.
    virtual void Apply(Land& land) = 0;

    const String& GetCaption() const { return caption; }
    const String& GetDetails() const { return details; }
    u8 GetLikehood() const { return likehood; }

protected:
    // A new record of this incident about the land.
    IncidentRecord* MakeRecord(Land& land);
    // Appends the record to the records of the land's owner; deletes it when there is none.
    static void Post(Land& land, IncidentRecord* record);

private:
    String caption;
    String details;
    u8 likehood = 0;
};

// The world's product named by the node's "Production"; none when absent or unknown.
Product* IncidentProduct(const Node* node);

// Changes the land's population by `delta` people within its limits (0 and its maximum); takes
// the change in steps that fit the land's signed 16-bit operation. Returns the size of the change
// that took place.
u16 ChangePopulation(Land& land, i32 delta);

// Each count of the guard times percent / 100 (in 32 bits): as a loss never more than the count,
// as a gain never more than the count can still grow by.
Army ArmyLoss(const Army& guard, u8 percent);
Army ArmyGain(const Army& guard, u8 percent);
