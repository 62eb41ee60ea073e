/*
 * Loads a sound's whole file into a registry data block on demand and releases it on purge. The
 * cache drives both through LoadResource and UnloadResource, and the destructor purges as well.
 */
#include "media/sound/Sound.h"

#include "foundation/datatree/Node.h"
#include "foundation/files/Directory.h"
#include "foundation/files/FileEntry.h"
#include "foundation/memory/DataBlock.h"
#include "foundation/memory/DataBlockRegistry.h"
#include "foundation/streams/InStream.h"
#include "foundation/text/String.h"

#include <cstring>

Sound::Sound(const char* name, FileEntry* file) : name(name), file(file) {}

Sound::Sound(const Node* node, Directory* folder, const char* extension)
    : name(node ? node->GetName() : nullptr), file(nullptr)
{
    if (!folder || !name)
        return;
    // The node's first text value names the file directly; otherwise the file is name plus
    // extension.
    if (const char* path = node->GetText(0))
    {
        file = folder->FindFile(path, false);
        return;
    }
    String fileName(name);
    // If the string cannot be built or extended, the file stays null.
    if (fileName.CStr() && fileName.Append(extension))
        file = folder->FindFile(fileName.CStr(), false);
}

Sound::~Sound()
{
    Purge();
}

void Sound::LoadResource()
{
    Reload();
}

void Sound::UnloadResource()
{
    Purge();
}

void Sound::Reload()
{
    // Nothing is done when a block is already loaded, so a second load does not replace one still
    // held.
    if (!file || data)
        return;
    if (InStream* stream = file->OpenRead())
    {
        ReadData(*stream);
        delete stream;
    }
}

void Sound::Purge()
{
    if (data)
        data->Release();
    data = nullptr;
}

void Sound::ReadData(InStream& stream)
{
    DataBlockRegistry* registry = DataBlockRegistry::Current();
    u32 size = stream.Size();
    // An empty stream gives no data.
    if (!registry || size == 0)
        return;
    DataBlock* block = registry->Add(size);
    if (!block)
        return;
    // Reads from the start, wherever the stream stood.
    stream.Rewind();
    // A short read releases the block and leaves data null.
    if (stream.ReadAll(*block) != size)
    {
        block->Release();
        return;
    }
    data = block;
}

bool Sound::NamesMatch(const char* name, const char* text)
{
    // The same pointer matches, both null included.
    if (name == text)
        return true;
    if (!name || !text)
        return false;
    return std::strcmp(name, text) == 0;
}
