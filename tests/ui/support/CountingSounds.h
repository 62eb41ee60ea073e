#pragma once

// A sound system that counts what it is asked to play and plays nothing, with one bank "Clicks"
// holding the short wave "Click": what the tests of buttons and lists hear their clicks with.

#include "foundation/datatree/Document.h"
#include "foundation/files/MemoryFileSystem.h"
#include "media/sound/SoundChannel.h"
#include "media/sound/SoundSystem.h"
#include "tests/media/support/SoundFixture.h"

#include <memory>
#include <string>

// The bank's file and record, made before the sound system reads them and kept until it is gone.
struct ClickBank
{
    ClickBank()
    {
        const std::string wave = WaveImage(1, 8000, 8, Samples(64));
        files.AddFile("Click.wav", wave.data(), u32(wave.size()));
    }

    MemoryFileSystem files;
    std::unique_ptr<Document> document = ParseSoundDocument("Sounds { Clicks { Click: Wave; } }");
};

class CountingSounds : private ClickBank, public SoundSystem
{
public:
    CountingSounds() { ReadBanks(document->FindChild("Sounds"), files.Root()); }

    SoundChannel* OpenChannel(SoundStream*, bool) override
    {
        ++plays;
        return nullptr;
    }

    int plays = 0;
};
