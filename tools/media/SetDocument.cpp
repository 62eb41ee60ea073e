/*
 * Reads a document of picture sets, either from a host folder or from a ".wad" archive, and hands
 * every top-level record to the graphics manager. Read chooses the route: host documents go
 * straight to AddSets, and archives go through ReadArchive, which passes each "Graphics.dat" found
 * in a "Data" folder to AddSets. AddSets parses the document, registers its records, and keeps the
 * parsed document in documents. The folder or archive member keeps the file system the sets read
 * from.
 */
#include "tools/media/SetDocument.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/files/FileList.h"
#include "foundation/files/WadFileSystem.h"
#include "media/graphics/GraphicsManager.h"
#include "media/graphics/PictureSet.h"
#include "platform/host/files/HostFile.h"
#include "platform/host/files/HostFileSystem.h"

#include <filesystem>

namespace
{
// An empty suffix always matches; a text shorter than the suffix never does.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The folder must have a parent, so a root folder named "Data" does not count.
bool IsDataFolder(const Directory* folder)
{
    return folder && folder->GetParent() && folder->GetName().CStr() &&
           std::string(folder->GetName().CStr()) == "Data";
}
} // namespace

SetDocument::SetDocument() = default;

// The documents go before the trees they were read from (the members' order).
SetDocument::~SetDocument() = default;

bool SetDocument::Read(const std::string& path, GraphicsManager& manager, std::string& error)
{
    const std::filesystem::path file(path);
    // A bare file name such as "Graphics.dat" is looked up in the current folder.
    std::filesystem::path parent = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string name = file.filename().string();
    if (EndsWith(path, ".wad"))
        return ReadArchive(path, manager, error);
    // A document of a "Data" folder finds its files from the folder above, as the game does.
    if (parent.filename() == "Data")
    {
        // For example, "Worlds/W/Data/Graphics.dat" is looked up as "Data/Graphics.dat" inside
        // "Worlds/W".
        name = "Data/" + name;
        parent = parent.has_parent_path() ? parent.parent_path() : std::filesystem::path(".");
    }
    folder = std::make_unique<HostFileSystem>(parent.string().c_str());
    // A file system without a root gives no entry, which is reported as unreadable.
    FileEntry* entry = folder->Root() ? folder->Root()->FindFile(name.c_str(), false) : nullptr;
    if (!entry)
    {
        error = "cannot read " + path;
        return false;
    }
    if (!AddSets(*entry, folder->Root(), manager))
    {
        error = path + ": no records";
        return false;
    }
    return true;
}

bool SetDocument::ReadArchive(const std::string& path, GraphicsManager& manager, std::string& error)
{
    HostFile* file = HostFile::Open(path.c_str(), HostFile::Mode::Read, false);
    if (!file)
    {
        error = "cannot read " + path;
        return false;
    }
    archive = std::make_unique<WadFileSystem>(file);
    if (!archive->Root())
    {
        error = path + ": not an archive";
        return false;
    }
    FileList found;
    archive->Root()->FindFiles("Graphics.dat", found, true);
    bool added = false;
    for (FileEntry* document : found)
        if (IsDataFolder(document->GetDirectory()))
            added = AddSets(*document, document->GetDirectory()->GetParent(), manager) || added;
    if (!added)
    {
        error = path + ": holds no picture sets (no Data/Graphics.dat with records)";
        return false;
    }
    return true;
}

bool SetDocument::AddSets(const FileEntry& entry, Directory* files, GraphicsManager& manager)
{
    std::unique_ptr<Document> document(Document::FromFile(entry));
    if (!document || document->ChildCount() == 0)
        return false;
    for (u16 i = 0; i < document->ChildCount(); ++i)
    {
        const Node& record = *document->Child(i);
        if (record.IsType("Graphics"))
            manager.ReadPictureSets(record, files);
        else
            manager.AddPictureSet(new PictureSet(record, files));
    }
    // The document is kept for as long as this object lives, because the sets built from its
    // records are still in the manager.
    documents.push_back(std::move(document));
    return true;
}
