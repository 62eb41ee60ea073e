#include "tests/world/support/GameData.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/NodeLists.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/memory/HeapDataBlockRegistry.h"
#include "foundation/settings/MemoryInstalledSettings.h"
#include "foundation/text/String.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"

GameData::GameData()
    : registry(std::make_unique<HeapDataBlockRegistry>()), store(std::make_unique<MemoryInstalledSettings>()),
      lib(std::make_unique<Library>())
{
}

GameData::~GameData()
{
    built.reset();
    header.reset();
    table.reset();
    lib.reset();
    store.reset();
    registry.reset();
}

void GameData::AddDocuments(Directory* folder)
{
    if (!folder)
        return;
    FileList files;
    folder->FindFiles("*.dat", files, false);
    for (FileEntry* file : files)
    {
        Document* document = Document::FromFile(*file);
        String path;
        file->Path(path);
        documents.push_back({path.CStr() ? path.CStr() : "", document});
        lib->AddDocument(document);
    }
}

bool GameData::ApplyPreferences()
{
    NodeRefList preferences;
    lib->Collect(preferences, "Preferences", false);
    for (u16 i = 0; i < preferences.Count(); i++)
        Settings::LoadTyped(*preferences.At(i));
    const Node* design = lib->FindNode("Scale")->FindChild("Design");
    if (!design)
        return true;
    return lib->SetScale(
        Ratio(static_cast<u16>(design->GetInteger(0, 100)), static_cast<u16>(design->GetInteger(1, 100))));
}

void GameData::LoadWorld(FileEntry* worldFile)
{
    Directory* folder = worldFile ? worldFile->GetDirectory() : nullptr;
    header = std::make_unique<WorldInfo>(folder, worldFile);
    AddDocuments(folder ? folder->FindFolder("Data", false) : nullptr);
    built = std::make_unique<World>(header.get());
    built->LoadBlueprints(folder ? folder->FindFolder("Blueprints", false) : nullptr);
    built->LoadMaps(folder ? folder->FindFolder("Maps", false) : nullptr);

    table = std::make_unique<TextTable>();
    NodeRefList sections;
    lib->Collect(sections, "Strings", false);
    for (u16 i = 0; i < sections.Count(); i++)
        table->AddSection(sections.At(i));
    lib->LocalizeAll('@');
}

std::string GameData::DocumentOf(const Node* record) const
{
    for (const LoadedDocument& loaded : documents)
        for (u16 i = 0; loaded.document && i < loaded.document->ChildCount(); i++)
            if (loaded.document->Child(i) == record)
                return loaded.path;
    return "?";
}
