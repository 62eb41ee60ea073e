#include "tests/world/support/StagedWorld.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/files/Directory.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace
{

bool CopyTree(const std::filesystem::path& folder, MemoryFileSystem& files)
{
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder))
    {
        if (!item.is_regular_file())
            continue;
        std::ifstream in(item.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string path = std::filesystem::relative(item.path(), folder).generic_string();
        if (!files.AddFile(path.c_str(), bytes.data(), static_cast<u32>(bytes.size())))
            return false;
    }
    return true;
}

} // namespace

std::filesystem::path StagedWorldFolder()
{
    if (const char* stage = std::getenv("MARCHFEUD_WORLD_STAGE"))
        return stage;
#ifdef MARCHFEUD_STAGED_WORLD
    return MARCHFEUD_STAGED_WORLD;
#else
    return {};
#endif
}

bool IsStagedWorld(const std::filesystem::path& folder)
{
    return !folder.empty() && std::filesystem::exists(folder / "World.dat");
}

StagedWorld::StagedWorld(const std::filesystem::path& folder) : library(std::make_unique<Library>())
{
    Directory* data = CopyTree(folder, fileSystem) ? fileSystem.Root()->FindFolder("Data", false) : nullptr;
    if (!data)
        return;
    for (u16 i = 0; i < data->FileCount(); ++i)
        library->AddDocument(Document::FromFile(*data->FileAt(i)));
    info = std::make_unique<WorldInfo>(fileSystem.Root(), fileSystem.Root()->FindFile("World.dat", false));
    built = std::make_unique<World>(info.get());
    built->LoadBlueprints(fileSystem.Root()->FindFolder("Blueprints", false));
    built->LoadMaps(fileSystem.Root()->FindFolder("Maps", false));
}

StagedWorld::~StagedWorld()
{
    built.reset();
    info.reset();
    library.reset();
}
