#pragma once

// The program's data read the way the start-up reads it, as far as forms need it: the "*.wad"
// archives of the program's folder merged into one tree, every "*.dat" document below its "Data"
// folder in the Library, the "Scale" ratios, the program's picture sets ("System", "Orvenda",
// "Lumora", "Service", in this order) and the "System" style; then, of the first world found below
// "Worlds", its own "Data" documents, its sound banks and picture sets (files relative to the
// world's folder), the control-class aliases of its "Classes" record and its styles other than
// "System" (a world's style of that name is ignored). The world's rules are not built.
//
// The form viewer and the tests of every shipped form use it; the game application's start-up does
// the same steps among its others. It needs the Library, the graphics manager, the sound system,
// the style manager and the Application to exist; whichever is missing is skipped.
//
// Ownership: the object owns the archives and their union; the documents belong to the Library,
// the picture sets to the graphics manager, the banks to the sound system and the styles to the
// style manager. Destroy it after the forms that show its data and before the archives' block
// registry goes.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"

class Directory;
class FileSystem;
class Style;
class UnionFileSystem;

class ProgramData
{
public:
    ProgramData();
    ~ProgramData();

    ProgramData(const ProgramData&) = delete;
    ProgramData& operator=(const ProgramData&) = delete;

    // Mounts every "*.wad" file of the folder (not of its subfolders); the number mounted. Call it
    // for each folder before Load.
    u16 AddArchives(Directory* folder);
    // Reads everything above; false when no archive was mounted.
    bool Load();

    // The root of the merged archives; null before Load or without archives.
    Directory* Root() const;
    // The style of the "System" record; null when there is none.
    Style* SystemStyle() const { return systemStyle; }
    // The folder of the first world, directly below "Worlds"; null without a world.
    Directory* WorldFolder() const { return worldFolder; }

private:
    // Parses every "*.dat" file below the folder into the Library, in the order found.
    static void AddDocuments(Directory* folder);
    void LoadWorld(Directory* folder);

    UnionFileSystem* archiveSet = nullptr;
    ObjectList<FileSystem> archives;
    Style* systemStyle = nullptr;
    Directory* worldFolder = nullptr;
};
