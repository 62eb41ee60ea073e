#pragma once

#include <string>

// Draws each blueprint's plan picture ("Picture.png", 128 x 128) and its state icons
// ("Icons.png": Foundation, Partial, Complete, 32 x 32 each) into its folder below the world's
// "Blueprints", from the pieces its Blueprint.dat places. False with a message on failure.
bool MakeBlueprintPictures(const std::string& worldFolder, std::string& error);
