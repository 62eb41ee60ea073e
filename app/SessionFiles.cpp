#include "app/SessionFiles.h"

#include "app/SaveSeal.h"
#include "foundation/RunLog.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/streams/OutStream.h"

#include <cstring>
#include <memory>

SessionFiles::SessionFiles(Directory& folder, const char* worldId)
    : folder(folder), id(worldId ? worldId : "")
{
}

FileEntry* SessionFiles::Find(const char* suffix) const
{
    return folder.FindFile(NameOf(suffix).c_str(), false);
}

void SessionFiles::Note(const std::string& call, bool done)
{
    RunLog::Note(("session file: " + call + (done ? ": done" : ": failed")).c_str());
}

bool SessionFiles::Rename(FileEntry& file, const char* suffix)
{
    std::string call = std::string("rename ") + file.GetName() + " " + NameOf(suffix);
    bool done = file.Rename(NameOf(suffix).c_str());
    Note(call, done);
    return done;
}

bool SessionFiles::Delete(FileEntry& file)
{
    std::string call = std::string("delete ") + file.GetName();
    bool done = file.Delete();
    Note(call, done);
    return done;
}

bool SessionFiles::Move(const char* from, const char* to)
{
    FileEntry* file = Find(from);
    return file && Rename(*file, to);
}

bool SessionFiles::Settle()
{
    FileEntry* ready = AtomicFile::Settle(folder, NameOf(".rdy").c_str());
    return !ready || Finish(*ready);
}

bool SessionFiles::Recover()
{
    bool settled = Settle();
    if (FileEntry* kept = Find(".cur"))
        settled = PutBackUndo(*kept) && settled;
    if (FileEntry* parked = Find(".tmp"))
        settled = CompleteSwitch(*parked) && settled;
    return settled;
}

bool SessionFiles::PutBackUndo(FileEntry& kept)
{
    const bool saved = Has(".sav");
    // Both there: the undo had finished and a save followed it; the kept save is what the undo
    // gave up.
    if (saved && Has(".und"))
        return Delete(kept);
    if (saved && !Move(".sav", ".und"))
        return false;
    return Rename(kept, ".sav");
}

bool SessionFiles::CompleteSwitch(FileEntry& parked)
{
    if (Has(".sav"))
    {
        // A parked game beside both: no switch leaves that; the files stay for whoever looks.
        if (Has(".swi"))
        {
            Note("keep " + NameOf(".tmp") + " beside " + NameOf(".sav") + " and " + NameOf(".swi"), false);
            return false;
        }
        if (!Move(".sav", ".swi"))
            return false;
    }
    return Rename(parked, ".sav");
}

bool SessionFiles::BeginUndo()
{
    (void)Settle();
    if (!Has(".und"))
        return false;
    FileEntry* save = Find(".sav");
    if (save && !Rename(*save, ".cur"))
        return false;
    if (!Move(".und", ".sav"))
    {
        if (save)
            (void)Move(".cur", ".sav");
        return false;
    }
    return true;
}

bool SessionFiles::EndUndo(bool undoneGameRuns)
{
    FileEntry* kept = Find(".cur");
    if (!kept)
        return true;
    return undoneGameRuns ? Delete(*kept) : PutBackUndo(*kept);
}

bool SessionFiles::KeepDamagedUndo()
{
    if (!Has(".und"))
        return false;
    if (FileEntry* earlier = Find(".bad"); earlier && !Delete(*earlier))
        return false;
    return Move(".und", ".bad");
}

bool SessionFiles::Park()
{
    (void)Settle();
    if (!Has(".sav"))
        return false;
    const bool parked = Has(".swi");
    if (parked && !Move(".swi", ".tmp"))
        return false;
    if (!Move(".sav", ".swi"))
    {
        if (parked)
            (void)Move(".tmp", ".swi");
        return false;
    }
    if (parked)
        (void)Move(".tmp", ".sav");
    return true;
}

bool SessionFiles::Unpark()
{
    (void)Settle();
    return Has(".swi") && !Has(".sav") && Move(".swi", ".sav");
}

bool SessionFiles::SetAside()
{
    (void)Settle();
    FileEntry* save = Find(".sav");
    FileEntry* undo = Find(".und");
    if (!save && !undo)
        return true;
    // The pair set aside before goes whole, so that an ".old.und" always belongs to its ".old".
    for (const char* suffix : {".old", ".old.und"})
        if (FileEntry* old = Find(suffix); old && !Delete(*old))
            return false;
    if (save && !Rename(*save, ".old"))
        return false;
    return !undo || Rename(*undo, ".old.und");
}

bool SessionFiles::Finish(FileEntry& ready)
{
    if (FileEntry* save = Find(".sav"))
    {
        if (FileEntry* undo = Find(".und"); undo && !Delete(*undo))
            return false;
        if (!Rename(*save, ".und"))
            return false;
    }
    return Rename(ready, ".sav");
}

bool SessionFiles::Save(const void* image, u32 size)
{
    if (id.empty())
        return false;
    // A save that an earlier run committed is finished first, so that it becomes the undo.
    if (!Settle())
        return false;
    u8 seal[SaveSeal::Size];
    SaveSeal::Make(image, size, seal);
    bool committed;
    {
        AtomicFile file(folder, NameOf(".rdy").c_str());
        OutStream* stream = file.Stream();
        committed = stream && stream->WriteBytes(Signature, sizeof Signature) &&
                    stream->WriteBytes(image, size) && stream->WriteBytes(seal, sizeof seal) && file.Commit();
    }
    Note("write " + NameOf(".rdy"), committed);
    if (!committed)
        return false;
    if (FileEntry* ready = Find(".rdy"))
        (void)Finish(*ready);
    return true;
}

bool SessionFiles::Read(MemoryStream& image)
{
    image.Clear();
    if (id.empty())
        return false;
    (void)Settle();
    FileEntry* save = Find(".sav");
    std::unique_ptr<InStream> stream(save ? save->OpenRead() : nullptr);
    Note("read " + NameOf(".sav"), stream != nullptr);
    if (!stream)
        return false;
    char signature[sizeof Signature];
    if (stream->Read(signature, sizeof signature) != sizeof signature ||
        std::memcmp(signature, Signature, sizeof Signature) != 0)
    {
        Note("signature of " + NameOf(".sav"), false);
        return false;
    }
    // The image is one buffer of the file's length, reserved before the first chunk, so that the
    // read copies nothing it has read already; and the buffer ends where the file ends, so that a
    // loader that reads past the image reads past the buffer, where the address sanitizer sees it,
    // not into spare room. A stream that does not know its size, or tells a wrong one, leaves the
    // buffer cut to what was read.
    (void)image.SetCapacity(stream->Remaining());
    u8 chunk[512];
    for (u32 count; (count = stream->Read(chunk, sizeof chunk)) > 0;)
        if (image.Write(chunk, count) != count)
        {
            image.Clear();
            return false;
        }
    (void)image.Compact();
    image.Rewind();
    return true;
}

bool SessionFiles::Remove(const char* suffix)
{
    // A committed save not yet renamed would otherwise come back as the save.
    (void)Settle();
    FileEntry* file = Find(suffix);
    return !file || Delete(*file);
}
