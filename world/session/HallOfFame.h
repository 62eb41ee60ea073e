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
// A save writes the whole file beside the old one and moves it into place (AtomicFile), so that a
// failure or a crash at any step leaves the previous hall or the complete new one; Load first
// settles whatever an interrupted save left.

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

    // Replaces the entries by the file's; false (and empty) when it is missing or does not read
    // whole.
    bool Load();
    // Writes every entry in list order. False when the file could not be written; the previous
    // file then stays.
    [[nodiscard]] bool Save();

    // Adds the winner's result. Returns the new entry when it ranks among the five best of its
    // level, else drops it and returns null. A ranked entry stays even when the file could not be
    // written: SaveFailed tells so, and the next save that goes through writes it as well.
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
    // Appends the entries of the file; false (and nothing appended) when it does not read whole.
    bool ReadFile(FileEntry* file, ObjectList<ScoreEntry>& into) const;

    Directory* storage;
    String fileName;
    ObjectList<ScoreEntry> entries;
    bool saveFailed = false;
};
