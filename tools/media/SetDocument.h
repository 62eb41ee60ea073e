#pragma once

// The picture sets of a document on the host or of a built archive, read as the game reads its
// sets: every top-level record of a document becomes a picture set of the graphics manager; a
// record of type "Graphics" gives a set of each of its children, as a world's graphics records do.
//
// The sets' files are found as the game finds them. A document in a folder named "Data" (the
// shipped "Data/Graphics.dat", or a world's "Worlds/NAME/Data/Graphics.dat") finds them from the
// folder above, the archive's root or the world's folder; any other document from its own folder.
// A ".wad" archive is read in place: each "Data/Graphics.dat" in it (the program's, and each
// world's) adds its sets, with the files found from the folder above its "Data".
//
// The documents, the trees and the block registry live as long as this object, which must outlive
// the manager's sets (the sets point into the documents and read from the trees).

#include "foundation/files/FileSystem.h"
#include "foundation/memory/HeapDataBlockRegistry.h"

#include <memory>
#include <string>
#include <vector>

class Directory;
class Document;
class FileEntry;
class GraphicsManager;
class HostFileSystem;
class WadFileSystem;

class SetDocument
{
public:
    SetDocument();
    ~SetDocument();

    // Reads the document or archive and adds its sets to the manager; false, with the reason, when
    // it cannot be read or holds no records.
    bool Read(const std::string& path, GraphicsManager& manager, std::string& error);

private:
    // Adds the sets of the document, their files found from the folder; false when it holds none.
    bool AddSets(const FileEntry& entry, Directory* files, GraphicsManager& manager);
    bool ReadArchive(const std::string& path, GraphicsManager& manager, std::string& error);

    HeapDataBlockRegistry registry;
    std::unique_ptr<HostFileSystem> folder;
    std::unique_ptr<WadFileSystem> archive;
    std::vector<std::unique_ptr<Document>> documents;
};
