#pragma once

// A game of two people sharing the device, plus computer players. Both humans are in the players
// list, the first before the second; their links are stored after the base's links.

#include "world/session/Session.h"

class Character;
class DifficultyLevel;

class HotseatSession : public Session
{
public:
    static constexpr const char* ClassNameText = "HotseatSession";

    // A new game: two humans of the one level, the first moving first, related to each other before
    // any computer player joins.
    HotseatSession(Map* map, Character* first, Character* second, DifficultyLevel* level);
    HotseatSession(u32 id, LoadTag tag);

    void LoadReferences(InStream& stream) override;
    void SaveReferences(OutStream& stream) const override;

    Player* GetFirstHuman() const { return firstHuman; }
    Player* GetSecondHuman() const { return secondHuman; }

protected:
    void ForgetPlayer(const Player* player) override;

private:
    Player* firstHuman = nullptr;
    Player* secondHuman = nullptr;
};
