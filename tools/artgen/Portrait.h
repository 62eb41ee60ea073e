#pragma once

#include "tools/artgen/Image.h"

#include <string>

// A ruler's portrait (80 x 96 design pixels): head and shoulders before a ground in the realm's
// colours; the face, hair, beard and headgear vary with the ruler, the same every build.
Image Portrait(const std::string& nation, const std::string& id, bool woman, int age);
// The portrait of a ruler without a picture of its own: a dark silhouette.
Image ShadowPortrait();
