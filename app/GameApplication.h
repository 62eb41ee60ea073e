#pragma once

// The game's one application object. It is the object store (the registry of the persistent
// classes, whose base makes the framework Application through the hooks) and the owner of what the
// whole game runs on: the program's folders, the mounted archives with the documents, the worlds and
// the World (through the program's start-up, GameStartup), the system console, the form cache and
// the actions "Undo" and "Switch".
//
// The constructor is the game's whole start-up, each step named to the start-up log as it begins:
//   Console           the console service "system"
//   Classes           every class of the game's four tables, the look classes among them, so that
//                     the system style below finds its looks
//   MountArchives ... SystemStyle     the program's start-up (GameStartup.h)
//   SplashScreen      the form of the "SplashScreen" record opened and painted (none without one)
//   PictureSets       the picture sets "Orvenda", "Lumora" and "Service"
//   Actions           "Undo" and "Switch"
//   CollectWorlds     the worlds' headers
//   WorldDocuments ... BuildWorld     the first world found (LoadWorld): its documents, its sounds
//                     (then "Welcome" is played), its layouts, pictures, class aliases and styles,
//                     the World with its blueprints and maps, and the hall of fame
//   DisplayPreferences  "EnableSounds" and "Landscape" (ApplyPreferences)
//   Localize          the string tables and every "@" value
//   FormSlots         the form cache's slots, each with its record for the orientation (FormCache)
//   SystemDialog      the statistics dialog of the record "SystemDialog" made, not opened
//   SplashGone        the splash form deleted
//   Session           the game to play
// Without an archive in the program's folder the start-up ends after MountArchives, silently, with
// the quit flag set; without a world it ends after CollectWorlds, telling why. Either way the object
// is partly built and its destructor copes.
//
// The game to play: when the program was told to (Options::newGame), a new game starts from the
// new-game preferences (NewGameChoice), through the code the new-game menu starts its games with;
// otherwise the saved game is restored (RestoreSession), and without a save, or when the restore
// fails or is skipped, the start screen opens with the sound "Intro".
//
// The actions "Undo" and "Switch" are fired from the game screens' menus. They do their work after
// the event that fired them has been handled (a request queued to the main loop), because that work
// closes the map screen and deletes the session, which the menu's own handling still uses.
//
// Teardown runs in the reverse order of what was read: sounds are stopped and the banks, picture
// sets and forms that came from the archives go before the archives do.

#include "app/FormCache.h"
#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/persistence/ObjectStore.h"
#include "foundation/text/String.h"

#include <memory>

class Action;
class Directory;
class FileSystem;
class Form;
class GameStartup;
class MainScreen;
class NewGameChoice;
class Node;
class SessionFiles;
class StartupLog;
class SystemConsole;
class WorldInfo;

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
        // The archive the program's folder must hold whole (the programs': "Marchfeud.wad", whose
        // records and texts every screen is made of); null: any archive will do.
        const char* ownArchive = nullptr;
        // The archive beside it that carries the design size's records (the programs':
        // "Wide.wad"): on a wide surface without it the start-up says so in one line; null: none
        // is looked for.
        const char* wideArchive = nullptr;
    };

    // Performs the start-up. The log (may be null: the data's problems then go to stderr and the
    // run's log) must outlive the object.
    explicit GameApplication(const Options& options, StartupLog* log = nullptr);
    ~GameApplication() override;

    GameApplication(const GameApplication&) = delete;
    GameApplication& operator=(const GameApplication&) = delete;

    // The running game, not the object store it is (ObjectStore::Current gives that).
    using CurrentInstance<GameApplication>::Current;

    // Adds the world's data to what the start-up read and builds its World, blueprints, maps and
    // hall of fame. "Welcome" is played once its sounds are read, whatever "EnableSounds" says
    // (the preferences are applied afterwards).
    void LoadWorld(WorldInfo& world);
    // Sounds on or off by "EnableSounds" (on by default) and the orientation by "Landscape" (by
    // default the frame buffer's own). A new orientation with the map or battle screen open closes
    // them, releases the hidden forms, turns the display, finds every slot's record again and opens
    // them anew.
    void ApplyPreferences();

    // The save files of the running game (SessionFiles), in the program's folder. SaveSession
    // writes the running session; it refuses once the program is quitting, so that a save asked
    // for on the way out cannot turn the quit's own save (OnQuit) into the undo. False without a
    // session or when the save did not commit.
    [[nodiscard]] bool SaveSession();
    // Restores the saved game and resumes it; false, with every file kept, when there is none, it
    // is refused (signature, image, a session that cannot be played) or the last restore never
    // finished ("RestoreSuccess" false: this restore is skipped once, and the start screen says
    // so as it says a refusal).
    [[nodiscard]] bool RestoreSession();
    // Goes back to the save before the last (".und"); false when there is none. When the game
    // before does not restore, it steps aside as ".bad" (or, when that move fails, stays the
    // ".und" that the next save deletes) and the game that ran is put back and resumed.
    [[nodiscard]] bool UndoTurn();
    // The actions' work, run from the main loop: the undo after "UndoConfirm" ("CantUndo" when
    // there is nothing to undo, "DamagedUndo" or "DamagedUndoNotKept" when the save before was
    // refused); the switch while a game runs after "SwitchConfirm", or "ParkConfirm" when no game
    // is parked (this one is parked and the start screen opens). From the start screen the switch
    // takes the parked game up; a save there that the restore refused is parked in its stead.
    void Undo();
    void Switch();
    // What the actions "Undo" and "Switch" do: queue Undo or Switch after the current event.
    void OnUndo();
    void SwitchGame();
    bool HasSwitchGame() const;
    void DeleteSave();
    void DeleteUndo();
    // Saves the running session as the program quits: only a human's turn that has not ended, and
    // not during a battle (the fortress view does not count).
    void OnQuit() override;
    // A new game from the new-game preferences (NewGameChoice); false, saying why, when none can
    // start. A save that was not restored steps aside as ".old".
    bool StartNewGame();
    // The new game of the choices (the new-game menu's or the preferences'): the choices are
    // written to the preferences, the hidden forms released (the closed start screen among them),
    // then the session is made and started.
    bool StartNewGame(const NewGameChoice& choice);
    void PlaySound(const char* name);
    // The start screen made ready to open: the hidden forms released, the screen from its slot
    // (built when the slot has none) and the display turned upright, as the start screen always
    // is. Null when the world has no start screen.
    MainScreen* ShowMainScreen();
    // The start screen opened on its main menu; without one the program ends, saying so.
    void OpenMainScreen();

    // "Undo" or "Switch"; null for another name or before the start-up made them.
    Action* FindAction(const char* name) const;

    // The cache of the game's large forms; its slots exist after the start-up's FormSlots.
    FormCache& Forms() { return forms; }
    // The map screen made ready to open (the caller opens it): the hidden forms released, the
    // screen from its slot and the display turned to the stored orientation. Null without its
    // record.
    Form* ShowMapScreen();
    // The battle screen made ready to show (the caller shows a battle or a fortress on it): the
    // hidden forms released first, as before a main screen, since the screen's field and the
    // pictures it draws are the largest thing the game holds and the way back to the map screen
    // releases them anyway. Null without its record.
    Form* ShowBattleScreen();

    // 1 landscape, 0 portrait, as the last ApplyPreferences read it.
    u32 Orientation() const { return orientation; }
    // The loaded world's layout records; null when it has none.
    const Node* PortraitRecord() const { return portraitRecord; }
    const Node* LandscapeRecord() const { return landscapeRecord; }
    // Null after a start-up that found no archive.
    GameStartup* Startup() const { return startup.get(); }
    // The program's folder, which holds the archives and the session files; null without one.
    Directory* ProgramFolder() const;
    // Why the start-up or the run stopped, for the log; empty while all is well.
    const char* StopReason() const;
    // Why the last restore or new game did not happen; empty after one that did.
    const char* Refusal() const { return refusal.CStr() ? refusal.CStr() : ""; }

private:
    void Begin(const char* step);
    // Every class of the game's four tables (GameClasses); false without the Application or the
    // style manager, or when a registration failed.
    bool RegisterClasses();
    // Sets the quit flag; when told, the reason goes to the run's log and stderr.
    void Stop(const char* reason, bool tell = true);
    // Notes why a restore or a new game did not happen, for the log and Refusal; false.
    bool Refuse(const char* why);
    // Each step of the start-up after the classes; false where it ended.
    bool Start();
    void OpenSplashScreen();
    void CloseSplashScreen();
    void MakeSystemDialog();
    void StartSession();
    void ReleaseData();
    // Reads, loads and resumes the save (the undo's restore skips the guard and the recovery). A
    // save is refused when its signature, its image (ObjectStore::LoadProblem) or its seal
    // (SaveSeal) is wrong, or its game cannot be played; the files stay as they are.
    // `named` is the file's own suffix, by which the log and the refusal name it (the undo reads
    // ".und" under the save's name).
    [[nodiscard]] bool LoadSave(SessionFiles& files, const char* named = ".sav");
    // After a restore that refused a save or skipped it: shows the world's message "DamagedSave"
    // or "SkippedSave" over the start screen once the main loop runs (ShowSaveNotTaken).
    void TellRefusedSave();
    // The message, with the sentence that names the files kept as they are then: the save and its
    // undo, and beside a refused save the parked game, which "Switch game" takes up.
    void ShowSaveNotTaken() const;
    // "RestoreSuccess", put on storage at once.
    static void SetRestoreGuard(bool finished);
    // Closes the map screen and deletes the running session.
    void EndSession();
    // Deletes what an ended game left in the store, when no game runs: objects of a restored image
    // that nobody holds (a fortress of no land, say), which the session's end does not delete. The
    // next game's start calls it, so that no game carries them on and no later save writes them,
    // and so does the application's end.
    void DeleteLeftovers();
    // The session's image through the save protocol; false without a session or a save folder.
    [[nodiscard]] bool WriteSave();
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
    std::unique_ptr<Action> undoAction;
    std::unique_ptr<Action> switchAction;
    const Node* portraitRecord = nullptr;
    const Node* landscapeRecord = nullptr;
    u32 orientation = 0;
    String stopReason;
    // Stop was called, whether or not its reason could be kept.
    bool stopped = false;
    String refusal;
    // The last LoadSave found a save and refused it.
    bool refusedSave = false;
    // The last RestoreSession skipped a save by the guard.
    bool skippedSave = false;
    // After an UndoTurn that refused the save before: the message that tells what became of it
    // ("DamagedUndo" when it stepped aside as ".bad", "DamagedUndoNotKept" when it could not); null
    // otherwise.
    const char* refusedUndo = nullptr;
};
