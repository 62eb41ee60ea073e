#pragma once

// The packed archives mounted as the program mounts them, and the picture sets their records
// describe, resolved to files the way the graphics manager resolves them: a set's value 0 is its
// folder below the record's folder, a picture's value 0 its file (else its name and the reader's
// extension), an icon family's ".Bitmap" property and a font's "Bitmap" child name their strips.

#include "foundation/files/UnionFileSystem.h"
#include "foundation/files/WadFileSystem.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Directory;
class Document;
class FileEntry;
class HeapDataBlockRegistry;
class Node;

// A picture as read from its file, with the facts the game's readers depend on.
struct DecodedPicture
{
    bool read = false;
    std::string problem;
    int width = 0;
    int height = 0;
    int colourType = -1; // PNG colour type; 3 also for a palettised BMP
    bool hasAlpha = false;
    std::vector<uint8_t> rgba; // row by row from the top
};

DecodedPicture DecodePicture(const std::vector<uint8_t>& bytes, const std::string& reader);
std::vector<uint8_t> ReadEntry(const FileEntry* file);

struct SetIcon
{
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
};

struct SetPicture
{
    std::string name;
    std::string kind;  // "picture", "family" or "font"
    std::string where; // the record path, for messages
    const FileEntry* file = nullptr;
    std::string reader;
    DecodedPicture decoded;
    std::vector<SetIcon> icons; // families: cut as the game cuts them at 100/100
};

struct ResolvedSet
{
    std::string name;
    std::map<std::string, SetPicture> pictures;
    std::map<std::string, SetPicture> families;
    std::map<std::string, SetPicture> fonts;
    std::vector<std::string> problems;
};

class ArtArchives
{
public:
    // Mounts the archives (in the order given) into one union. Blocks come from the current registry;
    // without one the archives make their own.
    explicit ArtArchives(const std::vector<std::filesystem::path>& archives);
    ~ArtArchives();

    Directory* Root() const;
    const std::vector<std::string>& Unreadable() const { return unreadable; }

    // Parses every "*.dat" below the folder (all subfolders), in the order found.
    std::vector<Document*> Documents(Directory* folder);
    // Every top-level record of the type in the documents.
    static std::vector<const Node*> Records(const std::vector<Document*>& documents, const char* type);
    // The sets of a record (its children, below the record's own folder) or of one set entry.
    std::vector<ResolvedSet> ReadSets(const Node& record, Directory* folder);
    ResolvedSet ReadSet(const Node& entry, Directory* folder);

private:
    std::unique_ptr<HeapDataBlockRegistry> registry;
    std::vector<std::unique_ptr<WadFileSystem>> members;
    UnionFileSystem files;
    std::vector<std::string> unreadable;
    std::vector<std::unique_ptr<Document>> parsed;
};

// Every "*.wad" of the folder (not below it), in name order.
std::vector<std::filesystem::path> ArchivesIn(const std::filesystem::path& folder);
std::filesystem::path ArchiveFolder();
