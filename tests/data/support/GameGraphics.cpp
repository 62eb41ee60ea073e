/*
 * Mounts the archives and runs the program's own start-up over them, loading the shared graphics
 * and then the first world.
 */
#include "tests/data/support/GameGraphics.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "world/startup/GameLoader.h"

GameGraphics::GameGraphics(const std::vector<std::filesystem::path>& archives) : mounted(archives)
{
    // The resources are installed here, before Load builds the world.
    WorldResources::Install(&resources);
}

std::string GameGraphics::Load()
{
    Directory* root = mounted.Root();
    if (!root)
        return "the archives mount nothing";
    // The program's own start-up: the ratios and picture sets go into the manager, which is current.
    if (!data.LoadShared(root))
        return "the \"Scale\" record's \"Design\" ratio is refused";
    if (!data.GetLibrary().FindNodeOrNull("Scale"))
        return "no Scale record";
    // Each of the four picture sets must exist as a GraphicsSet record in the library.
    for (const char* name : {"System", "Orvenda", "Lumora", "Service"})
        if (!data.GetLibrary().FindNodeOrNull(name, "GraphicsSet"))
            return std::string("no GraphicsSet ") + name;
    if (!data.LoadWorld(0))
        return data.Loader().WorldCount() == 0 ? "no world" : "the world does not load";
    return "";
}
