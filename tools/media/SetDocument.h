#pragma once

// A document of picture-set records on the host, read as the game reads its sets: every top-level
// record of the document becomes a picture set of the graphics manager, its files found below the
// document's own folder; a record of type "Graphics" gives a set of each of its children, as a
// world's graphics records do. The document, the folder's tree and the block registry live as long as
// this object, which must outlive the manager's sets (the sets point into the document).

#include "foundation/files/FileSystem.h"
#include "foundation/memory/HeapDataBlockRegistry.h"

#include <memory>
#include <string>

class Document;
class GraphicsManager;
class HostFileSystem;

class SetDocument
{
public:
    SetDocument();
    ~SetDocument();

    // Reads the document and adds its sets to the manager; false, with the reason, when the
    // document cannot be read or holds no records.
    bool Read(const std::string& path, GraphicsManager& manager, std::string& error);

private:
    HeapDataBlockRegistry registry;
    std::unique_ptr<HostFileSystem> folder;
    std::unique_ptr<Document> document;
};
