#pragma once

// A diplomatic act between two players, travelling as a record: an offer, a demand, a gift, a
// declaration of war, the end of a friendship, or the answer to an offer. The sender posts it into
// the receiver's records; it takes effect at the receiver's next turn start, when a record that
// carries a level sets the relation of the two to it (the relation is shared, so the change holds
// for both). Offers and demands can be accepted during the receiver's turn, and answer themselves
// with a rejection when the turn ends unanswered; every answer is again a record, sent back.
//
// The record's text is the "World" text named like its class; its categories are "All", "Player"
// and "Diplomacy". A level given by name is found in the world when the record is made and when it
// is restored; a name the world lacks gives none.
//
// Stored form: PlayerRecord's, then the level's id (String, empty for none); the leaves add
// theirs after it.

#include "world/records/PlayerRecord.h"

class DiplomacyLevel;

class DiplomacyRecord : public PlayerRecord
{
public:
    // The "World" text of the class name, the category "Diplomacy" and the level (or none).
    DiplomacyRecord(const char* className, Player* sender, DiplomacyLevel* level);
    DiplomacyRecord(u32 id, LoadTag tag);
    ~DiplomacyRecord() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    // Sets the relation of the receiver and the sender to the carried level, when there is one.
    void StartTurn(Player& receiver) override;

    DiplomacyLevel* GetLevel() const { return level; }

    // Registers the twelve diplomacy record classes. False when one could not be added.
    [[nodiscard]] static bool RegisterClasses(ObjectStore& store);

protected:
    // The level of that id in the current world; none without a world or for an unknown id.
    static DiplomacyLevel* FindLevel(const char* id);
    // Appends the record to the sender's records (deleted when there is no sender).
    void Answer(Record* answer) const;

private:
    DiplomacyLevel* level = nullptr;
};
