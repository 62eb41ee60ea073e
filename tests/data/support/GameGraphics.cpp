#include "tests/data/support/GameGraphics.h"

#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/geometry/Ratio.h"
#include "media/graphics/PictureSet.h"
#include "world/rules/WorldInfo.h"
#include "world/startup/GameLoader.h"

GameGraphics::GameGraphics(const std::vector<std::filesystem::path>& archives) : mounted(archives)
{
    WorldResources::Install(&resources);
}

std::string GameGraphics::Load()
{
    Directory* root = mounted.Root();
    if (!root)
        return "the archives mount nothing";
    if (!data.LoadShared(root))
        return "the \"Scale\" record's \"Design\" ratio is refused";
    const Node* scale = data.library().FindNode("Scale");
    if (!scale)
        return "no Scale record";
    Ratio display;
    Ratio picture;
    display.ReadNode(*scale->FindChildOrEmpty("Graphics"));
    picture.ReadNode(*scale->FindChildOrEmpty("Icon"));
    manager.SetDisplayRatio(display);
    manager.SetPictureRatio(picture);
    for (const char* name : {"System", "Orvenda", "Lumora", "Service"})
    {
        const Node* record = data.library().FindNodeOrNull(name, "GraphicsSet");
        if (!record)
            return std::string("no GraphicsSet ") + name;
        manager.AddPictureSet(new PictureSet(*record, root));
    }

    GameLoader& loader = data.loader();
    loader.CollectWorlds();
    if (loader.WorldCount() == 0)
        return "no world";
    Directory* worldFolder = loader.WorldAt(0)->GetFolder();
    // The world's "Graphics" records, read before the World is built, as the program reads them.
    for (const Node* record :
         ArtArchives::Records(mounted.Documents(worldFolder->FindFolder("Data", false)), "Graphics"))
        manager.ReadPictureSets(*record, worldFolder);
    if (!data.LoadWorld(0))
        return "the world does not load";
    return "";
}
