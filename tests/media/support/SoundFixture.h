#pragma once

// What the sound tests share: the fixture files, WAVE images made byte by byte, a block registry,
// a resource cache and a memory file tree to put sound files in, and documents parsed from text.

#include "foundation/cache/ResourceCache.h"
#include "foundation/datatree/Document.h"
#include "foundation/files/MemoryFileSystem.h"
#include "foundation/memory/HeapDataBlockRegistry.h"

#include <memory>
#include <string>

class DataBlock;

// The bytes of a file of tests/media/fixtures; stops the test program when it is missing.
std::string FixtureBytes(const std::string& name);

// A canonical 44-byte WAVE header followed by the samples; sizeField is the stated PCM size.
std::string WaveImage(u16 channels, u32 rate, u16 bits, const std::string& samples, u32 sizeField);
inline std::string WaveImage(u16 channels, u32 rate, u16 bits, const std::string& samples)
{
    return WaveImage(channels, rate, bits, samples, static_cast<u32>(samples.size()));
}

// Samples that differ from frame to frame.
std::string Samples(u32 bytes);

std::unique_ptr<Document> ParseSoundDocument(const std::string& text);

// A data block of the registry holding the bytes; the caller releases it.
DataBlock* BlockOf(const std::string& bytes);

struct SoundFixture
{
    HeapDataBlockRegistry registry;
    ResourceCache cache;
    MemoryFileSystem files;

    void AddFile(const std::string& path, const std::string& bytes)
    {
        files.AddFile(path.c_str(), bytes.data(), static_cast<u32>(bytes.size()));
    }
};
