#include "world/session/HallOfFame.h"

#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/streams/OutStream.h"

namespace
{

// Three empty strings (a u16 each), the score and the turns.
constexpr u32 SmallestEntry = 2 + 2 + 2 + 4 + 2;

// A save writes the new file under the first name and keeps the previous one under the second
// until the new one is in place; see Save.
const char* const NewFileSuffix = ".new";
const char* const OldFileSuffix = ".old";

} // namespace

HallOfFame::HallOfFame(Directory* storage, const char* worldId) : storage(storage)
{
    fileName.Assign(worldId ? worldId : "");
    fileName.Append(".hsc");
    newFileName.Assign(fileName);
    newFileName.Append(NewFileSuffix);
    oldFileName.Assign(fileName);
    oldFileName.Append(OldFileSuffix);
    Load();
}

HallOfFame::~HallOfFame() = default;

FileEntry* HallOfFame::FileNamed(const String& name) const
{
    return storage && name.CStr() ? storage->FileNamed(name.CStr()) : nullptr;
}

bool HallOfFame::ReadFile(const String& name, ObjectList<ScoreEntry>& into) const
{
    FileEntry* file = FileNamed(name);
    InStream* stream = file ? file->OpenRead() : nullptr;
    if (!stream)
        return false;

    u16 count = stream->ReadU16();
    bool ok = !stream->ReadFailed() && stream->Size() - stream->Tell() >= count * SmallestEntry;
    for (u16 i = 0; ok && i < count; ++i)
    {
        auto* entry = new ScoreEntry();
        entry->Read(*stream);
        if (stream->ReadFailed())
        {
            delete entry;
            ok = false;
        }
        else
            ok = into.Adopt(entry) != nullptr;
    }
    ok = ok && stream->Tell() == stream->Size();
    delete stream;
    if (!ok)
        into.DeleteAll();
    return ok;
}

bool HallOfFame::IsWhole(const String& name) const
{
    ObjectList<ScoreEntry> scratch;
    return ReadFile(name, scratch);
}

bool HallOfFame::Load()
{
    entries.DeleteAll();
    // A save that stopped half-way leaves the hall under one of the other two names.
    return ReadFile(fileName, entries) || ReadFile(newFileName, entries) || ReadFile(oldFileName, entries);
}

bool HallOfFame::DeleteIfThere(const String& name)
{
    FileEntry* file = FileNamed(name);
    return !file || file->Delete();
}

bool HallOfFame::Settle()
{
    if (IsWhole(fileName))
        return DeleteIfThere(newFileName) && DeleteIfThere(oldFileName);
    // The hall lives under one of the other names (Load found it there): it takes the file's own
    // name before anything else is touched. A damaged file of that name is what Load passed over.
    const String* found = IsWhole(newFileName) ? &newFileName : IsWhole(oldFileName) ? &oldFileName : nullptr;
    if (found)
    {
        FileEntry* kept = FileNamed(*found);
        if (!DeleteIfThere(fileName) || !kept->Rename(fileName.CStr()))
            return false;
    }
    return DeleteIfThere(newFileName) && DeleteIfThere(oldFileName);
}

bool HallOfFame::Save()
{
    if (!storage || !fileName.CStr() || !newFileName.CStr() || !oldFileName.CStr())
        return false;
    MemoryStream image;
    image.WriteU16(entries.Count());
    for (ScoreEntry* entry : entries)
        entry->Write(image);
    if (image.WriteFailed())
        return false;

    // At every step one of the three names holds the previous hall or the whole new one, and Load
    // looks at them in an order that finds it: the file's own name when it reads whole, then the
    // new file, then the old one.
    if (!Settle())
        return false;
    FileEntry* written = storage->CreateFile(newFileName.CStr(), 0);
    OutStream* out = written ? written->OpenWrite(true) : nullptr;
    if (!out)
        return false;
    bool ok = out->Write(image.Data(), image.Size()) == image.Size() && !out->WriteFailed();
    delete out;
    FileEntry* previous = FileNamed(fileName);
    if (!ok || (previous && !previous->Rename(oldFileName.CStr())))
    {
        (void)written->Delete();
        return false;
    }
    if (!written->Rename(fileName.CStr()))
    {
        // Back to where the save began; should even that fail, Load finds the whole new file.
        if (previous && previous->Rename(fileName.CStr()))
            (void)written->Delete();
        return false;
    }
    // Load prefers the file's own name, so an old file that cannot go now goes at the next save.
    if (previous)
        (void)previous->Delete();
    return true;
}

ScoreEntry* HallOfFame::Add(const Player& winner)
{
    return Add(new ScoreEntry(winner));
}

ScoreEntry* HallOfFame::Add(ScoreEntry* entry)
{
    saveFailed = false;
    if (!entry)
        return nullptr;
    if (!entries.Adopt(entry))
    {
        return nullptr;
    }
    Rank(entry);

    u16 place = 0;
    for (ScoreEntry* other : entries)
    {
        if (other == entry)
            break;
        if (other->GetDifficulty() == entry->GetDifficulty())
            ++place;
    }
    if (place < RankedPerLevel)
    {
        if (Save())
            return entry;
        saveFailed = true;
    }
    entries.Delete(entry);
    return nullptr;
}

void HallOfFame::Rank(ScoreEntry* entry)
{
    u16 to = 0;
    while (to < entries.Count() && entries.At(to) != entry &&
           !ScoreEntry::RanksBefore(*entry, *entries.At(to)))
        ++to;
    entries.MoveItem(entry, to);
}

void HallOfFame::SelectDifficulty(const DifficultyLevel* level, PointerArray<ScoreEntry>& out) const
{
    for (ScoreEntry* entry : entries)
        if (entry->GetDifficulty() == level)
            out.Append(entry);
}
