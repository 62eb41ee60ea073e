#pragma once

// The game's data loaded the way the program loads it: the documents of the top-level "Data"
// folder in the Library, the "Preferences" records written into an installed preference store and
// the design ratio set from "Scale"; then one world: its header, its own "Data" documents, the
// World built on them, its blueprints and maps; last the "Strings" records in the text table and
// the data's "@" texts replaced, which the program does only after the World is built.
//
// Everything is torn down in reverse order, so that no framework buffer outlives the object.

#include <memory>
#include <string>
#include <vector>

class Directory;
class Document;
class FileEntry;
class HeapDataBlockRegistry;
class Library;
class MemoryInstalledSettings;
class Node;
class TextTable;
class World;
class WorldInfo;

class GameData
{
public:
    // Installs a preference store and a block registry and makes the Library; nothing is read.
    GameData();
    ~GameData();

    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Parses every "*.dat" file of the folder (not below it) into the Library, in the folder's order.
    // A null folder adds nothing.
    void AddDocuments(Directory* folder);
    // Writes every record of type "Preferences" into the installed store and sets the Library's
    // design ratio from the "Design" entry of "Scale" (when there is one). False when the ratio is
    // refused.
    bool ApplyPreferences();
    // Loads the world of that "World.dat": its header, the documents of its folder's "Data", the
    // World, the blueprints below "Blueprints" and the maps below "Maps"; then the string tables.
    void LoadWorld(FileEntry* worldFile);

    World& world() { return *built; }
    WorldInfo& info() { return *header; }
    Library& library() { return *lib; }
    TextTable& texts() { return *table; }
    MemoryInstalledSettings& settings() { return *store; }

    struct LoadedDocument
    {
        std::string path;
        Document* document;
    };
    const std::vector<LoadedDocument>& Documents() const { return documents; }
    // The path of the loaded document of which the record is a top-level entry; "?" for none.
    std::string DocumentOf(const Node* record) const;

private:
    std::unique_ptr<HeapDataBlockRegistry> registry;
    std::unique_ptr<MemoryInstalledSettings> store;
    std::unique_ptr<Library> lib;
    std::unique_ptr<TextTable> table;
    std::unique_ptr<WorldInfo> header;
    std::unique_ptr<World> built;
    std::vector<LoadedDocument> documents;
};
