#include "platform/host/HostOutputFile.h"

#include "tests/foundation/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Writes "new" to that name in the folder; with `commit` false the writer gives up before the end.
bool WriteNew(const TempFolder& folder, const std::string& name, bool commit = true)
{
    HostOutputFile output(folder / name);
    if (!output.File())
        return false;
    std::fputs("new", output.File());
    return commit && output.Commit();
}
} // namespace

TEST(HostOutputFile, OnlyACompleteWriteReplacesTheFileAndNoPartIsLeft)
{
    const struct
    {
        const char* name;
        bool commit;
        bool written;
        const char* after;
    } cases[] = {
        {"shot.ppm", true, true, "shot.ppm=new\ntaken/\n"},
        {"fresh.ppm", true, true, "fresh.ppm=new\nshot.ppm=old\ntaken/\n"},
        {"missing/shot.ppm", true, false, "shot.ppm=old\ntaken/\n"},
        // The rename cannot put a file in place of a folder.
        {"taken", true, false, "shot.ppm=old\ntaken/\n"},
        // Given up half-way: the old file stays.
        {"shot.ppm", false, false, "shot.ppm=old\ntaken/\n"},
    };
    for (const auto& c : cases)
    {
        TempFolder folder;
        folder.Write("shot.ppm", "old");
        std::filesystem::create_directory(folder.Path() / "taken");
        EXPECT_EQ(WriteNew(folder, c.name, c.commit), c.written) << c.name;
        EXPECT_EQ(TempFolder::Describe(folder.Path()), c.after) << c.name;
    }
}
