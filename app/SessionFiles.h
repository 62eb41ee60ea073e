#pragma once

// The saved games' files in the session folder, named after the world (ID):
//   ID".sav"  the current game, read by every restore
//   ID".und"  the save before it, the target of an undo
//   ID".swi"  the parked second game
//   ID".old"  a save that a new game replaced without its having been restored (damaged, say)
//   ID".old.und"  the undo of that save, kept beside it: the game before the damage
//   ID".bad"  a save before that an undo found damaged, kept rather than deleted by the next save
// and, only while one of the moves below runs, ID".rdy" (a committed save on its way to ".sav"),
// ID".cur" (the current game while an undo tries the one before) and ID".tmp" (the parked game
// while a switch swaps it with the current one).
//
// No game is ever lost, whatever call fails or wherever the program stops:
// - Save: the new save (the signature "5290", the object store's image, then its seal, SaveSeal)
//   is written whole to ".rdy" by an atomic write (AtomicFile), which is the commit: a failure
//   before it changes nothing and the save reports false. Then the old ".und" is deleted, ".sav" becomes
//   ".und" and ".rdy" becomes ".sav".
// - Undo: ".sav" steps aside as ".cur" and ".und" becomes ".sav"; once the undone game runs ".cur"
//   is deleted (EndUndo), and when it does not, both go back.
// - Switch: ".swi" becomes ".tmp", ".sav" becomes ".swi", ".tmp" becomes ".sav".
// Recover, run before every restore, finishes or undoes what a stopped move left: the atomic
// write's side files go, a committed ".rdy" is taken through the rest of its save, an undo stopped
// midway is put back and a switch stopped midway is completed. A file that none of these explains
// is left where it is.
//
// Every file call and its result goes to the run's log ("session file: rename Vale.sav Vale.und:
// done").

#include "foundation/Types.h"

#include <string>

class Directory;
class FileEntry;
class MemoryStream;

class SessionFiles
{
public:
    // The first bytes of every save.
    static constexpr char Signature[4] = {'5', '2', '9', '0'};

    // The folder must outlive the object; the identifier names the files.
    SessionFiles(Directory& folder, const char* worldId);

    SessionFiles(const SessionFiles&) = delete;
    SessionFiles& operator=(const SessionFiles&) = delete;

    // Writes the image as the new save. False, with every file as it was, when the commit failed.
    // True once committed, even when a later rename failed: the next Settle finishes it.
    [[nodiscard]] bool Save(const void* image, u32 size);
    // Finishes what an earlier save left; false when a step of that failed (the files then wait
    // for the next Settle, nothing lost).
    [[nodiscard]] bool Settle();
    // Settles, then puts back an undo and completes a switch that stopped midway; false when a
    // step failed (what is left waits for the next Recover).
    [[nodiscard]] bool Recover();

    // Settles, then reads the save's image (what follows the signature) into the stream, rewound,
    // whose buffer holds the image and nothing beyond it. False when there is no save, it cannot be
    // read whole or its signature is wrong; the file is left as it is either way.
    [[nodiscard]] bool Read(MemoryStream& image);

    // Settles, then deletes the file of the suffix when there is one (a game that ended). False
    // when it stayed.
    [[nodiscard]] bool Remove(const char* suffix);

    // The undo's moves: BeginUndo makes the undo the save, keeping the save as ".cur"; false, with
    // the files as they were, when there is no undo or a move failed. EndUndo ends it: the kept
    // save goes once the undone game runs; otherwise the undo and the kept save go back.
    [[nodiscard]] bool BeginUndo();
    [[nodiscard]] bool EndUndo(bool undoneGameRuns);
    // After an undo whose save before was refused: that ".und" steps aside as ".bad" (a ".bad" of
    // an earlier refusal goes), where no save deletes it. False when it stayed.
    [[nodiscard]] bool KeepDamagedUndo();
    // The switch's moves with a game saved: the parked game becomes the save and the save is
    // parked. False, with the files as they were, when nothing was parked; true once the save is
    // parked, even when the parked game has not yet taken its place (Recover completes that).
    [[nodiscard]] bool Park();
    // The switch without a running game: the parked game becomes the save, unless a save is
    // there (the move is refused; the save stays the game to restore). False when nothing moved.
    [[nodiscard]] bool Unpark();
    // A new game takes the place of a save that was not restored: the save becomes ".old" and its
    // undo ".old.und" (the pair set aside before goes), so the new game starts without an undo and
    // the game before a damaged save is kept. False when a move failed; what had not moved then
    // stays where it was.
    [[nodiscard]] bool SetAside();

    // The file of the suffix (".sav", ".und", ".swi", ...), or null.
    FileEntry* Find(const char* suffix) const;
    bool Has(const char* suffix) const { return Find(suffix) != nullptr; }
    std::string NameOf(const char* suffix) const { return id + suffix; }

private:
    // Steps 2 and 3 for the committed save.
    [[nodiscard]] bool Finish(FileEntry& ready);
    // An undo stopped midway: the kept save takes its place again.
    [[nodiscard]] bool PutBackUndo(FileEntry& kept);
    // A switch stopped midway: the save is parked, the parked game becomes the save.
    [[nodiscard]] bool CompleteSwitch(FileEntry& parked);
    [[nodiscard]] bool Rename(FileEntry& file, const char* suffix);
    // Renames the file of the suffix to the other; false when it is missing or the move failed.
    [[nodiscard]] bool Move(const char* from, const char* to);
    [[nodiscard]] bool Delete(FileEntry& file);
    static void Note(const std::string& call, bool done);

    Directory& folder;
    std::string id;
};
