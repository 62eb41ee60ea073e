#include "world/startup/GameLoader.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/NodeLists.h"
#include "foundation/datatree/TextTable.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "foundation/files/FileSystem.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/persistence/PersistentClass.h"
#include "foundation/settings/Settings.h"
#include "foundation/settings/System.h"
#include "foundation/text/String.h"
#include "world/fortress/Fortress.h"
#include "world/map/Land.h"
#include "world/records/Record.h"
#include "world/rules/World.h"
#include "world/rules/WorldInfo.h"
#include "world/session/HallOfFame.h"
#include "world/session/Session.h"

#include <cstring>

namespace
{

// The path of a file or folder in its tree, for the warnings; "?" when it cannot be made.
String PathOf(const FileEntry& file)
{
    String path;
    file.Path(path);
    if (!path.CStr())
        path = "?";
    return path;
}

// The place of the named file in the folder as the person who installed it names it; the bare name
// when there is none.
void PlaceIn(String& out, Directory* folder, const char* name)
{
    out.Clear();
    if (folder)
    {
        const FileSystem* fileSystem = folder->GetFileSystem();
        fileSystem->BuildPathIn(out, *folder, name);
        if (out.CStr())
            fileSystem->ShowPath(out);
    }
    if (!out.CStr())
        out = name;
}

// The folder directly below "Worlds" on the way up from the file's folder; null when the file does
// not lie below it.
Directory* WorldFolderOf(const FileEntry& file, const Directory* worldsFolder)
{
    Directory* folder = file.GetDirectory();
    while (folder && folder->GetParent() != worldsFolder)
        folder = folder->GetParent();
    return folder;
}

} // namespace

GameLoader::GameLoader(Library& library, TextTable& texts) : library(library), texts(texts) {}

GameLoader::~GameLoader()
{
    ReleaseWorld();
    worlds.DeleteAll();
    // The union does not own its members; it lets go of them before they are deleted.
    archiveSet.ClearMembers();
    archives.DeleteAll();
}

bool GameLoader::RegisterClasses(ObjectStore& store)
{
    bool ok = Session::RegisterClasses(store);
    ok = store.AddClass(new PersistentClassOf<Land>("Land")) && ok;
    ok = store.AddClass(new PersistentClassOf<Fortress>("Fortress")) && ok;
    return Record::RegisterClasses(store) && ok;
}

bool GameLoader::MountArchives(Directory* programFolder)
{
    return MountArchives(&programFolder, 1);
}

bool GameLoader::MountArchives(Directory* const* folders, u16 count)
{
    root = nullptr;
    refusal = "";
    wideMissingIn = nullptr;
    FileList found;
    for (u16 i = 0; folders && i < count; i++)
        if (folders[i])
            folders[i]->FindFiles("*.wad", found, false);
    bool mounted = false;
    bool requiredFound = requiredArchive == nullptr;
    bool wideFound = wideArchive == nullptr;
    archiveSet.BeginUpdate();
    for (FileEntry* file : found)
    {
        // Found is enough: one that does not read is warned of below.
        wideFound = wideFound ||
                    (file->GetDirectory() == folders[0] && std::strcmp(file->GetName(), wideArchive) == 0);
        // Warnings name the archive's own place, as the person who installed it names it.
        String fullPath;
        file->GetShownPath(fullPath);
        String path = PathOf(*file);
        const char* place = fullPath.CStr() ? fullPath.CStr() : path.CStr();
        const bool required = !requiredFound && file->GetDirectory() == folders[0] &&
                              std::strcmp(file->GetName(), requiredArchive) == 0;
        requiredFound = requiredFound || required;
        auto* archive = new WadFileSystem(file->OpenRead());
        if (required && (!archive->Root() || !archive->IsComplete()))
        {
            refusal = place;
            refusal.Append(archive->Root() ? ": the archive does not read whole"
                                           : ": not a readable archive");
            delete archive;
            break;
        }
        if (!archive->Root())
        {
            Warn(place, "not a readable archive; it is left out");
            delete archive;
            continue;
        }
        if (!archive->IsComplete())
            Warn(place, "the archive does not read whole; what could not be read is left out");
        if (!archives.Adopt(archive))
        {
            Warn(place, "no room to mount the archive");
            continue;
        }
        archiveSet.AddMember(archive);
        (void)archivePaths.Add(path.CStr());
        mounted = true;
    }
    archiveSet.EndUpdate();
    if (!requiredFound && refusal.IsEmpty())
    {
        PlaceIn(refusal, folders && count > 0 ? folders[0] : nullptr, requiredArchive);
        refusal.Append(" is missing");
    }
    if (!wideFound && folders && count > 0)
        wideMissingIn = folders[0];
    if (!refusal.IsEmpty())
        return false;
    if (mounted)
        root = archiveSet.Root();
    return root != nullptr;
}

void GameLoader::UseFiles(Directory* files)
{
    root = files;
}

void GameLoader::AddDocuments(Directory* folder)
{
    if (!folder)
        return;
    FileList found;
    folder->FindFiles("*.dat", found, true);
    for (FileEntry* file : found)
    {
        String path = PathOf(*file);
        StringList problems;
        Document* document = Document::FromFile(*file, &problems, path.CStr());
        for (u16 i = 0; i < problems.Count(); i++)
            (void)warnings.Add(problems.At(i)->CStr());
        library.AddDocument(document);
        // Only the paths are kept here: the Library owns the document.
        if (documents.Append(document) && !documentPaths.Add(path.CStr()))
            documents.Remove(document);
    }
}

void GameLoader::LoadDocuments(bool wide)
{
    if (!root)
        return;
    Directory* wideData = nullptr;
    if (Directory* folder = wide ? root->FindFolder("Wide", false) : nullptr)
        wideData = folder->FindFolder("Data", false);
    // Without the wide records the halved ones apply on the wide surface too.
    if (wide && !wideData && wideMissingIn)
    {
        String line;
        PlaceIn(line, wideMissingIn, wideArchive);
        line.Append(" is missing: the game is drawn at the small size, in the middle of the screen");
        (void)warnings.Add(line.CStr());
    }
    // Lookups by name take the first record found, so the wide records go in first.
    AddDocuments(wideData);
    AddDocuments(root->FindFolder("Data", false));
}

bool GameLoader::ApplyPreferences()
{
    NodeRefList preferences;
    library.Collect(preferences, "Preferences", false);
    for (u16 i = 0; i < preferences.Count(); i++)
        Settings::LoadTyped(*preferences.At(i));
    const Node* design = library.FindNode("Scale")->FindChild("Design");
    if (!design)
        return true;
    Ratio ratio(static_cast<u16>(design->GetInteger(0, 100)), static_cast<u16>(design->GetInteger(1, 100)));
    if (library.SetScale(ratio))
        return true;
    Warn("Scale", "the \"Design\" ratio has a zero part and is left at 100/100");
    return false;
}

void GameLoader::CollectWorlds()
{
    worlds.DeleteAll();
    Directory* worldsFolder = root ? root->FindFolder("Worlds", false) : nullptr;
    if (!worldsFolder)
        return;
    FileList found;
    worldsFolder->FindFiles("World.dat", found, true);
    for (FileEntry* file : found)
    {
        Directory* folder = WorldFolderOf(*file, worldsFolder);
        if (folder && !worlds.Adopt(new WorldInfo(folder, file)))
            Warn(PathOf(*file).CStr(), "no room to list the world");
    }
}

void GameLoader::AddWorldDocuments(WorldInfo& info)
{
    Directory* folder = info.GetFolder();
    AddDocuments(folder ? folder->FindFolder("Data", false) : nullptr);
}

void GameLoader::BuildWorld(WorldInfo& info, Directory* storage)
{
    ReleaseWorld();
    Directory* folder = info.GetFolder();
    world = new World(&info);
    world->LoadBlueprints(folder ? folder->FindFolder("Blueprints", false) : nullptr);
    world->LoadMaps(folder ? folder->FindFolder("Maps", false) : nullptr);
    // The world drew its characters' skill levels from the fixed seed; what follows (the first
    // game's colours, players and turns) draws from the clock again, as after System::Init. Without
    // a system object (tests, tools) the sequence goes on from the fixed seed, so their runs repeat.
    if (System* system = System::Current())
        system->Init();
    if (storage)
        hallOfFame = new HallOfFame(storage, info.GetId().CStr());
}

void GameLoader::ReleaseWorld()
{
    delete hallOfFame;
    hallOfFame = nullptr;
    delete world;
    world = nullptr;
}

void GameLoader::Localize()
{
    NodeRefList sections;
    library.Collect(sections, "Strings", false);
    for (u16 i = 0; i < sections.Count(); i++)
        texts.AddSection(sections.At(i));
    library.LocalizeAll('@');
}

void GameLoader::Localize(Node& document)
{
    NodeRefList sections;
    document.CollectChildren(sections, "Strings", false);
    for (u16 i = 0; i < sections.Count(); i++)
        texts.AddSection(sections.At(i));
    document.Localize('@');
}

bool GameLoader::Load(Directory* programFolder, Directory* storage)
{
    if (!MountArchives(programFolder))
        return false;
    return LoadFrom(root, storage);
}

bool GameLoader::LoadFrom(Directory* files, Directory* storage)
{
    UseFiles(files);
    LoadDocuments();
    (void)ApplyPreferences();
    CollectWorlds();
    WorldInfo* first = worlds.At(0);
    if (first)
    {
        AddWorldDocuments(*first);
        BuildWorld(*first, storage);
    }
    Localize();
    return first != nullptr;
}

const char* GameLoader::DocumentPath(u16 index) const
{
    String* path = documentPaths.At(index);
    return path ? path->CStr() : nullptr;
}

const char* GameLoader::SourceOf(const Node* record) const
{
    for (u16 i = 0; record && i < documents.Count(); i++)
        for (u16 j = 0; j < documents.At(i)->ChildCount(); j++)
            if (documents.At(i)->Child(j) == record)
                return DocumentPath(i);
    return nullptr;
}

void GameLoader::Warn(const char* path, const char* what)
{
    String line;
    line = path;
    line.Append(": ");
    line.Append(what);
    (void)warnings.Add(line.CStr());
}
