#pragma once

// A game of one person against computer players. The person's player is also in the players
// list; its link is stored after the base's links.

#include "world/session/Session.h"

class Character;
class DifficultyLevel;

class SingleSession : public Session
{
public:
    static constexpr const char* ClassNameText = "SingleSession";

    // A new game: the human of the character and level moves first, then computer players join up
    // to "PlayersNumber".
    SingleSession(Map* map, Character* character, DifficultyLevel* level);
    SingleSession(u32 id, LoadTag tag);

    void LoadReferences(InStream& stream) override;
    void SaveReferences(OutStream& stream) const override;

    Player* GetHuman() const { return human; }

protected:
    void ForgetPlayer(const Player* player) override;

private:
    Player* human = nullptr;
};
