#pragma once

// The one comparison of golden pictures, shared by the form viewer's goldens and the programs'
// end-to-end tests: a run writes the screen of a case with the script's "shot" to ShotPath(name),
// and Compare holds it against the committed tests/goldens/<name>.png pixel for pixel (as RGB565,
// ScreenImage). A difference leaves the shot as <name>.actual.png and writes <name>.diff.png
// (differing pixels in red) beside it in the build's "goldens" folder. With
// MARCHFEUD_UPDATE_GOLDENS=1 in the environment the shot becomes the golden picture instead
// (scripts/update-goldens.sh). Tests that run side by side and hold their shots against the same
// golden (the two programs drawing the same screens) each name their own `run`, so that neither
// overwrites or removes the other's files: <name>.<run>.actual.png and <name>.<run>.diff.png.

#include <string>

class GoldenPicture
{
public:
    // Where a run writes the picture of the case: <build>/goldens/<name>.actual.png (the folder is
    // made, an old picture removed).
    static std::string ShotPath(const std::string& name, const std::string& run = "");
    // "" when the shot matches the golden picture (or became it); otherwise what differs, where,
    // and which files show it.
    static std::string Compare(const std::string& name, const std::string& run = "");
};
