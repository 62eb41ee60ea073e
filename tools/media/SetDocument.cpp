#include "tools/media/SetDocument.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "media/graphics/GraphicsManager.h"
#include "media/graphics/PictureSet.h"
#include "platform/host/files/HostFileSystem.h"

#include <filesystem>

SetDocument::SetDocument() = default;

SetDocument::~SetDocument() = default;

bool SetDocument::Read(const std::string& path, GraphicsManager& manager, std::string& error)
{
    const std::filesystem::path file(path);
    const std::string parent = file.has_parent_path() ? file.parent_path().string() : std::string(".");
    folder = std::make_unique<HostFileSystem>(parent.c_str());
    const std::string name = file.filename().string();
    FileEntry* entry = folder->Root() ? folder->Root()->FindFile(name.c_str(), false) : nullptr;
    if (!entry)
    {
        error = "cannot read " + path;
        return false;
    }
    document.reset(Document::FromFile(*entry));
    if (!document || document->ChildCount() == 0)
    {
        error = path + ": no records";
        return false;
    }
    for (u16 i = 0; i < document->ChildCount(); ++i)
    {
        const Node& record = *document->Child(i);
        if (record.IsType("Graphics"))
            manager.ReadPictureSets(record, folder->Root());
        else
            manager.AddPictureSet(new PictureSet(record, folder->Root()));
    }
    return true;
}
