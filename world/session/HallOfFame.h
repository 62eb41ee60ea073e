#pragma once

// The best victories of the loaded world, kept in the world's ".hsc" file in the game's storage
// folder. There is one hall of fame, reachable through Current from its construction to its
// destruction; its entries refer to the world's characters, levels and maps.
//
// A new result is kept when it ranks among the five best of its difficulty level; older entries
// are never removed, so the file may hold more than five of a level.
//
// File, little-endian, no header: u16 n, then n entries (ScoreEntry's stored form). The file is
// outside input: a file that ends early, holds an impossible count or carries bytes after its
// last entry reads as an empty hall of fame and stays on disk as it is until a valid save replaces
// it.
//
// A save never overwrites the file and never leaves it missing without a whole copy elsewhere: it
// writes the new hall to "<name>.new", moves the file to "<name>.old", moves the new file into
// its place and only then deletes the old one (the device's file system cannot rename onto an
// existing file). Load takes the first of "<name>", "<name>.new" and "<name>.old" that reads
// whole, so after a failure or a crash at any step the next load finds the previous hall or the
// complete new one; the next save first gives that file its own name again and clears the others.

#include "foundation/CurrentInstance.h"
#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/containers/PointerArray.h"
#include "foundation/text/String.h"
#include "world/session/ScoreEntry.h"

class DifficultyLevel;
class Directory;
class FileEntry;
class Player;

class HallOfFame : public CurrentInstance<HallOfFame>
{
public:
    static constexpr u8 RankedPerLevel = 5;

    // Reads "<worldId>.hsc" from the storage folder (none: an empty hall that cannot be saved).
    HallOfFame(Directory* storage, const char* worldId);
    ~HallOfFame();

    HallOfFame(const HallOfFame&) = delete;
    HallOfFame& operator=(const HallOfFame&) = delete;

    // Replaces the entries by the file's (or by those a save that stopped half-way left under the
    // other two names); false (and empty) when none of them reads whole.
    bool Load();
    // Writes every entry in list order. False when the file could not be written; the previous
    // file then stays.
    [[nodiscard]] bool Save();

    // Adds the winner's result. Returns the new entry when it ranks among the five best of its
    // level and the file was written; otherwise the entry is dropped and null returned, and
    // SaveFailed tells whether it ranked but could not be written.
    ScoreEntry* Add(const Player& winner);
    // The same for an entry made by the caller, which the hall of fame owns from now on.
    ScoreEntry* Add(ScoreEntry* entry);
    bool SaveFailed() const { return saveFailed; }

    // Appends the entries of the level, in list order.
    void SelectDifficulty(const DifficultyLevel* level, PointerArray<ScoreEntry>& out) const;
    bool IsEmpty() const { return entries.IsEmpty(); }
    const ObjectList<ScoreEntry>& GetEntries() const { return entries; }
    const String& GetFileName() const { return fileName; }

private:
    // Moves the entry to its place in the ranking; entries of equal rank keep their order.
    void Rank(ScoreEntry* entry);
    FileEntry* FileNamed(const String& name) const;
    // Appends the entries of the named file; false (and nothing appended) when it is missing or
    // does not read whole.
    bool ReadFile(const String& name, ObjectList<ScoreEntry>& into) const;
    bool IsWhole(const String& name) const;
    bool DeleteIfThere(const String& name);
    // Puts the file Load would read under the file's own name and deletes the other two copies.
    bool Settle();

    Directory* storage;
    String fileName;
    String newFileName;
    String oldFileName;
    ObjectList<ScoreEntry> entries;
    bool saveFailed = false;
};
