#pragma once

// A sound: a whole ".wav" or ".ogg" file named in data, read into memory when first needed.
//
// Sounds are cacheable resources: the first lock reads the whole file into a data block, and the
// resource cache may free the block again once the sound is unlocked. A sound counts 0 bytes
// against the cache's budget. Playing opens a SoundStream over the loaded bytes; each stream holds
// one lock of its sound (see SoundStream.h), so a locked sound is a playing one.
//
// A sound whose file is missing or unreadable stays without data and opens no stream. The name and
// the file are not owned: the name points into the loaded document, the file into a file tree that
// outlives the sound.

#include "foundation/Types.h"
#include "foundation/cache/CacheableResource.h"

class DataBlock;
class Directory;
class FileEntry;
class InStream;
class Node;
class SoundStream;

class Sound : public CacheableResource
{
public:
    explicit Sound(const char* name, FileEntry* file = nullptr);
    // name = the node's name; the file is the node's first value, or name + extension, looked up in
    // the folder itself (not its subfolders). No file without a folder.
    Sound(const Node* node, Directory* folder, const char* extension);
    ~Sound() override;

    // The cache's load and unload: Reload and Purge.
    void LoadResource() override;
    void UnloadResource() override;

    // A new stream over the loaded data, or null without data or when the data cannot be played.
    // The caller holds a lock of the sound, which the stream takes over.
    virtual SoundStream* OpenStream() = 0;

    // True when the name is the very text pointer, false when either is null, else when the texts
    // are equal.
    bool Matches(const char* text) const { return NamesMatch(name, text); }
    // The name test of sounds and banks.
    static bool NamesMatch(const char* name, const char* text);

    const char* GetName() const { return name; }
    FileEntry* File() const { return file; }
    DataBlock* Data() const { return data; }

protected:
    // Reads the whole stream into a new data block; none when the block cannot be had or the stream
    // ends early.
    virtual void ReadData(InStream& stream);

private:
    void Reload();
    void Purge();

    const char* name;
    FileEntry* file;
    DataBlock* data = nullptr;
};
