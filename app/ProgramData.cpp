/*
 * Mounts the program's archives into one union tree and fills the Library, graphics manager, sound
 * system, style manager and Application from it: AddArchives gathers the archives, Load merges
 * them and reads the program's records, then hands the first world's folder to LoadWorld. Each
 * step looks up the current singleton and skips its part when that one is absent.
 */
#include "app/ProgramData.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Library.h"
#include "foundation/datatree/Node.h"
#include "foundation/datatree/NodeLists.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "foundation/files/UnionFileSystem.h"
#include "foundation/files/WadFileSystem.h"
#include "foundation/geometry/Ratio.h"
#include "foundation/streams/InStream.h"
#include "media/graphics/GraphicsManager.h"
#include "media/graphics/PictureSet.h"
#include "media/sound/SoundSystem.h"
#include "ui/app/Application.h"
#include "ui/looks/Style.h"
#include "ui/looks/StyleManager.h"

#include <initializer_list>

ProgramData::ProgramData() = default;

ProgramData::~ProgramData()
{
    // The union built from the archives is deleted before the archives themselves.
    delete archiveSet;
    archives.DeleteAll();
}

u16 ProgramData::AddArchives(Directory* folder)
{
    if (!folder)
        return 0;
    FileList files;
    folder->FindFiles("*.wad", files, false);
    u16 mounted = 0;
    // A file that cannot be opened, or that the list does not adopt, is skipped and not counted.
    for (u16 i = 0; i < files.Count(); ++i)
    {
        InStream* stream = files.At(i)->OpenRead();
        if (!stream)
            continue;
        if (!archives.Adopt(new WadFileSystem(stream)))
            continue;
        ++mounted;
    }
    return mounted;
}

Directory* ProgramData::Root() const
{
    return archiveSet ? archiveSet->Root() : nullptr;
}

void ProgramData::AddDocuments(Directory* folder)
{
    Library* library = Library::Current();
    if (!folder || !library)
        return;
    FileList files;
    folder->FindFiles("*.dat", files, true);
    for (u16 i = 0; i < files.Count(); ++i)
        library->AddDocument(new Document(*files.At(i)));
}

bool ProgramData::Load()
{
    // A second Load is refused once the union exists, even when the earlier one returned false for
    // lack of a root.
    if (archives.IsEmpty() || archiveSet)
        return false;
    archiveSet = new UnionFileSystem();
    archiveSet->BeginUpdate();
    for (FileSystem* archive : archives)
        archiveSet->AddMember(archive);
    archiveSet->EndUpdate();
    Directory* root = Root();
    if (!root)
        return false;

    // The program's documents go in first, because the "Scale", "System" and set records below are
    // looked up in the Library they fill.
    AddDocuments(root->FindFolder("Data", false));
    Library* library = Library::Current();
    GraphicsManager* graphics = GraphicsManager::Current();
    if (library)
    {
        const Node* scale = library->FindNode("Scale");
        Ratio design;
        design.ReadNode(*scale->FindChildOrEmpty("Design"));
        // A ratio with a zero part is refused and the design size kept.
        (void)library->SetScale(design);
        if (graphics)
        {
            Ratio display;
            Ratio picture;
            display.ReadNode(*scale->FindChildOrEmpty("Graphics"));
            picture.ReadNode(*scale->FindChildOrEmpty("Icon"));
            graphics->SetDisplayRatio(display);
            graphics->SetPictureRatio(picture);
        }
    }
    if (library && graphics)
        graphics->AddPictureSet(new PictureSet(*library->FindNode("System", "GraphicsSet"), root));
    if (library && StyleManager::Current())
    {
        // Kept so that SystemStyle can return it; it stays null when there is no style manager.
        systemStyle = new Style(*library->FindNode("System", "Style"));
        StyleManager::Current()->AddStyle(systemStyle);
    }
    if (library && graphics)
        for (const char* name : {"Orvenda", "Lumora", "Service"})
            graphics->AddPictureSet(new PictureSet(*library->FindNode(name, "GraphicsSet"), root));

    FileList worlds;
    if (Directory* folder = root->FindFolder("Worlds", false))
        folder->FindFiles("World.dat", worlds, true);
    // Only the first "World.dat" found is used; with none, Load still returns true and the world
    // folder stays null.
    if (worlds.Count() > 0)
    {
        // The world's folder is the one directly below "Worlds" on the file's path.
        Directory* folder = worlds.At(0)->GetDirectory();
        // For "Worlds/Vale/Maps/World.dat" the file's folder is Maps, whose parent Vale is not
        // "Worlds", so the walk moves up to Vale, whose parent is "Worlds", and stops there.
        while (folder && folder->GetParent() && !folder->GetParent()->GetName().Equals("Worlds"))
            folder = folder->GetParent();
        LoadWorld(folder);
    }
    return true;
}

void ProgramData::LoadWorld(Directory* folder)
{
    // Recorded before the checks, so a null folder leaves WorldFolder null.
    worldFolder = folder;
    Library* library = Library::Current();
    if (!folder || !library)
        return;
    // The world's documents are added before the records are collected, so its "Sounds",
    // "Graphics" and "Style" records are among them.
    AddDocuments(folder->FindFolder("Data", false));
    NodeRefList records;
    if (SoundSystem* sounds = SoundSystem::Current())
    {
        library->Collect(records, "Sounds", false);
        for (u16 i = 0; i < records.Count(); ++i)
            sounds->ReadBanks(records.At(i), folder);
    }
    if (GraphicsManager* graphics = GraphicsManager::Current())
    {
        records.Clear();
        library->Collect(records, "Graphics", false);
        for (u16 i = 0; i < records.Count(); ++i)
            graphics->ReadPictureSets(*records.At(i), folder);
    }
    if (Application* application = Application::Current())
        if (const Node* classes = library->FindNodeOrNull("Classes"))
            application->RegisterAliases(*classes);
    if (StyleManager* styles = StyleManager::Current())
    {
        records.Clear();
        library->Collect(records, "Style", false);
        for (u16 i = 0; i < records.Count(); ++i)
            if (!records.At(i)->IsName("System"))
                styles->AddStyle(new Style(*records.At(i)));
    }
}
