#pragma once

// What an incident did to a land: the incident type, its further text, and the people (value),
// troops and production it took or gave.
//
// Stored form: Record's, then the incident type's id (String), value (u16), the army, the
// production. A type the loaded world lacks restores as none: the record keeps its text and
// values, without picture or details.

#include "world/economy/ProductStock.h"
#include "world/military/Army.h"
#include "world/records/LandRecord.h"

class IncidentType;

class IncidentRecord : public LandRecord
{
public:
    static constexpr const char* ClassNameText = "IncidentRecord";

    // The type's caption as the format, its picture and details; the categories "Land" and
    // "Incident"; value 0, empty army and production (the incident fills them).
    IncidentRecord(Land* land, IncidentType* incident);
    IncidentRecord(u32 id, LoadTag tag);
    ~IncidentRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    IncidentType* GetIncident() const { return incident; }
    const String& GetDetails() const { return details; }
    u16 GetValue() const { return value; }
    void SetValue(u16 newValue) { value = newValue; }
    Army& GetArmy() { return army; }
    const Army& GetArmy() const { return army; }
    ProductStock& GetProduction() { return production; }
    const ProductStock& GetProduction() const { return production; }

private:
    IncidentType* incident = nullptr;
    String details;
    u16 value = 0;
    Army army;
    ProductStock production;
};
