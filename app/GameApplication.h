#pragma once

// The game's one application object. It is the object store (the registry of the persistent
// classes, whose base makes the framework Application through the hooks) and the owner of what the
// whole game runs on: the program's folders, the mounted archives with the documents, the worlds and
// the World (through the program's start-up, GameStartup), and the system console.
//
// The constructor is the game's whole start-up, each step named to the start-up log as it begins:
//   Console           the console service "system"
//   Classes           every class of the game's four tables, the look classes among them, so that
//                     the system style below finds its looks
//   MountArchives ... PictureSets     the program's start-up (GameStartup.h), with between
//   SystemStyle and PictureSets:
//   SplashScreen      the form of the "SplashScreen" record opened and painted (none without one)
//   CollectWorlds ... BuildWorld      the first world found; "Welcome" is played after its sounds
//   DisplayPreferences  "EnableSounds" and "Landscape" (ApplyPreferences)
//   Localize          the string tables and every "@" value
//   FormSlots         the form cache's slots, each with its record for the orientation (FormCache)
//   SplashGone        the splash form closed and deleted
//   Session           the game to play
// Without an archive in the program's folder the start-up ends after MountArchives, silently, with
// the quit flag set; without a world it ends after CollectWorlds, telling why. Either way the object
// is partly built and its destructor copes.
//
// Until the start screen exists the game to play is decided here: where the start screen would
// open, the program shuts down and the run's log says why.
//
// Teardown runs in the reverse order of what was read: sounds are stopped and the banks, picture
// sets and forms that came from the archives go before the archives do.

#include "app/FormCache.h"
#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/persistence/ObjectStore.h"

#include <memory>

class FileSystem;
class Form;
class GameStartup;
class Node;
class Picture;
class SessionFiles;
class StartupLog;
class SystemConsole;

class GameApplication : public ObjectStore, public CurrentInstance<GameApplication>
{
public:
    // How the program was started.
    struct Options
    {
        // A new game rather than the saved one.
        bool newGame = false;
        // False: the start-up ends before the game to play is decided, leaving the application
        // running without a screen (the tests of single screens and dialogs).
        bool startGame = true;
    };

    // Performs the start-up. The log (may be null: the data's problems then go to stderr and the
    // run's log) must outlive the object.
    explicit GameApplication(const Options& options, StartupLog* log = nullptr);
    ~GameApplication() override;

    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // The running game, not the object store it is (ObjectStore::Current gives that).
    using CurrentInstance<GameApplication>::Current;

    // Sounds on or off by "EnableSounds" (on by default) and the orientation by "Landscape" (by
    // default the frame buffer's own).
    void ApplyPreferences();

    // The save files of the running game (SessionFiles), in the program's folder. SaveSession
    // writes the running session; it refuses once the program is quitting, so that a save asked
    // for on the way out cannot turn the quit's own save (OnQuit) into the undo. False without a
    // session or when the save did not commit.
    bool SaveSession();
    void DeleteSave();
    void DeleteUndo();
    // Saves the running session as the program quits.
    void OnQuit() override;
    void PlaySound(const char* name);
    // Shows a message box (MessageBox::Run) and returns its answer: 1 for yes, else 0.
    u8 RunMessageBox(const char* caption, const char* text, Picture* picture, u8 mode);
    // Where the start screen would open. It does not exist yet: the program ends, saying so.
    void OpenMainScreen();

    // The cache of the game's large forms; its slots exist after the start-up's FormSlots.
    FormCache& Forms() { return forms; }

    // 1 landscape, 0 portrait, as the last ApplyPreferences read it.
    u32 Orientation() const { return orientation; }
    // The loaded world's layout records; null when it has none.
    const Node* PortraitRecord() const { return portraitRecord; }
    const Node* LandscapeRecord() const { return landscapeRecord; }
    // Null after a start-up that found no archive.
    GameStartup* Startup() const { return startup.get(); }
    // Why the start-up or the run stopped, for the log; empty while all is well.
    const char* StopReason() const { return stopReason; }

private:
    void Begin(const char* step);
    // Sets the quit flag; when told, the reason goes to the run's log and stderr.
    void Stop(const char* reason, bool tell = true);
    // Each step of the start-up after the classes; false where it ended.
    bool Start();
    void OpenSplashScreen();
    void CloseSplashScreen();
    void LoadWorld();
    void StartSession();
    void ReleaseData();
    // The session's image through the save protocol; false without a session or a save folder.
    bool WriteSave();
    // Deletes the file of the suffix, after settling what a save left.
    void DeleteFile(const char* suffix);
    // The world's session files; false when there is no world or folder for them.
    bool MakeSessionFiles(std::unique_ptr<SessionFiles>& files) const;

    Options options;
    StartupLog* log;
    SystemConsole* console = nullptr;
    // Storage location 0: the program's folder, where the session files live.
    FileSystem* programFolder = nullptr;
    std::unique_ptr<GameStartup> startup;
    FormCache forms;
    Form* splashScreen = nullptr;
    const Node* portraitRecord = nullptr;
    const Node* landscapeRecord = nullptr;
    u32 orientation = 0;
    const char* stopReason = "";
};
