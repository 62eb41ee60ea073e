/*
 * Runs the program's data start-up as a chain of named steps, each announced to the log by Begin.
 * Steps that call the GameLoader are followed by TellWarnings, which uses warningsTold as a cursor
 * into the loader's growing warning list so that each warning is told exactly once. Run mounts the
 * archives and then hands over to RunOver, which uses the tree, loads the shared data, collects
 * the worlds, loads world 0 and localizes. The steps in between fill the graphics manager, style
 * manager, sound system and Application from Library records. worldFolder, set when a world's
 * documents are added, is the folder the later sound and picture steps read from.
 */
#include "app/GameStartup.h"

#include "app/StartupLog.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/NodeLists.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/settings/Settings.h"
#include "foundation/text/String.h"
#include "media/canvas/ScreenCanvas.h"
#include "media/graphics/GraphicsManager.h"
#include "media/graphics/PictureSet.h"
#include "media/sound/SoundSystem.h"
#include "ui/app/Application.h"
#include "ui/looks/Style.h"
#include "ui/looks/StyleManager.h"
#include "world/rules/WorldInfo.h"

#include <algorithm>
#include <initializer_list>

GameStartup::GameStartup(Library& library, TextTable& texts, StartupLog* log)
    : library(library), loader(library, texts), log(log)
{
}

void GameStartup::Begin(const char* step)
{
    if (log)
        log->Step(step);
}

void GameStartup::TellWarnings()
{
    const StringList& warnings = loader.Warnings();
    // Example: with 3 warnings already told and 5 now in the list, only entries 3 and 4 are passed
    // on, and the cursor ends at 5.
    for (; warningsTold < warnings.Count(); warningsTold++)
    {
        const char* line = warnings.At(warningsTold)->CStr();
        // Without a log, each line goes through a temporary StartupLog of its own.
        if (log)
            log->Warning(line);
        else
            StartupLog().Warning(line);
    }
}

bool GameStartup::Run(Directory* const* folders, u16 count, Directory* storage)
{
    // Short-circuits: when no archive mounts, no further step runs and the result is false.
    return MountArchives(folders, count) && RunOver(Root(), storage);
}

bool GameStartup::RunOver(Directory* root, Directory* storage)
{
    UseFiles(root);
    (void)LoadShared();
    CollectWorlds();
    bool loaded = LoadWorld(0, storage);
    // Localize runs even when no world was loaded, so strings are replaced in whatever documents
    // were read.
    Localize();
    return loaded;
}

bool GameStartup::MountArchives(Directory* const* folders, u16 count)
{
    Begin("MountArchives");
    bool mounted = loader.MountArchives(folders, count);
    TellWarnings();
    return mounted;
}

void GameStartup::UseFiles(Directory* root)
{
    loader.UseFiles(root);
}

bool GameStartup::LoadShared()
{
    LoadDocuments();
    bool scaled = ApplyPreferences();
    WriteSquare();
    ApplyScale();
    AddSystemPictures();
    AddSystemStyle();
    AddPictureSets();
    return scaled;
}

bool GameStartup::Wide() const
{
    // A width set through SetWide wins over the screen, even when it was set to false.
    return wideSurface ? *wideSurface : IsWide(ScreenCanvas::Current());
}

bool GameStartup::IsWide(const ScreenCanvas* screen)
{
    // The shorter side decides. For example, 800×480 gives 480, which is wide, while 480×320 gives
    // 320, which is not.
    return screen && std::min(screen->Width(), screen->Height()) >= WideSide;
}

u32 GameStartup::ResourceBudgetOf(const ScreenCanvas* screen)
{
    return IsWide(screen) ? WideResourceBudget : ResourceBudget;
}

void GameStartup::LoadDocuments()
{
    Begin("LoadDocuments");
    loader.LoadDocuments(Wide());
    TellWarnings();
}

bool GameStartup::ApplyPreferences()
{
    Begin("ApplyPreferences");
    bool scaled = loader.ApplyPreferences();
    TellWarnings();
    return scaled;
}

void GameStartup::WriteSquare()
{
    Begin("Square");
    // Only the data's conditional lines read it.
    Settings* settings = Settings::Current();
    ScreenCanvas* screen = ScreenCanvas::Current();
    // Written only when both a settings store and a screen exist; otherwise the preference keeps
    // whatever it held before.
    if (settings && screen)
        settings->SetBoolean("Square", screen->Width() == screen->Height());
}

void GameStartup::ApplyScale()
{
    Begin("Scale");
    GraphicsManager* graphics = GraphicsManager::Current();
    // Without a graphics manager the "Scale" record is not read at all.
    if (!graphics)
        return;
    const Node* scale = library.FindNode("Scale");
    Ratio display;
    Ratio picture;
    display.ReadNode(*scale->FindChildOrEmpty("Graphics"));
    picture.ReadNode(*scale->FindChildOrEmpty("Icon"));
    graphics->SetDisplayRatio(display);
    graphics->SetPictureRatio(picture);
}

void GameStartup::AddSystemPictures()
{
    Begin("SystemPictures");
    // Needs the mounted root, because the picture set's files are read from it; the graphics
    // manager takes the new set.
    if (GraphicsManager* graphics = GraphicsManager::Current(); graphics && Root())
        graphics->AddPictureSet(new PictureSet(*library.FindNode("System", "GraphicsSet"), Root()));
}

void GameStartup::AddSystemStyle()
{
    Begin("SystemStyle");
    if (StyleManager* styles = StyleManager::Current())
    {
        // Kept so SystemStyle() can hand it out; AddWorldStyles skips records named "System", so
        // this style is the only one of that name.
        systemStyle = new Style(*library.FindNode("System", "Style"));
        styles->AddStyle(systemStyle);
    }
}

void GameStartup::AddPictureSets()
{
    Begin("PictureSets");
    // Added in this fixed order, each from its own "GraphicsSet" record and each reading from the
    // root.
    if (GraphicsManager* graphics = GraphicsManager::Current(); graphics && Root())
        for (const char* name : {"Orvenda", "Lumora", "Service"})
            graphics->AddPictureSet(new PictureSet(*library.FindNode(name, "GraphicsSet"), Root()));
}

void GameStartup::CollectWorlds()
{
    Begin("CollectWorlds");
    loader.CollectWorlds();
    TellWarnings();
}

bool GameStartup::LoadWorld(u16 index, Directory* storage)
{
    WorldInfo* info = loader.WorldAt(index);
    // An index past the collected worlds adds no data and builds nothing.
    if (!info)
        return false;
    AddWorldData(*info);
    BuildWorld(*info, storage);
    return true;
}

void GameStartup::AddWorldData(WorldInfo& info)
{
    AddWorldDocuments(info);
    AddWorldSounds();
    AddWorldPictures();
    AddClassAliases();
    AddWorldStyles();
}

void GameStartup::AddWorldDocuments(WorldInfo& info)
{
    // Set before anything else, because the sound and picture steps read their files from this
    // folder; called out of order, they find it null and skip.
    worldFolder = info.GetFolder();
    Begin("WorldDocuments");
    loader.AddWorldDocuments(info);
    TellWarnings();
}

void GameStartup::AddWorldSounds()
{
    Begin("WorldSounds");
    if (SoundSystem* sounds = SoundSystem::Current(); sounds && worldFolder)
    {
        NodeRefList records;
        library.Collect(records, "Sounds", false);
        // Each "Sounds" record's banks are read in the order Collect returned them, all from the
        // same world folder.
        for (u16 i = 0; i < records.Count(); ++i)
            sounds->ReadBanks(records.At(i), worldFolder);
    }
}

void GameStartup::AddWorldPictures()
{
    Begin("WorldPictures");
    if (GraphicsManager* graphics = GraphicsManager::Current(); graphics && worldFolder)
    {
        NodeRefList records;
        library.Collect(records, "Graphics", false);
        for (u16 i = 0; i < records.Count(); ++i)
            graphics->ReadPictureSets(*records.At(i), worldFolder);
    }
}

void GameStartup::AddClassAliases()
{
    Begin("ClassAliases");
    if (Application* application = Application::Current())
        if (const Node* classes = library.FindNodeOrNull("Classes"))
            application->RegisterAliases(*classes);
}

void GameStartup::AddWorldStyles()
{
    Begin("WorldStyles");
    if (StyleManager* styles = StyleManager::Current())
    {
        NodeRefList records;
        library.Collect(records, "Style", false);
        for (u16 i = 0; i < records.Count(); ++i)
            if (!records.At(i)->IsName("System"))
                styles->AddStyle(new Style(*records.At(i)));
    }
}

void GameStartup::BuildWorld(WorldInfo& info, Directory* storage)
{
    Begin("BuildWorld");
    loader.BuildWorld(info, storage);
    TellWarnings();
}

void GameStartup::Localize()
{
    Begin("Localize");
    loader.Localize();
    TellWarnings();
}
