#include "battle/units/BattleSide.h"

BattleSide::BattleSide() = default;

BattleSide::~BattleSide() = default;
