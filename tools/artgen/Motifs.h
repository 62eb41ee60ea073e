#pragma once

// The drawings of the world's icons by motif name: goods, works, skills, arms, armour, troops,
// realms' arms, standing, chance events, reports and map markers. Each draws into an emblem's unit
// square; DrawMotif is false for a name it does not know.

#include <string>

class Emblem;

bool DrawMotif(const std::string& motif, Emblem& e);
