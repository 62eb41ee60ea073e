/*
 * Loads, ranks and saves the hall of fame of one world. The constructor names the file
 * "<worldId>.hsc" and loads it at once. Load lets AtomicFile settle any interrupted save before
 * ReadFile parses the file. Add adopts a result and moves it to its rank. It keeps the result only
 * when fewer than RankedPerLevel entries of the same difficulty come before it, and then saves the
 * whole list.
 */
#include "world/session/HallOfFame.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/streams/InStream.h"
#include "foundation/streams/MemoryStream.h"
#include "foundation/streams/OutStream.h"

namespace
{

// Three empty strings (a u16 each), the score and the turns.
constexpr u32 SmallestEntry = 2 + 2 + 2 + 4 + 2;

} // namespace

HallOfFame::HallOfFame(Directory* storage, const char* worldId) : storage(storage)
{
    fileName.Assign(worldId ? worldId : "");
    fileName.Append(".hsc");
    Load();
}

HallOfFame::~HallOfFame() = default;

bool HallOfFame::ReadFile(FileEntry* file, ObjectList<ScoreEntry>& into) const
{
    InStream* stream = file ? file->OpenRead() : nullptr;
    if (!stream)
        return false;

    u16 count = stream->ReadU16();
    // A count that the remaining bytes cannot hold is rejected before any entry is made. For
    // example, 100 entries need at least 1200 bytes after the count.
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
    // Bytes left after the last entry fail the whole file, and any failure empties the list.
    ok = ok && stream->Tell() == stream->Size();
    delete stream;
    if (!ok)
        into.DeleteAll();
    return ok;
}

bool HallOfFame::Load()
{
    entries.DeleteAll();
    if (!storage || !fileName.CStr())
        return false;
    return ReadFile(AtomicFile::Settle(*storage, fileName.CStr()), entries);
}

bool HallOfFame::Save()
{
    if (!storage || !fileName.CStr())
        return false;
    MemoryStream image;
    image.WriteU16(entries.Count());
    for (ScoreEntry* entry : entries)
        entry->Write(image);
    if (image.WriteFailed())
        return false;
    return AtomicFile::Write(*storage, fileName.CStr(), image.Data(), image.Size());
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

    // This counts the entries of the same level that rank above the new one. With four above it,
    // place is 4 and the entry stays; with five, it is deleted and nothing is saved.
    u16 place = 0;
    for (ScoreEntry* other : entries)
    {
        if (other == entry)
            break;
        if (other->GetDifficulty() == entry->GetDifficulty())
            ++place;
    }
    if (place >= RankedPerLevel)
    {
        entries.Delete(entry);
        return nullptr;
    }
    // saveFailed becomes true only for a kept entry. A dropped or rejected entry leaves it as
    // cleared at the start.
    saveFailed = !Save();
    return entry;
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
