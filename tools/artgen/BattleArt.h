#pragma once

// The battle's pictures: one set per animation (every unit type in eight directions and six
// sequences), per architecture (courts, towers, walls, gates, moats) and per scenery (ground and
// obstacles), and the unit pictures and icons of the world's own set.

#include "tools/artgen/ArtContext.h"

#include <string>
#include <vector>

const std::vector<std::string>& UnitTypes();
Image UnitIcon(const std::string& type, int size);
Image UnitPicture(const std::string& type, int size, bool large);
bool MakeBattleSets(const ArtContext& context, std::vector<PictureSet>& out, std::string& error);
