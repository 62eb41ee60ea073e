#pragma once

// The saved game's files in the session folder, named after the world (ID): ID".sav" the current
// game, ID".und" the save before it (the target of an undo). A save never loses a game, whatever
// call fails or wherever the program stops:
//   1. the new save (the signature "5290", then the object store's image) is written whole to
//      ID".rdy" by an atomic write (AtomicFile), which is the commit: a failure before it changes
//      nothing and the save reports false;
//   2. the old ".und" is deleted and ".sav" becomes ".und";
//   3. ".rdy" becomes ".sav".
// Settle, run before every restore and save, finishes what a save left: the atomic write's side
// files go, a whole ".rdy" is taken through steps 2 and 3. So after any stop the folder holds the
// last committed save as ".sav" (or ".rdy" on its way there) and the one before it as ".und".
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
    bool Settle();

    // Settles, then reads the save's image (what follows the signature) into the stream, rewound.
    // False when there is no save, it cannot be read whole or its signature is wrong; the file is
    // left as it is either way.
    [[nodiscard]] bool Read(MemoryStream& image);

    // Settles, then deletes the file of the suffix when there is one (a game that ended). False
    // when it stayed.
    bool Remove(const char* suffix);

    // The file of the suffix (".sav", ".und", ".rdy"), or null.
    FileEntry* Find(const char* suffix) const;
    std::string NameOf(const char* suffix) const { return id + suffix; }

private:
    // Steps 2 and 3 for the committed save.
    bool Finish(FileEntry& ready);
    bool Rename(FileEntry& file, const char* suffix);
    bool Delete(FileEntry& file);
    static void Note(const std::string& call, bool done);

    Directory& folder;
    std::string id;
};
