#pragma once

// The rating changes that events cause between two players at one diplomacy level: read from the
// level's child "Alteration", each a signed byte, 0 when absent.

#include "foundation/Types.h"

class Node;

class Alteration
{
public:
    explicit Alteration(const Node* node);

    // When one of the two attacks the other.
    i8 GetAttack() const { return attack; }
    // When one attacks the other's ally.
    i8 GetAttackAlly() const { return attackAlly; }
    // When one attacks a player at war with the other.
    i8 GetAttackEnemy() const { return attackEnemy; }
    // When one gives the other a gift.
    i8 GetGift() const { return gift; }
    // At the start of each turn of a player, for each of its relations.
    i8 GetTurn() const { return turn; }

private:
    i8 attack = 0;
    i8 attackAlly = 0;
    i8 attackEnemy = 0;
    i8 gift = 0;
    i8 turn = 0;
};
