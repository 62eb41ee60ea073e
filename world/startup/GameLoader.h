#pragma once

// The start-up of the game's data, below the screens: what the program, the tests and the tools
// load the same way.
//
// The steps, in the order the program takes them (the application puts its own steps between
// them: the display ratios, picture sets, styles and the splash screen after ApplyPreferences;
// the world's sounds, pictures and styles between AddWorldDocuments and BuildWorld):
//
//   1. MountArchives: every "*.wad" file in the root of the program's folder, opened and merged
//      into one union file tree in one update (the union decides which copy of a file wins).
//      Without an archive the program has nothing to show and quits.
//   2. LoadDocuments: every "*.dat" file below the top-level "Data" folder, all subfolders
//      searched, parsed into the Library in the order found. For a wide surface (one that shows
//      the design size, 480 pixels or more on its shorter side) the documents below "Wide/Data"
//      come first, so that their records (the wide archive's "Scale" and "FieldScale") are the
//      ones found by name; on any other surface that folder is not read.
//   3. ApplyPreferences: every record of type "Preferences" written into the installed preference
//      store, then the "Design" ratio of the record "Scale" set as the Library's design ratio.
//   4. CollectWorlds: one WorldInfo per "World.dat" below "Worlds"; a world's folder is the folder
//      directly below "Worlds" on the file's path.
//   5. AddWorldDocuments: the chosen world's own "Data" documents, after the top-level ones.
//   6. BuildWorld: the World from the Library, its blueprints and maps (drawn from a fixed random
//      seed, then the generator is seeded from the clock again), and its hall of fame.
//   7. Localize: every record of type "Strings" added to the text table, then every "@" value of
//      the data replaced by its text.
// Load runs them all for the first world, for those who have no screens to put between them.
//
// Problems with the data do not stop the start-up: an archive that does not read whole, the wide
// archive missing on a wide surface, a document with a parse warning and a refused "Scale" ratio
// each add one line to Warnings(), naming the file (and the line) where the author can mend it. What cannot
// be used is left out or gets its default.
//
// The loader works on the Library and the TextTable it is given (the framework's application makes
// both) and on the installed Settings. It owns the archives and their union, the WorldInfos, the
// World and the hall of fame, and deletes them in reverse order; the documents belong to the
// Library, which must outlive the loader's World.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/files/UnionFileSystem.h"
#include "foundation/text/String.h"
#include "foundation/text/StringList.h"

class Directory;
class Document;
class FileSystem;
class HallOfFame;
class Library;
class Node;
class ObjectStore;
class TextTable;
class World;
class WorldInfo;

class GameLoader
{
public:
    GameLoader(Library& library, TextTable& texts);
    // The hall of fame, the World, the worlds' headers, then the union and its archives.
    ~GameLoader();

    GameLoader(const GameLoader&) = delete;
    GameLoader& operator=(const GameLoader&) = delete;

    // Registers every persistent class of the world with the store, in the order of the save
    // images: the sessions, players and relations, lands and fortresses, then the records. False
    // when the store could not take one.
    [[nodiscard]] static bool RegisterClasses(ObjectStore& store);

    // Step 1. False when the folder holds no archive, or none that reads; the tree then has no root.
    bool MountArchives(Directory* programFolder);
    // Step 1 over several folders, their archives merged in one update (a test's or tool's own
    // archives beside the build's).
    bool MountArchives(Directory* const* folders, u16 count);
    // The paths of the archives mounted by step 1, in the order found.
    const StringList& ArchivePaths() const { return archivePaths; }
    // Before step 1: the archive of this file name must be in the first folder and read whole
    // (the program's own, without which its screens have no records or texts). When it is missing
    // or damaged, step 1 mounts nothing, warns of nothing and tells why in Refusal().
    void RequireArchive(const char* fileName) { requiredArchive = fileName; }
    // Before step 1: the archive of this file name, in the first folder, carries "Wide/Data" (the
    // design size's records). When step 1 finds no file of that name there and no other archive
    // brings that folder, step 2 on a wide surface warns "PATH is missing" and what the screen
    // shows instead (the halved data, drawn at the small size in the middle of the screen); one
    // that is there but does not read is warned of as any archive.
    void ExpectWideArchive(const char* fileName) { wideArchive = fileName; }
    // Empty unless step 1 refused the required archive: "PATH is missing" or "PATH: what".
    const String& Refusal() const { return refusal; }
    // Instead of step 1: reads from a tree the caller keeps (a staged world, a test's memory tree).
    void UseFiles(Directory* root);
    // The root of the mounted archives (or of the tree in use); null before.
    Directory* Root() const { return root; }

    // Steps 2 and 3. ApplyPreferences is false when the "Scale" record's "Design" ratio is refused.
    void LoadDocuments(bool wide = false);
    bool ApplyPreferences();

    // Step 4, and the worlds found.
    void CollectWorlds();
    u16 WorldCount() const { return worlds.Count(); }
    WorldInfo* WorldAt(u16 index) const { return worlds.At(index); }

    // Steps 5 and 6 for one of the worlds found. The hall of fame is read from the storage folder
    // (the program's folder on the device); none is made without one.
    void AddWorldDocuments(WorldInfo& info);
    void BuildWorld(WorldInfo& info, Directory* storage);
    World* GetWorld() const { return world; }
    // Deletes the hall of fame and the World before their time (the destructor does it otherwise),
    // for owners whose Library goes before the loader.
    void ReleaseWorld();
    HallOfFame* GetHallOfFame() const { return hallOfFame; }

    // Step 7.
    void Localize();
    // Step 7 for a document added to the Library after it (a tool's own file): its "Strings"
    // records join the text table, then its "@" values are replaced, as the start-up's were.
    void Localize(Node& document);

    // Steps 1 to 7 for the first world found, for a surface that is not wide: false when there is
    // no archive or no world.
    bool Load(Directory* programFolder, Directory* storage);
    // Steps 2 to 7 over a tree the caller keeps.
    bool LoadFrom(Directory* root, Directory* storage);

    // One line per problem found in the data, "file: what" or "file:line: what", in the order found.
    const StringList& Warnings() const { return warnings; }

    // The documents this loader parsed into the Library, in load order, with their paths in the
    // tree; the path of the document that holds a record as a top-level entry (null for none).
    u16 DocumentCount() const { return documents.Count(); }
    Document* DocumentAt(u16 index) const { return documents.At(index); }
    const char* DocumentPath(u16 index) const;
    const char* SourceOf(const Node* record) const;

private:
    // Parses every "*.dat" below the folder into the Library; nothing for a null folder.
    void AddDocuments(Directory* folder);
    // Whether the required archive is in the folder and reads whole; when not, sets the refusal.
    bool CheckRequiredArchive(Directory* folder);
    void Warn(const char* path, const char* what);

    Library& library;
    TextTable& texts;
    ObjectList<FileSystem> archives;
    UnionFileSystem archiveSet;
    Directory* root = nullptr;
    ObjectList<WorldInfo> worlds;
    World* world = nullptr;
    HallOfFame* hallOfFame = nullptr;
    StringList warnings;
    StringList archivePaths;
    const char* requiredArchive = nullptr;
    String refusal;
    const char* wideArchive = nullptr;
    // The folder that lacked the wide archive at step 1; null when it was there or not expected.
    Directory* wideMissingIn = nullptr;
    PointerArray<Document> documents;
    StringList documentPaths;
};
