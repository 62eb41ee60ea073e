#pragma once

// Writing a whole file so that neither a failure nor a crash ever leaves it half-written.
//
// The new contents go to a side file "<name>.new" in the same folder, which is flushed to storage
// (OutStream::Flush) and closed before anything else is touched; only then does it take the file's
// name. The device's file system cannot move a file onto an existing one, so the previous file first
// steps aside to "<name>.old" and is deleted once the new one is in place. A step that fails undoes
// what it can and the write reports false.
//
// Whatever step a write stopped at, the three names tell what it left, and Settle brings the folder
// back to the one file a finished write would have left:
// - "<name>" exists: it is whole, for it only ever appears by a move of a flushed file; side files
//   are leftovers and go.
// - "<name>" is missing and "<name>.old" exists: the write stopped between its two moves, after the
//   new file was flushed, so "<name>.new" is whole when it is there; otherwise "<name>.old" is the
//   previous file. Either takes the name.
// - only "<name>.new" exists: a first write stopped before its move; the file may be partial and is
//   dropped, which is the state before that write (no file).
// So the previous file or the whole new one remains, never a mix. Readers settle before they read
// (Settle returns the file to read); every write settles first as well.
//
// The folder's tree is kept up to date through Directory and FileEntry, so the folder may be any
// writable file system's: the device's folders, host folders, a tree in memory.

#include "foundation/Types.h"
#include "foundation/text/String.h"

class Directory;
class FileEntry;
class OutStream;

class AtomicFile
{
public:
    // A write of the file `name` (a plain name, no '/') in the folder; settles what an earlier
    // write left.
    AtomicFile(Directory& folder, const char* name);
    // Without a Commit that went through, deletes the side file: the file stays as it was.
    ~AtomicFile();

    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // The side file, made on the first call (in the tree; on storage when first opened for
    // writing). Callers that write it through streams of their own close them before Commit. Null
    // when the name is unusable or the file cannot be made.
    FileEntry* SideFile();
    // A stream that writes the side file from its start, opened on the first call and owned by
    // this object; null when it cannot be opened.
    OutStream* Stream();
    // Flushes the side file to storage, closes it and puts it in the file's place. False when a
    // write to Stream failed or any step failed; the previous file then remains (see above).
    [[nodiscard]] bool Commit();

    // The whole write in one: the bytes become the file's contents, or the previous file stays.
    [[nodiscard]] static bool Write(Directory& folder, const char* name, const void* bytes, u32 size);
    // Brings the folder back to the one file a finished write would have left, as described above,
    // and returns it; null when there is none. Should a move fail here, the file to read is returned
    // under its side name.
    static FileEntry* Settle(Directory& folder, const char* name);

private:
    // Fills the three names; false when the name is unusable or the heap cannot hold them.
    static bool MakeNames(const char* name, String& target, String& side, String& old);

    Directory& folder;
    String target;
    String side;
    String old;
    FileEntry* sideFile = nullptr;
    OutStream* stream = nullptr;
    bool usable = false;
};
