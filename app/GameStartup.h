#pragma once

// The program's start-up of its data, the one that the programs (for now the platform check's
// archives), the form viewer, the tools without screens (GameData), the tests and the benchmarks
// run: the world's steps are the GameLoader's, the program's own (the display ratios, picture sets,
// styles, sounds and class aliases) are taken between them here. The game application takes the
// same steps one by one and puts the splash screen, the game's look classes and its actions between
// them; everyone else calls Run.
//
// The steps, in order, each named to the log as it begins:
//   MountArchives     every "*.wad" of the program's folders merged into one tree (GameLoader)
//   LoadDocuments     every "*.dat" below the top-level "Data" folder, on a wide surface those of
//                     "Wide/Data" first (GameLoader)
//   ApplyPreferences  the "Preferences" records into Settings, the "Design" ratio (GameLoader)
//   Square            the preference "Square": whether the screen's width equals its height
//   Scale             the "Scale" record's "Graphics" and "Icon" ratios into the graphics manager
//   SystemPictures    the picture set of the "System" record of type "GraphicsSet"
//   SystemStyle       the style of the "System" record of type "Style"
//   PictureSets       the picture sets "Orvenda", "Lumora" and "Service", in this order
//   CollectWorlds     one WorldInfo per "World.dat" below "Worlds" (GameLoader)
//   WorldDocuments    the world's own "Data" documents (GameLoader)
//   WorldSounds       the sound banks of every "Sounds" record, files from the world's folder
//   WorldPictures     the picture sets of every "Graphics" record, files from the world's folder
//   ClassAliases      the control classes of the "Classes" record
//   WorldStyles       every "Style" record but "System" (a world's style of that name is ignored)
//   BuildWorld        the World, its blueprints and maps, and the hall of fame (GameLoader)
//   Localize          the "Strings" tables, then every "@" value replaced by its text (GameLoader)
//
// A step needs what it fills: without a screen, graphics manager, sound system, style manager or
// Application (tools and tests without them) it does nothing. Problems with the data never stop the
// start-up; each reaches the log as one line, "file: what" or "file:line: what", once.
//
// Ownership: the start-up owns the loader, and with it the archives, the worlds' headers, the World
// and the hall of fame; the documents belong to the Library, the picture sets to the graphics
// manager, the banks to the sound system, the styles to the style manager. Delete it after the forms
// that show its data; the picture sets and banks it added are the caller's to clear before the
// archives go (the system object's graphics manager and sound system outlive it).

#include "foundation/Types.h"
#include "world/startup/GameLoader.h"

#include <optional>

class Directory;
class Library;
class ScreenCanvas;
class StartupLog;
class Style;
class TextTable;
class WorldInfo;

class GameStartup
{
public:
    // The log may be null: problems then go to stderr (StartupLog's own). It must outlive the
    // start-up.
    GameStartup(Library& library, TextTable& texts, StartupLog* log = nullptr);

    GameStartup(const GameStartup&) = delete;
    GameStartup& operator=(const GameStartup&) = delete;

    // Every step for the first world found, over the archives of the folders; false when no archive
    // mounted or no world was found. The hall of fame is read from the storage folder (none without
    // one).
    bool Run(Directory* const* folders, u16 count, Directory* storage);
    // The same over a tree the caller keeps, mounting nothing.
    bool RunOver(Directory* root, Directory* storage);

    // The steps on their own, in the order above.
    bool MountArchives(Directory* const* folders, u16 count);
    void UseFiles(Directory* root);
    // Reads the wide archive's documents too when Wide() says so.
    void LoadDocuments();
    // False when the "Design" ratio is refused (and left at 100/100).
    bool ApplyPreferences();
    void WriteSquare();
    void ApplyScale();
    void AddSystemPictures();
    void AddSystemStyle();
    void AddPictureSets();
    void CollectWorlds();
    // WorldDocuments to WorldStyles for the world.
    void AddWorldData(WorldInfo& info);
    // The same one by one: the world's documents first (the others read them from its folder).
    void AddWorldDocuments(WorldInfo& info);
    void AddWorldSounds();
    void AddWorldPictures();
    void AddClassAliases();
    void AddWorldStyles();
    void BuildWorld(WorldInfo& info, Directory* storage);
    void Localize();

    // The shared steps after the archives (LoadDocuments to PictureSets); false as ApplyPreferences.
    bool LoadShared();
    // The world at that place of the list: its data, then the World; false when there is none.
    bool LoadWorld(u16 index, Directory* storage);

    // Whether the surface shows the design size, 480 pixels or more on its shorter side, so that
    // the wide archive's records apply: by default the screen's surface as it is now (marchfeud's
    // on a 480-wide screen; not marchfeud-ce3's half-size surface there, nor no screen at all).
    // Loads without a screen that stand for one set it before LoadDocuments.
    bool Wide() const;
    void SetWide(bool wide) { wideSurface = wide; }
    static constexpr i16 WideSide = 480;
    // Whether the surface is wide; none is not.
    static bool IsWide(const ScreenCanvas* screen);

    // What the pictures the resource cache keeps loaded may take on the screen's surface (the
    // program sets it as the cache's budget): 3 MB, and 1 MB on a wide surface, whose pictures are
    // read at their design size and whose screens' surfaces and battle field picture take four
    // times the bytes of the half-size surface, 2.3 MB more of the same 8 MB at a siege. There the
    // cache lets go of the pictures a long battle has stopped drawing rather than growing to 3 MB
    // over the battle screen.
    static constexpr u32 ResourceBudget = 0x300000;
    static constexpr u32 WideResourceBudget = 0x100000;
    static u32 ResourceBudgetOf(const ScreenCanvas* screen);

    GameLoader& Loader() { return loader; }
    // The root of the mounted archives (or the tree in use); null before.
    Directory* Root() const { return loader.Root(); }
    // The style of the "System" record; null before SystemStyle or without a style manager.
    Style* SystemStyle() const { return systemStyle; }
    // The folder of the world whose data was added; null before.
    Directory* WorldFolder() const { return worldFolder; }

private:
    void Begin(const char* step);
    // Hands the loader's warnings not yet told to the log.
    void TellWarnings();

    Library& library;
    GameLoader loader;
    StartupLog* log;
    u16 warningsTold = 0;
    Style* systemStyle = nullptr;
    Directory* worldFolder = nullptr;
    std::optional<bool> wideSurface;
};
