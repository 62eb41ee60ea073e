#pragma once

// A record from or about a player (its sender), shown with the sender's character picture. The
// sender is stored as an object reference in the links.

#include "world/records/Record.h"

class PlayerRecord : public Record
{
public:
    // The category "Player".
    PlayerRecord(const char* className, Player* sender, const char* text);
    PlayerRecord(u32 id, LoadTag tag);
    ~PlayerRecord() override;

    // Reads the sender and takes its character picture again.
    void LoadReferences(InStream& stream) override;
    void SaveReferences(OutStream& stream) const override;

    Player* GetSender() const { return sender; }

protected:
    Player* sender = nullptr;
};
