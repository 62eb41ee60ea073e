/*
 * Locates, checks and updates golden pictures for screen tests. ShotPath prepares the build's
 * output folder and clears any stale shot and diff of the case, so Compare can only read what the
 * current run wrote. Compare loads that shot and either copies it over the committed golden
 * (update mode) or compares it pixel by pixel through ImageDifference. A match deletes the shot. A
 * mismatch keeps the shot and writes a marked diff, and the message names both files.
 */
#include "tests/media/support/GoldenPicture.h"

#include "tests/media/support/ScreenImage.h"

#include <cstdlib>
#include <filesystem>

namespace
{
namespace fs = std::filesystem;

// Only the exact value "1" turns updating on; an unset variable or any other value means compare.
bool Updating()
{
    const char* flag = std::getenv("MARCHFEUD_UPDATE_GOLDENS");
    return flag && std::string(flag) == "1";
}

// The committed picture has no run part, so every run of a case is compared against the same file.
fs::path Golden(const std::string& name)
{
    return fs::path(MARCHFEUD_GOLDEN_FOLDER) / (name + ".png");
}

// The build's file of the case's shot or difference: <name>[.<run>].<kind>.png.
fs::path Output(const std::string& name, const std::string& run, const char* kind)
{
    // For example, name "menu" with run "b" gives menu.b.actual.png, and an empty run gives
    // menu.actual.png.
    return fs::path(MARCHFEUD_GOLDEN_OUTPUT) / (name + (run.empty() ? "" : "." + run) + "." + kind + ".png");
}
} // namespace

std::string GoldenPicture::ShotPath(const std::string& name, const std::string& run)
{
    std::error_code failure;
    // Errors go into the error_code and are not thrown. A missing folder or missing old files are
    // both normal here.
    fs::create_directories(MARCHFEUD_GOLDEN_OUTPUT, failure);
    const fs::path shot = Output(name, run, "actual");
    fs::remove(shot, failure);
    fs::remove(Output(name, run, "diff"), failure);
    return shot.string();
}

std::string GoldenPicture::Compare(const std::string& name, const std::string& run)
{
    const fs::path shot = Output(name, run, "actual");
    ScreenImage actual;
    if (!actual.ReadPng(shot.string()))
        return "the run wrote no picture " + shot.string();
    std::error_code failure;
    if (Updating())
    {
        // In update mode the golden is never compared; the shot replaces it and is then deleted.
        fs::copy_file(shot, Golden(name), fs::copy_options::overwrite_existing, failure);
        fs::remove(shot, failure);
        return failure ? "cannot write " + Golden(name).string() : "";
    }
    ScreenImage expected;
    const bool present = expected.ReadPng(Golden(name).string());
    // The difference is computed even when the golden did not load, but it is used only when the
    // golden is present.
    const ImageDifference difference = ImageDifference::Between(actual, expected);
    if (present && difference.count == 0)
    {
        fs::remove(shot, failure);
        return "";
    }
    // The shot is kept so the missing golden can be made from it.
    if (!present)
        return Golden(name).string() + " is missing; the screen is in " + shot.string();
    const std::string diff = Output(name, run, "diff").string();
    ImageDifference::Marked(actual, expected).WritePng(diff);
    // For example: "12 pixels differ within 3 x 4 at 10, 20; see …".
    return std::to_string(difference.count) + " pixels differ within " +
           std::to_string(difference.box.Width()) + " x " + std::to_string(difference.box.Height()) + " at " +
           std::to_string(difference.box.Left()) + ", " + std::to_string(difference.box.Top()) + "; see " +
           shot.string() + " and " + diff;
}
