#pragma once

// A rollout of the credits showing one card ("Card", usually a BusinessCard) with the card's name
// as its summary.

#include "app/cards/CardRollout.h"

class CreditRollout : public CardRollout
{
public:
    CreditRollout(Frame* parent, const Node& node);
};
